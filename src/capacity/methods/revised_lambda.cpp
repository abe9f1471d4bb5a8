// The Revised Lambda method: Kraft, L. M., Focht, J. A. and Amerasinghe, S. F. (1981),
// "Friction capacity of piles driven into clay", J. Geotech. Eng. Div. ASCE 107(GT11), revising
// the lambda method of Vijayvergiya and Focht (1972): lambda (mean p'v + 2 mean su) times the
// perimeter times the embedded length, lambda falling with the logarithm of the pile-soil
// stiffness ratio.
#include "capacity/methods/revised_lambda.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "capacity/side_resistance.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

namespace varno::revised_lambda {

namespace {

// Kraft, Focht and Amerasinghe (1981): lambda against the stiffness ratio mu, one line for the
// normally consolidated range (u / sigma below 0.4), one for the overconsolidated, with a floor.
constexpr double RATIO_OVERCONSOLIDATED = sp(0.4f);
constexpr double LAMBDA_NC_INTERCEPT = sp(0.178f);
constexpr double LAMBDA_NC_SLOPE = sp(0.016f);
constexpr double LAMBDA_OC_INTERCEPT = sp(0.232f);
constexpr double LAMBDA_OC_SLOPE = sp(0.032f);
constexpr double LAMBDA_FLOOR = sp(0.14f);

// mu = c1 OD x2 u / (A c2 E): c1 = 3.14159 x 1000 (x 1000000 in SI), c2 = 0.1 (2.54 in SI).
constexpr double STIFFNESS_C1_ENGLISH = PI_PERIMETER * 1000.0;
constexpr double STIFFNESS_C1_SI = PI_PERIMETER * 1000000.0;
constexpr double STIFFNESS_C2_ENGLISH = sp(0.1f);
constexpr double STIFFNESS_C2_SI = sp(2.54f);

// A slope below this means the total did not grow: the previous row's unit friction repeats.
constexpr double SLOPE_FLOOR = TOL_1E_7;

double at(const std::vector<double>& values, std::size_t i) {
  if (i >= values.size()) throw InternalError("Revised Lambda row or segment value missing");
  return values[i];
}

// A slope below the floor means the total did not grow: the value the row above hands on
// repeats.
double or_repeated(double slope, double handed_on) {
  return slope < SLOPE_FLOOR ? handed_on : slope;
}

}  // namespace

double strength_value(double soil_type_code, double earth_pressure_coefficient,
                      double top_stress_ksf_or_kpa, double bottom_stress_ksf_or_kpa,
                      double undrained_strength_ksf_or_kpa, double friction_angle_deg) {
  if (soil_type_code > soil_type::SAND) return undrained_strength_ksf_or_kpa;
  return earth_pressure_coefficient * (top_stress_ksf_or_kpa + bottom_stress_ksf_or_kpa) / 2.0 *
         std::tan(friction_angle_deg / DEGREES_PER_RADIAN);
}

void clear_zero_friction_length(std::span<const double> height_ft_or_m,
                                std::span<double> strength_ksf_or_kpa,
                                double zero_friction_length_ft_or_m) {
  const std::size_t n = std::min(height_ft_or_m.size(), strength_ksf_or_kpa.size());
  double bottom = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    bottom += height_ft_or_m[k];
    if (std::abs(zero_friction_length_ft_or_m - bottom) <= TOL_1E_6) {
      strength_ksf_or_kpa[k] = 0.0;
      return;
    }
    if (bottom - zero_friction_length_ft_or_m > TOL_1E_6) return;  // straddles: keeps its value
    strength_ksf_or_kpa[k] = 0.0;
  }
}

