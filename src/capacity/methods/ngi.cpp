// NGI-05, the Norwegian Geotechnical Institute's CPT-based method for driven piles: in sand
// Clausen, Aas and Karlsrud (2005), "Bearing capacity of driven piles in sand, the NGI
// approach", and in clay Karlsrud, Clausen and Aas (2005), "Bearing capacity of driven piles in
// clay, the NGI approach", both Proc. ISFOG, Perth.
//
// Sand: the relative density Dr = 0.4 ln(qc / (22 sqrt(pa p'))) drives both the unit side
// friction, f = (z/L) pa 2.1 (Dr - 0.1)^1.7 (p' / pa)^0.25 Ft Fl Fm, and the unit end bearing,
// 0.8 qc / (1 + Dr^2) closed-ended and 0.7 qc / (1 + 3 Dr^2) open-ended.
// Clay: f = alpha cu with alpha from the plasticity index and psi = cu / p' (ngi.h gives the
// bands), and a tip factor 0.8 + 0.2 sqrt(psi) of an open end.
//
// Kept as this method has them: Dr is not taken below 0.200001, one floor in both unit systems;
// the pa of the side friction is 100 kPa (2.0885546 ksf) while the end bearing takes the run's
// pa (2.1168 ksf, 100 kPa); the soil plug of clay takes the remolded strength in the middle
// band's expressions. The relative position z/L is the segment top's position along the pile
// over the embedded length, so that a battered pile's tip stands at z/L = 1 as a vertical one's.
#include "capacity/methods/ngi.h"

#include <algorithm>
#include <cmath>

#include "capacity/cone_side_inputs.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Relative density of sand, side friction and end bearing alike.
constexpr double DENSITY_FACTOR = sp(0.4f);
constexpr double DENSITY_CONE_NORMALISER = 22.0;

// End bearing in sand.
constexpr double BEARING_CLOSED_FACTOR = sp(0.8f);
constexpr double BEARING_OPEN_FACTOR = sp(0.7f);
constexpr double BEARING_OPEN_DENSITY_WEIGHT = 3.0;

// Clay (Karlsrud et al., 2005).
constexpr double CLAY_STRESS_FLOOR = TOL_1E_10;  // ksf / kPa
constexpr double CLAY_RATIO_FLOOR = TOL_1E_10;
constexpr double CLAY_LOW_RATIO = 0.25;  // psi below: normally consolidated band
constexpr double CLAY_HIGH_RATIO = 1.0;  // psi above: overconsolidated band
constexpr double CLAY_LOW_FACTOR = sp(0.08f);
constexpr double CLAY_ALPHA1_FACTOR = sp(0.32f);
constexpr double CLAY_FMIN_FACTOR = sp(0.06f);
constexpr double CLAY_ALPHA2_FACTOR = 0.5;
constexpr double CLAY_ALPHA1_EXPONENT = sp(0.3f);  // also of (PI - 10) below psi 0.25
constexpr double CLAY_FMIN_EXPONENT = sp(0.33f);
constexpr double CLAY_RATIO_EXPONENT = sp(0.3f);  // alpha2 = 0.5 psi^-0.3
constexpr double CLAY_PI_FLOOR_ALPHA = sp(10.000001f);
constexpr double CLAY_PI_FLOOR_FMIN = sp(12.000001f);
constexpr double CLAY_PI_BASE_ALPHA = 10.0;
constexpr double CLAY_PI_BASE_FMIN = 12.0;
constexpr double CLAY_OPEN_TIP_BASE = sp(0.8f);
constexpr double CLAY_OPEN_TIP_SLOPE = sp(0.2f);

// Sand (Clausen et al., 2005).
// The floor keeps Dr - 0.1 positive for the power; one value in both unit systems.
constexpr double SAND_DENSITY_FLOOR = sp(0.200001f);
constexpr double SAND_DENSITY_OFFSET = sp(0.1f);
constexpr double SAND_DENSITY_FACTOR_F = sp(2.1f);
constexpr double SAND_DENSITY_EXPONENT = sp(1.7f);
constexpr double SAND_STRESS_EXPONENT = 0.25;
constexpr double SAND_CLOSED_TIP = sp(1.6f);
constexpr double SAND_COMPRESSION = sp(1.3f);
constexpr double SAND_CONCRETE_OR_TIMBER = sp(1.2f);

