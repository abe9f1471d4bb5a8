/*
 * Supplies the geometric and soil quantities that the cone-based side-friction rules share,
 * reading the method inputs and writing no state. Distances form a chain: the segment position
 * feeds the signed distance above the tip, which is then held to a small positive floor for use as
 * a divisor or ratio. Cone resistance and the sand test go to common helpers, given this module's
 * own reference pressure and the run's unit flag.
 */
#include "capacity/cone_side_inputs.h"

#include <algorithm>
#include <cmath>

#include "capacity/methods/api_rp2a.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr PerUnitSystem SIDE_REFERENCE_PRESSURE{sp(2.0885546f), 100.0};  // ksf, kPa
// Smallest distance above the tip, in / mm.
constexpr double SMALLEST_DISTANCE_ABOVE_TIP = TOL_1E_5;

}  // namespace

double cone_side_reference_pressure(const UnitFactors& units) {
  return units.of(SIDE_REFERENCE_PRESSURE);
}

double cone_side_cone_resistance(const MethodInputs& in, int i) {
  return segment_cone_resistance(in, i, cone_side_reference_pressure(in.units));
}

bool cone_side_takes_sand_rule(double soil_type_code, const UnitFactors& units) {
  return api_takes_sand_rule(soil_type_code, units.si);
}

double cone_sand_interface_friction(double friction_angle_deg) {
  // The interface angle of API RP-2A, delta = phi - 5 degrees.
  const double delta = api_interface_angle(friction_angle_deg);
  return delta > 0.0 ? std::tan(delta / DEGREES_PER_RADIAN) : 0.0;
}

double cone_segment_position(const MethodInputs& in, int i) {
  return (i - 1) * in.pile.length_increment;
}

double cone_signed_distance_above_tip(const MethodInputs& in, int i) {
  // Length and diameter units differ, so the factor converts: with L = 30 m and 0.5 m increments,
  // segment 11 starts at 5 m and gives 25000 mm.
  return (in.pile.pile_length - cone_segment_position(in, i)) * in.units.diameter_per_length;
}

double cone_distance_above_tip(const MethodInputs& in, int i) {
  return std::max(SMALLEST_DISTANCE_ABOVE_TIP, cone_signed_distance_above_tip(in, i));
}

double equivalent_radius(double outside_diameter_in_mm, double inside_diameter_in_mm) {
  const double d = outside_diameter_in_mm;
  const double di = inside_diameter_in_mm;
  // Di must not exceed D, or the root is NaN. For D = 1000 and Di = 960 mm, 78400 / 4 = 19600
  // gives 140 mm.
  return std::sqrt((d * d - di * di) / 4.0);
}

double pile_equivalent_radius(const PileProperties& pile) {
  return equivalent_radius(pile.outside_diameter, end_bearing_inside_diameter(pile));
}

}  // namespace varno