MeansOverDepth::MeansOverDepth(const SoilColumn& column)
    : column_(column), depths_(column.height_ft_or_m) {
  const std::size_t n = column_.height_ft_or_m.size();
  if (column_.top_stress_ksf_or_kpa.size() != n || column_.bottom_stress_ksf_or_kpa.size() != n ||
      column_.strength_ksf_or_kpa.size() != n) {
    throw InternalError("Revised Lambda soil column with arrays of different lengths");
  }
  stress_area_.reserve(n);
  strength_area_.reserve(n);
  double s = 0.0;
  double u = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double h = column_.height_ft_or_m[i];
    s += h * (column_.top_stress_ksf_or_kpa[i] + column_.bottom_stress_ksf_or_kpa[i]) / 2.0;
    u += column_.strength_ksf_or_kpa[i] * h;
    stress_area_.push_back(s);
    strength_area_.push_back(u);
  }
}

DepthMeans MeansOverDepth::at(double depth_ft_or_m) const {
  if (depths_.segment_count() < 1) return {};
  const double x = depth_ft_or_m;
  const auto& top = column_.top_stress_ksf_or_kpa;
  const auto& bottom = column_.bottom_stress_ksf_or_kpa;
  const double h1 = depths_.height(1);
  if (x - h1 <= TOL_1E_6) {
    const double px = segment_line(top[0], bottom[0], h1, x);
    return {(px + top[0]) / 2.0, column_.strength_ksf_or_kpa[0]};
  }
  const int k = depths_.segment_holding(x);
  const std::size_t i = static_cast<std::size_t>(k - 1);
  const double h = depths_.height(k);
  const double e = x - (depths_.bottom(k) - h);  // depth reached inside segment k
  const double px = segment_line(top[i], bottom[i], h, e);
  const double stress_above = i > 0 ? stress_area_[i - 1] : 0.0;
  const double strength_above = i > 0 ? strength_area_[i - 1] : 0.0;
  return {(stress_above + (px + top[i]) / 2.0 * e) / x,
          (strength_above + column_.strength_ksf_or_kpa[i] * e) / x};
}

double section_area(double tip_area_ft2_or_m2, double outside_diameter_in_or_mm,
                    double end_section_inside_diameter_in_or_mm, double diameter_squared_per_area) {
  if (tip_area_ft2_or_m2 > TOL_1E_4) return tip_area_ft2_or_m2 * diameter_squared_per_area;
  return PI_OVER_4_TIP *
         (outside_diameter_in_or_mm * outside_diameter_in_or_mm -
          end_section_inside_diameter_in_or_mm * end_section_inside_diameter_in_or_mm);
}

double stiffness_ratio(double outside_diameter_in_or_mm, double depth_ft_or_m,
                       double mean_strength_ksf_or_kpa, double section_area_in2_or_mm2,
                       double elastic_modulus_psi_or_kpa, bool si) {
  const double numerator = (si ? STIFFNESS_C1_SI : STIFFNESS_C1_ENGLISH) *
                           outside_diameter_in_or_mm * depth_ft_or_m * depth_ft_or_m *
                           mean_strength_ksf_or_kpa;
  const double denominator = section_area_in2_or_mm2 *
                             (si ? STIFFNESS_C2_SI : STIFFNESS_C2_ENGLISH) *
                             elastic_modulus_psi_or_kpa;
  if (numerator == 0.0) return 0.0;
  if (denominator == 0.0) return std::numeric_limits<double>::infinity();
  return numerator / denominator;
}

double coefficient(double stiffness_ratio, double mean_strength_ksf_or_kpa,
                   double mean_stress_ksf_or_kpa) {
  // No ratio (no embedment, no strength), or none that a logarithm can take: no friction.
  if (!(stiffness_ratio > 0.0)) return 0.0;
  const bool normally_consolidated =
      mean_stress_ksf_or_kpa != 0.0 &&
      mean_strength_ksf_or_kpa / mean_stress_ksf_or_kpa < RATIO_OVERCONSOLIDATED;
  const double log_mu = std::log(stiffness_ratio);
  const double lambda = normally_consolidated ? LAMBDA_NC_INTERCEPT - LAMBDA_NC_SLOPE * log_mu
                                              : LAMBDA_OC_INTERCEPT - LAMBDA_OC_SLOPE * log_mu;
  return std::max(lambda, LAMBDA_FLOOR);
}