// Dr = 0.4 ln(qc / (22 sqrt(pa p'))) from the cone resistance: the side rule floors it, the end
// bearing takes it as it stands.
double density_from_cone(double qc, double p, double pa) {
  return DENSITY_FACTOR * std::log(qc / (DENSITY_CONE_NORMALISER * std::sqrt(pa * p)));
}

// The middle band's lower bound fmin and its blended alpha at psi.
double clay_fmin(double plasticity_index_pct, double p) {
  const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_FMIN);
  return CLAY_FMIN_FACTOR * p * std::pow(pi - CLAY_PI_BASE_FMIN, CLAY_FMIN_EXPONENT);
}

double clay_alpha2(double psi) { return CLAY_ALPHA2_FACTOR / std::pow(psi, CLAY_RATIO_EXPONENT); }

double clay_middle_alpha(double plasticity_index_pct, double psi) {
  const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_FMIN);
  const double a1 = CLAY_ALPHA1_FACTOR * std::pow(pi - CLAY_PI_BASE_ALPHA, CLAY_ALPHA1_EXPONENT);
  const double a2 = clay_alpha2(psi);
  return a1 + (psi - CLAY_LOW_RATIO) * (a2 - a1) / (CLAY_HIGH_RATIO - CLAY_LOW_RATIO);
}

// The end tests of the side rules: sand counts as closed-ended at an end-section inside
// diameter of 1e-5 or less, clay takes its open-end tip factor from above 1e-5 on; a pile
// declared closed-ended is closed for both.
constexpr double SAND_CLOSED_END_THRESHOLD = TOL_1E_5;  // in / mm
constexpr double CLAY_CLOSED_END_THRESHOLD = TOL_1E_5;  // in / mm

}  // namespace

NgiClayFriction ngi_clay_friction(double undrained_strength_ksf_kpa,
                                  double remolded_strength_ksf_kpa, double plasticity_index_pct,
                                  double bottom_effective_stress_ksf_kpa, bool open_end) {
  const double cu = undrained_strength_ksf_kpa;
  const double p = std::max(CLAY_STRESS_FLOOR, bottom_effective_stress_ksf_kpa);
  const double psi = std::max(CLAY_RATIO_FLOOR, cu / p);
  const double ft = open_end ? CLAY_OPEN_TIP_BASE + CLAY_OPEN_TIP_SLOPE * std::sqrt(psi) : 1.0;
  const double fmin = clay_fmin(plasticity_index_pct, p);
  const double alpha =
      psi > CLAY_HIGH_RATIO ? clay_alpha2(psi) : clay_middle_alpha(plasticity_index_pct, psi);

  NgiClayFriction out;
  if (psi < CLAY_LOW_RATIO) {
    const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_ALPHA);
    out.unit_friction =
        CLAY_LOW_FACTOR * p * std::pow(pi - CLAY_PI_BASE_ALPHA, CLAY_ALPHA1_EXPONENT);
  } else if (psi <= CLAY_HIGH_RATIO) {
    out.unit_friction = std::max(fmin, alpha * ft * cu);
  } else {
    out.unit_friction = alpha * ft * cu;
  }
  out.plug_unit_friction = std::max(fmin, alpha * ft * remolded_strength_ksf_kpa);
  return out;
}

NgiSandFactors ngi_sand_factors(bool closed_end, bool tension, int pile_type) {
  NgiSandFactors f;
  f.tip = closed_end ? SAND_CLOSED_TIP : 1.0;
  f.load = tension ? 1.0 : SAND_COMPRESSION;
  f.material = pile_type == pile_type::TIMBER || pile_type == pile_type::PRECAST_CONCRETE
                   ? SAND_CONCRETE_OR_TIMBER
                   : 1.0;
  return f;
}

