#include "capacity/api_side_friction.h"

#include <algorithm>
#include <cmath>

#include "capacity/charts.h"
#include "capacity/side_resistance.h"
#include "common/codes.h"
#include "common/constants.h"
#include "soil/penetration_grid.h"

namespace varno {

namespace {

struct FrictionPair {
  double top;
  double bottom;
};

// Unit skin friction of sand, f = K p' tan(delta), limited by the chart at delta.
FrictionPair sand_friction(const PileSegments& seg, int i, bool si) {
  const double delta = api_interface_angle(seg.seg_friction_angle(i));
  const double t =
      api_sand_friction_ratio(seg.seg_friction_angle(i), seg.seg_earth_pressure_coefficient(i));
  const double limit = api_sand_friction_limit(delta, si);
  return {std::min(t * seg.seg_effective_stress.top(i), limit),
          std::min(t * seg.seg_effective_stress.bottom(i), limit)};
}

// Unit skin friction of clay (and silt), f = alpha cu over the whole segment, alpha from the
// strength ratio at the segment's bottom.
FrictionPair clay_friction(PileSegments& seg, int i) {
  double& bottom_stress = seg.seg_effective_stress.bottom(i);
  bottom_stress = std::max(bottom_stress, TOL_1E_10);
  const double cu = seg.seg_undrained_strength(i);
  const double alpha = api_clay_alpha(cu, bottom_stress);
  return {alpha * cu, alpha * cu};
}

// Sand rows whose maximum unit friction holds the marker 9999 take the API default from the
// friction angle, written back into the segment.
void apply_default_max_unit_friction(State& state, int row_count, bool si) {
  PileSegments& seg = state.seg;
  for (int j = 1; j <= row_count; ++j) {
    const int k = segment_of_row(seg, j);
    if (seg.seg_max_unit_friction(k) == API_DEFAULT_MAX_FRICTION_MARKER &&
        seg.seg_soil_type(k) == soil_type::SAND) {
      seg.seg_max_unit_friction(k) =
          lookup_api_default_max_unit_friction(seg.seg_friction_angle(k), si);
    }
  }
}

}  // namespace

namespace {

// API RP-2A (2010): delta = phi - 5 degrees; alpha = 0.5 psi^-0.5 (psi <= 1), 0.5 psi^-0.25.
constexpr double API_DELTA_REDUCTION_DEGREES = 5.0;
constexpr double API_ALPHA_COEFFICIENT = 0.5;
constexpr double API_ALPHA_EXPONENT_OVERCONSOLIDATED = 0.25;
constexpr double API_ALPHA_MAX = 1.0;

}  // namespace

double api_interface_angle(double friction_angle) {
  return friction_angle - API_DELTA_REDUCTION_DEGREES;
}

double api_sand_friction_ratio(double friction_angle, double earth_pressure_coefficient) {
  return std::tan(api_interface_angle(friction_angle) / DEGREES_PER_RADIAN) *
         earth_pressure_coefficient;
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

void compute_api_side_friction(State& state) {
  const bool si = state.run.unit_system > unit_system::ENGLISH;
  PileSegments& seg = state.seg;
  SideFrictionWork& side = state.side;
  PointPairs<MAX_COLUMN_SEGMENTS>& plug = side.plug_segment_friction(tip_method::API);

  for (int i = 1; i <= seg.segment_count; ++i) {
    // English takes the sand rule for a type of 1 or less, SI within 1e-6 of it; silt takes the
    // clay rule in both.
    const double type_above_sand = seg.seg_soil_type(i) - soil_type::SAND;
    const bool sand = si ? type_above_sand <= TOL_1E_6 : type_above_sand <= 0.0;
    const FrictionPair f = sand ? sand_friction(seg, i, si) : clay_friction(seg, i);
    side.segment_friction.top(i) = f.top;
    side.segment_friction.bottom(i) = f.bottom;
    // Written for completeness: the API RP-2A tip forms its plug friction itself.
    plug.top(i) = f.top;
    plug.bottom(i) = f.bottom;
  }

  apply_default_max_unit_friction(state, compute_row_count(state.pile), si);
  accumulate_side_resistance(state, side.segment_friction, API_SIDE_VARIANT, method::API);
}

}  // namespace varno