double total_side_resistance(double lambda, const DepthMeans& means, double perimeter_ft_or_m,
                             double depth_ft_or_m) {
  return lambda * (means.stress_ksf_or_kpa + 2.0 * means.strength_ksf_or_kpa) * perimeter_ft_or_m *
         depth_ft_or_m;
}

Rows side_resistance_rows(const SoilColumn& column, const PileSection& pile,
                          const RowInputs& rows) {
  const MeansOverDepth means(column);
  const std::size_t m = rows.depth_ft_or_m.size();
  const double p = pile.perimeter_ft_or_m;
  const double dz = pile.length_increment_ft_or_m;

  // The compression rows: slopes of the total, limited, and the cumulative rebuilt from them.
  // A row whose slope, taken from the total, is held by its maximum leaves C behind Q. When the
  // next row's slope is taken from the total and not held, that row is a catch-up row: its slope
  // (Q(j) - C(j-1)) / P / dz closes the whole lag at once, and it keeps that slope. A later row
  // that repeats (its total did not grow) must not take it, or it would add the whole lag again
  // at every row: the value a catch-up row hands on is the method's own slope of that row,
  // (Q(j) - Q(j-1)) / P / dz, by the same floor rule (the value of the row above where Q fell),
  // limited by the row's maximum. Every other row hands on its own unit friction, so a chain of
  // repeats carries one value down. The lag is a state that the held rows set, never found by
  // comparing C with Q; a repeat ends it, as C then stands at or above Q.
  std::vector<double> slope(m);
  std::vector<double> cumulative(m);
  std::vector<double> handed_on(m);  // the unit friction that a repeat of the next row takes
  std::vector<bool> catch_up(m);
  bool lagging = false;  // row j-1 took its slope from the total and was held: C(j-1) < Q(j-1)
  double q_above = 0.0;  // Q(j-1)
  for (std::size_t j = 0; j < m; ++j) {
    const double x = rows.depth_ft_or_m[j];
    const DepthMeans d = means.at(x);
    const double mu =
        stiffness_ratio(pile.outside_diameter_in_or_mm, x, d.strength_ksf_or_kpa,
                        pile.section_area_in2_or_mm2, pile.elastic_modulus_psi_or_kpa, pile.si);
    const double lambda = coefficient(mu, d.strength_ksf_or_kpa, d.stress_ksf_or_kpa);
    const double q = total_side_resistance(lambda, d, p, x);
    const double f_max = at(rows.max_unit_friction_ksf_or_kpa, j);
    const double from_total = j == 0 ? q / p / dz : (q - cumulative[j - 1]) / p / dz;
    const bool repeats = j > 0 && from_total < SLOPE_FLOOR;
    const double f = repeats ? handed_on[j - 1] : from_total;
    const bool held = f > f_max;
    slope[j] = std::min(f, f_max);
    cumulative[j] = dz * p * slope[j] + (j > 0 ? cumulative[j - 1] : 0.0);
    catch_up[j] = lagging && !repeats && !held;
    handed_on[j] = catch_up[j]
                       ? std::min(or_repeated((q - q_above) / p / dz, handed_on[j - 1]), f_max)
                       : slope[j];
    lagging = !repeats && held;
    q_above = q;
  }

  Rows out;
  out.unit_friction_ksf_or_kpa = slope;
  out.cumulative_side_kip_or_kn = cumulative;
  if (rows.tension) {
    // The tension factor scales the side resistance once; the unit friction is the slope of
    // the reduced side resistance, and a catch-up row hands on the factor times its compression
    // value.
    const double t = rows.tension_reduction_factor;
    auto& c = out.cumulative_side_kip_or_kn;
    auto& f = out.unit_friction_ksf_or_kpa;
    double t_handed_on = 0.0;
    for (std::size_t j = 0; j < m; ++j) {
      c[j] = t * cumulative[j];
      f[j] = j == 0 ? c[0] / p / dz : or_repeated((c[j] - c[j - 1]) / p / dz, t_handed_on);
      t_handed_on = catch_up[j] ? or_repeated(t * handed_on[j], t_handed_on) : f[j];
    }
  }

  // LRFD: each increment of C times the friction factor of its row.
  const auto& c = out.cumulative_side_kip_or_kn;
  out.factored_cumulative_side_kip_or_kn.resize(m);
  auto& w = out.factored_cumulative_side_kip_or_kn;
  for (std::size_t j = 0; j < m; ++j) {
    const double factor = at(rows.lrfd_friction_factor, j);
    w[j] = j == 0 ? factor * c[0] : w[j - 1] + (c[j] - c[j - 1]) * factor;
  }
  return out;
}

}  // namespace varno::revised_lambda