double ngi_relative_density(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                            double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  if (!(qc > 0.0)) return SAND_DENSITY_FLOOR;
  return std::max(SAND_DENSITY_FLOOR,
                  density_from_cone(qc, effective_stress_ksf_kpa, reference_pressure_ksf_kpa));
}

double ngi_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                              double reference_pressure_ksf_kpa, double depth_ratio,
                              const NgiSandFactors& factors) {
  const double p = effective_stress_ksf_kpa;
  const double pa = reference_pressure_ksf_kpa;
  if (!(p > 0.0)) return 0.0;
  const double dr = ngi_relative_density(cone_resistance_ksf_kpa, p, pa);
  const double f_dr =
      SAND_DENSITY_FACTOR_F * std::pow(dr - SAND_DENSITY_OFFSET, SAND_DENSITY_EXPONENT);
  const double f_sigma = std::pow(p / pa, SAND_STRESS_EXPONENT);
  return depth_ratio * pa * f_dr * f_sigma * factors.tip * factors.load * factors.material;
}

MethodWarnings compute_ngi_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own) {
  const PileSegments& column = in.column;
  const double pa = cone_side_reference_pressure(in.units);
  const NgiSandFactors factors = ngi_sand_factors(
      closed_end_for_bearing(in.pile, SAND_CLOSED_END_THRESHOLD, ClosedEndTest::AT_OR_BELOW),
      in.run.loading_type == loading::TENSION, in.pile.pile_type);
  const bool clay_open_end = !closed_end_for_bearing(in.pile, CLAY_CLOSED_END_THRESHOLD);
  for (int i = 1; i <= column.segment_count; ++i) {
    const double p_top = column.seg_effective_stress.top(i);
    const double p_bottom = column.seg_effective_stress.bottom(i);
    double f_top = 0.0;
    double f_bottom = 0.0;
    if (cone_side_takes_sand_rule(column.seg_soil_type(i), in.units)) {
      const double qc = cone_side_cone_resistance(in, i);
      const double depth_ratio = cone_segment_position(in, i) / in.pile.pile_length;
      f_top = ngi_sand_unit_friction(qc, p_top, pa, depth_ratio, factors);
      f_bottom = ngi_sand_unit_friction(qc, p_bottom, pa, depth_ratio, factors);
      own.plug_segment_friction.top(i) = f_top;
      own.plug_segment_friction.bottom(i) = f_bottom;
    } else {
      const NgiClayFriction clay =
          ngi_clay_friction(column.seg_undrained_strength(i), column.seg_remolded_strength(i),
                            column.seg_plasticity_index(i), p_bottom, clay_open_end);
      f_top = f_bottom = clay.unit_friction;
      own.plug_segment_friction.top(i) = clay.plug_unit_friction;
      own.plug_segment_friction.bottom(i) = clay.plug_unit_friction;
    }
    work.segment_friction.top(i) = f_top;
    work.segment_friction.bottom(i) = f_bottom;
  }
  return {};
}

void ngi_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double pa = in.units.reference_pressure;
  const bool closed =
      closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD, ClosedEndTest::AT_OR_BELOW);
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    auto at = [&](double p) {
      // With no cone resistance or no effective stress the relative density is unbounded and
      // the bearing vanishes; taken as its limit 0 rather than formed as 0/0.
      if (!(qc > 0.0) || !(p > 0.0)) return 0.0;
      const double dr = density_from_cone(qc, p, pa);
      return closed ? BEARING_CLOSED_FACTOR * qc / (1.0 + dr * dr)
                    : BEARING_OPEN_FACTOR * qc / (1.0 + BEARING_OPEN_DENSITY_WEIGHT * dr * dr);
    };
    const double user_max = column.seg_max_unit_bearing(i);
    q.top(i) = cap_cohesionless(at(column.seg_effective_stress.top(i)), user_max);
    q.bottom(i) = cap_cohesionless(at(column.seg_effective_stress.bottom(i)), user_max);
  }
}

}  // namespace varno
