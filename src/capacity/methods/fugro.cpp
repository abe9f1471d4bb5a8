// Fugro-05, the Fugro 2004 method: Kolk, Baaijens and Senders (2005), "Design criteria for pipe
// piles in silica sands", Proc. ISFOG, Perth.
//
// Sand: the unit side friction straight from the cone resistance, the stress level and the
// distance above the tip, f = 0.08 qc (p' / pa)^0.05 (h / R*)^-0.9 in compression with h / R*
// held at 4 near the tip, where the friction falls linearly to the tip (4^-0.9 h / 4R*, the
// published form), and f = 0.045 qc (p' / pa)^0.15 max(4, h / R*)^-0.85 in tension; the unit end
// bearing q = 8.5 pa Ar^0.25 sqrt(qc / pa). Clay and silt take the ICP/MTD clay rule with its
// report lines.
//
// Kept as this method has it: the pa of the side friction is 100 kPa (2.0885546 ksf) while the
// end bearing takes the run's pa.
#include "capacity/methods/fugro.h"

#include <algorithm>
#include <cmath>

#include "capacity/cone_side_inputs.h"
#include "capacity/methods/icp.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// End bearing.
constexpr double FUGRO_FACTOR = 8.5;
constexpr double FUGRO_AREA_EXPONENT = 0.25;

// Side friction in sand.
constexpr double COMPRESSION_FACTOR = sp(0.08f);
constexpr double COMPRESSION_STRESS_EXPONENT = sp(0.05f);
constexpr double COMPRESSION_DISTANCE_EXPONENT = sp(-0.9f);
constexpr double TENSION_FACTOR = sp(0.045f);
constexpr double TENSION_STRESS_EXPONENT = sp(0.15f);
constexpr double TENSION_DISTANCE_EXPONENT = sp(-0.85f);
// Within four equivalent radii of the tip the distance term is held at 4.
constexpr double NEAR_TIP_DISTANCE_RATIO = 4.0;

}  // namespace

double fugro_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                                double reference_pressure_ksf_kpa, double distance_ratio,
                                bool tension) {
  const double qc = cone_resistance_ksf_kpa;
  const double stress_ratio = effective_stress_ksf_kpa / reference_pressure_ksf_kpa;
  const double hr = distance_ratio;
  if (tension) {
    return TENSION_FACTOR * qc * std::pow(stress_ratio, TENSION_STRESS_EXPONENT) *
           std::pow(std::max(NEAR_TIP_DISTANCE_RATIO, hr), TENSION_DISTANCE_EXPONENT);
  }
  const double base = COMPRESSION_FACTOR * qc * std::pow(stress_ratio, COMPRESSION_STRESS_EXPONENT);
  if (hr > NEAR_TIP_DISTANCE_RATIO) return base * std::pow(hr, COMPRESSION_DISTANCE_EXPONENT);
  return base * std::pow(NEAR_TIP_DISTANCE_RATIO, COMPRESSION_DISTANCE_EXPONENT) *
         (hr / NEAR_TIP_DISTANCE_RATIO);
}

MethodWarnings compute_fugro_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                           MethodResult& own) {
  const PileSegments& column = in.column;
  const double pa = cone_side_reference_pressure(in.units);
  const double rstar = pile_equivalent_radius(in.pile);
  const bool tension = in.run.loading_type == loading::TENSION;
  return side_friction_with_icp_clay(in, work, own, [&](int i) {
    const double qc = cone_side_cone_resistance(in, i);
    const double hr = cone_distance_above_tip(in, i) / rstar;
    return UnitFrictionPair{
        fugro_sand_unit_friction(qc, column.seg_effective_stress.top(i), pa, hr, tension),
        fugro_sand_unit_friction(qc, column.seg_effective_stress.bottom(i), pa, hr, tension)};
  });
}

void fugro_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double pa = in.units.reference_pressure;
  const double ratio = end_bearing_inside_diameter(in.pile) / in.pile.outside_diameter;
  const double area_ratio = 1.0 - ratio * ratio;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    // sqrt(qc / pa) vanishes with the cone resistance; a negative reading bears nothing.
    const double v = qc > 0.0 ? FUGRO_FACTOR * pa * std::pow(area_ratio, FUGRO_AREA_EXPONENT) *
                                    std::sqrt(qc / pa)
                              : 0.0;
    const double capped = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = capped;
    q.bottom(i) = capped;
  }
}

}  // namespace varno
