/*
 * Turns segment, pile and CPT values into the stresses, distances and factors that cone-based side
 * friction needs. The functions keep no state and need no call order; one chain runs from the
 * reference pressure through the resistance per blow to the last fallback for cone resistance. The
 * si flag alone selects the units, so it must match the values passed with it.
 */
#include "capacity/methods/cone_rules.h"

#include <algorithm>
#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr double SIDE_PA_ENGLISH_KSF = sp(2.0885546f);  // 100 kPa in ksf
constexpr double SIDE_PA_SI_KPA = 100.0;
// A given cone resistance is one of at least this much (psf / kPa).
constexpr double GIVEN_CONE_RESISTANCE = TOL_1E_5;
// Sand-pile interface angle delta = phi - 5 degrees.
constexpr double INTERFACE_ANGLE_REDUCTION_DEGREES = 5.0;
// Smallest distance above the tip, in / mm.
constexpr double SMALLEST_DISTANCE_ABOVE_TIP = TOL_1E_5;

}  // namespace

double cone_side_reference_pressure_ksf_kpa(bool si) {
  return si ? SIDE_PA_SI_KPA : SIDE_PA_ENGLISH_KSF;
}

double cone_side_resistance_per_blow_ksf_kpa(bool si) {
  return CONE_FROM_BLOW_COUNT * cone_side_reference_pressure_ksf_kpa(si);
}

double cone_side_cone_resistance_ksf_kpa(double segment_cone_resistance_psf_kpa,
                                         const CptProfile& cpt, double depth_ft_m,
                                         double blow_count, bool si) {
  const double to_stress = si ? 1.0 : 1.0 / PSF_PER_KSF;
  const double own = segment_cone_resistance_psf_kpa;
  // Tested before conversion, so the threshold is in psf for English input, not ksf.
  if (own >= GIVEN_CONE_RESISTANCE) return own * to_stress;
  if (cpt.cpt_point_count >= 1) return interpolate_cpt_profile(cpt, depth_ft_m) * to_stress;
  // Already in ksf or kPa, so to_stress is not applied: 10 blows in SI give 2800 kPa.
  if (cpt.cpt_point_count == 0) return blow_count * cone_side_resistance_per_blow_ksf_kpa(si);
  return own * to_stress;
}

bool cone_side_takes_sand_rule(double soil_type_code, bool si) {
  const double above_sand = soil_type_code - soil_type::SAND;
  // A code of 1.0000005 is therefore sand in SI but clay in English.
  return si ? above_sand <= TOL_1E_6 : above_sand <= 0.0;
}

double cone_sand_interface_friction(double friction_angle_deg) {
  const double delta = friction_angle_deg - INTERFACE_ANGLE_REDUCTION_DEGREES;
  return delta > 0.0 ? std::tan(delta / DEGREES_PER_RADIAN) : 0.0;
}

double cone_distance_above_tip_in_mm(double pile_length_ft_m, double position_ft_m, bool si) {
  const double per_length = si ? MM_PER_METRE : INCHES_PER_FOOT;
  return std::max(SMALLEST_DISTANCE_ABOVE_TIP, (pile_length_ft_m - position_ft_m) * per_length);
}

double equivalent_radius_in_mm(double outside_diameter_in_mm, double inside_diameter_in_mm) {
  const double d = outside_diameter_in_mm;
  const double di = inside_diameter_in_mm;
  // Needs Di no larger than D, or the root is NaN; D = 20 and Di = 16 give sqrt(144 / 4) = 6.
  return std::sqrt((d * d - di * di) / 4.0);
}

}  // namespace varno