namespace varno {

MethodWarnings compute_revised_lambda_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                                    MethodResult& own) {
  const PileSegments& column = in.column;
  const PileProperties& pile = in.pile;
  const int n = column.segment_count;
  const int m = in.row_count;

  revised_lambda::SoilColumn soil;
  for (int i = 1; i <= n; ++i) {
    const double top = column.seg_effective_stress.top(i);
    const double bottom = column.seg_effective_stress.bottom(i);
    soil.height_ft_or_m.push_back(column.seg_height(i));
    soil.top_stress_ksf_or_kpa.push_back(top);
    soil.bottom_stress_ksf_or_kpa.push_back(bottom);
    soil.strength_ksf_or_kpa.push_back(revised_lambda::strength_value(
        column.seg_soil_type(i), column.seg_earth_pressure_coefficient(i), top, bottom,
        column.seg_undrained_strength(i), column.seg_friction_angle(i)));
  }
  revised_lambda::clear_zero_friction_length(soil.height_ft_or_m, soil.strength_ksf_or_kpa,
                                             pile.zero_friction_length);

  const revised_lambda::PileSection section{
      .outside_diameter_in_or_mm = pile.outside_diameter,
      .section_area_in2_or_mm2 = revised_lambda::section_area(pile.tip_area, pile.outside_diameter,
                                                              pile.end_section_inside_diameter,
                                                              in.units.diameter_squared_per_area),
      .elastic_modulus_psi_or_kpa = pile.elastic_modulus,
      .perimeter_ft_or_m = PI_PERIMETER * (pile.outside_diameter / in.units.diameter_per_length),
      .length_increment_ft_or_m = pile.length_increment,
      .si = in.units.si};

  // The rows share the vertical depths, the row maxima and the LRFD factors of the common
  // accumulation.
  set_row_max_unit_friction(in, &PileSegments::seg_max_unit_friction, work);
  revised_lambda::RowInputs rows;
  rows.tension = in.run.loading_type == loading::TENSION;
  rows.tension_reduction_factor = in.run.tension_reduction_factor;
  for (int j = 1; j <= m; ++j) {
    rows.depth_ft_or_m.push_back(row_vertical_depth(pile, j));
    rows.max_unit_friction_ksf_or_kpa.push_back(work.row_max_unit_friction(j));
    rows.lrfd_friction_factor.push_back(column.seg_lrfd_friction_factor(segment_of_row(column, j)));
  }
  const revised_lambda::Rows r = revised_lambda::side_resistance_rows(soil, section, rows);

  const bool reduced = in.run.lrfd_option == lrfd_option::REDUCED;
  for (int j = 1; j <= m; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    own.method_unit_friction(j) = r.unit_friction_ksf_or_kpa[k];
    work.row_factored_cumulative_side(j) = r.factored_cumulative_side_kip_or_kn[k];
    own.method_cumulative_side(j) =
        reduced ? r.factored_cumulative_side_kip_or_kn[k] : r.cumulative_side_kip_or_kn[k];
  }
  return {};
}

}  // namespace varno
