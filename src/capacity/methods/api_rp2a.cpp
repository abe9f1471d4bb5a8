// API RP-2A (2010), Recommended Practice for Planning, Designing and Constructing Fixed Offshore
// Platforms, 22nd edition, section 6.4: driven piles in cohesionless soil (f = K p'v tan(delta),
// q = Nq p'v, each under the limits of Table 6.4.3-1 at delta = phi - 5) and in cohesive soil
// (f = alpha cu, alpha = 0.5 psi^-0.5 for psi <= 1 and 0.5 psi^-0.25 above, psi = cu / p'v,
// alpha at most 1).
#include "capacity/methods/api_rp2a.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr double API_DELTA_REDUCTION_DEGREES = 5.0;
constexpr double API_ALPHA_COEFFICIENT = 0.5;
constexpr double API_ALPHA_EXPONENT_OVERCONSOLIDATED = 0.25;
constexpr double API_ALPHA_MAX = 1.0;

// Table 6.4.3-1: delta against the limiting unit friction and Nq.
constexpr std::array<double, 5> kApiDelta{15, 20, 25, 30, 35};
constexpr std::array<double, 5> kApiFrictionLimitKsf{sp(1.0f), sp(1.4f), sp(1.7f), sp(2.0f),
                                                     sp(2.4f)};
constexpr std::array<double, 5> kApiNq{8, 12, 20, 40, 50};

// The limiting unit skin friction of sand used when the profile asks for the default (maximum
// unit friction 9999): within each 5-degree band of phi the value rises linearly from its base
// by the band's rise; held below 20 and above 40 degrees. The English ladder is the
// friction-limit chart above at delta = phi - 5; the SI ladder has values of its own (83.1 kPa
// at 30 degrees), kept as published.
struct FrictionLadderBand {
  double phi_low;  // the band is phi_low < phi <= phi_low + 5
  double base;     // value at phi_low
  double rise;     // increase over the band
};
struct FrictionLadder {
  std::array<FrictionLadderBand, 4> bands;
  double held_above;  // phi > 40
};
constexpr double kApiDefaultBandWidth = 5.0;
constexpr FrictionLadder kApiDefaultFrictionKsf{{{{20, sp(1.0f), sp(0.4f)},
                                                  {25, sp(1.4f), sp(0.3f)},
                                                  {30, sp(1.7f), sp(0.3f)},
                                                  {35, sp(2.0f), sp(0.4f)}}},
                                                sp(2.4f)};
constexpr FrictionLadder kApiDefaultFrictionKpa{{{{20, sp(47.8f), sp(19.2f)},
                                                  {25, 67.0, sp(16.1f)},
                                                  {30, sp(83.1f), sp(12.4f)},
                                                  {35, 95.5, sp(19.3f)}}},
                                                sp(114.8f)};

// The limiting unit end bearing of sand against Nq, ksf and kPa.
constexpr std::array<double, 5> kApiLimitNq{8, 12, 20, 40, 50};
constexpr std::array<double, 5> kApiLimitKsf{40, 60, 100, 200, 250};
constexpr std::array<double, 5> kApiLimitKpa{1900, 2900, 4800, 9600, 12000};

struct FrictionPair {
  double top;
  double bottom;
};

// Unit skin friction of sand, f = K p' tan(delta), limited by the chart at delta.
FrictionPair sand_friction(const PileSegments& column, int i, bool si) {
  const double delta = api_interface_angle(column.seg_friction_angle(i));
  const double t = api_sand_friction_ratio(column.seg_friction_angle(i),
                                           column.seg_earth_pressure_coefficient(i));
  const double limit = api_sand_friction_limit(delta, si);
  return {std::min(t * column.seg_effective_stress.top(i), limit),
          std::min(t * column.seg_effective_stress.bottom(i), limit)};
}

// Unit skin friction of clay (and silt), f = alpha cu over the whole segment, alpha from the
// strength ratio at the segment's bottom (its stress taken as at least 1e-10).
FrictionPair clay_friction(const PileSegments& column, int i) {
  const double bottom_stress = std::max(column.seg_effective_stress.bottom(i), TOL_1E_10);
  const double cu = column.seg_undrained_strength(i);
  const double alpha = api_clay_alpha(cu, bottom_stress);
  return {alpha * cu, alpha * cu};
}

}  // namespace

bool api_takes_sand_rule(double soil_type_code, bool si) {
  // English compares the type exactly, SI with a tolerance of 1e-6.
  const double above_sand = soil_type_code - soil_type::SAND;
  return si ? above_sand <= TOL_1E_6 : above_sand <= 0.0;
}

double api_interface_angle(double friction_angle) {
  return friction_angle - API_DELTA_REDUCTION_DEGREES;
}

double api_sand_friction_ratio(double friction_angle, double earth_pressure_coefficient) {
  // Below a friction angle of 5 degrees (a sand without one and without a blow count to
  // estimate it from) delta = phi - 5 turns negative, and with it tan(delta): the sand would
  // pull the pile down in compression and push it up in tension. It carries no friction.
  const double delta = std::max(api_interface_angle(friction_angle), 0.0);
  return std::tan(delta / DEGREES_PER_RADIAN) * earth_pressure_coefficient;
}

double api_sand_friction_limit(double delta, bool si) {
  const double limit = lookup_api_friction_limit(delta);
  return si ? limit * KPA_PER_KSF_API : limit;
}

double api_clay_alpha(double undrained_strength, double effective_stress) {
  const double psi = std::max(undrained_strength / effective_stress, TOL_1E_10);
  const double alpha =
      psi <= 1.0 ? API_ALPHA_COEFFICIENT / std::sqrt(psi)
                 : API_ALPHA_COEFFICIENT / std::pow(psi, API_ALPHA_EXPONENT_OVERCONSOLIDATED);
  return std::min(alpha, API_ALPHA_MAX);
}

double lookup_api_friction_limit(double delta) {
  return interpolate_chart({kApiDelta, kApiFrictionLimitKsf}, delta);
}

double lookup_api_nq(double delta) { return interpolate_chart({kApiDelta, kApiNq}, delta); }

double lookup_api_default_max_unit_friction(double phi, bool si) {
  const auto& ladder = si ? kApiDefaultFrictionKpa : kApiDefaultFrictionKsf;
  if (phi <= ladder.bands.front().phi_low) return ladder.bands.front().base;
  for (const auto& band : ladder.bands) {
    if (phi <= band.phi_low + kApiDefaultBandWidth) {
      return band.base + (phi - band.phi_low) * band.rise / kApiDefaultBandWidth;
    }
  }
  return ladder.held_above;
}

double lookup_api_end_bearing_limit(double nq, bool si) {
  return interpolate_chart({kApiLimitNq, si ? kApiLimitKpa : kApiLimitKsf}, nq);
}

MethodWarnings compute_api_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own) {
  const bool si = in.units.si;
  const PileSegments& column = in.column;
  for (int i = 1; i <= column.segment_count; ++i) {
    const FrictionPair f = api_takes_sand_rule(column.seg_soil_type(i), si)
                               ? sand_friction(column, i, si)
                               : clay_friction(column, i);
    work.segment_friction.top(i) = f.top;
    work.segment_friction.bottom(i) = f.bottom;
    own.plug_segment_friction.top(i) = f.top;
    own.plug_segment_friction.bottom(i) = f.bottom;
  }
  return {};
}

void api_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const bool si = in.units.si;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double nq = column.seg_bearing_capacity_factor(i);
    const double user_max = column.seg_max_unit_bearing(i);
    // A user maximum, however small, is the limit; otherwise the chart's at Nq.
    const double limit =
        user_max != NO_USER_LIMIT ? user_max : lookup_api_end_bearing_limit(nq, si);
    q.top(i) = std::min(nq * column.seg_effective_stress.top(i), limit);
    q.bottom(i) = std::min(nq * column.seg_effective_stress.bottom(i), limit);
  }
}

void complete_api_column_defaults(PileSegments& column, const UnitFactors& units) {
  const bool si = units.si;
  for (int i = 1; i <= column.segment_count; ++i) {
    const double type = column.seg_soil_type(i);
    const double phi = column.seg_friction_angle(i);
    double& nq = column.seg_bearing_capacity_factor(i);
    if (is_cohesionless_for_bearing(type) && nq == 0.0)
      nq = lookup_api_nq(api_interface_angle(phi));
    // The marker and the soil type are compared exactly, as the profile holds them.
    const double given = column.seg_max_unit_friction(i);
    column.seg_api_max_unit_friction(i) =
        given == API_DEFAULT_MAX_FRICTION_MARKER && type == soil_type::SAND
            ? lookup_api_default_max_unit_friction(phi, si)
            : given;
  }
}

}  // namespace varno
