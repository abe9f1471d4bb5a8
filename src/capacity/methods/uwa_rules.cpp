/*
 * Computes the unit side friction of a driven pile in sand at the top and bottom of one segment.
 * uwa_sand_pile gathers what depends on the pile alone, the area ratio included, and
 * uwa_sand_friction then combines it with the segment's cone resistance, stresses and friction
 * angle, calling uwa_shear_modulus once per point. The si flag and the stresses must belong to the
 * same unit system.
 */
#include "capacity/methods/uwa_rules.h"

#include <algorithm>
#include <cmath>

#include "common/constants.h"

namespace varno {

namespace {

// IFR = min(1, (Di / 1.5 m)^0.2).
constexpr double FILLING_DIAMETER_M = 1.5;
constexpr double FILLING_EXPONENT = sp(0.2f);
// sigma'rc = 0.03 qc Are^0.3 max(2, h / D)^-0.5.
constexpr double RADIAL_FACTOR = sp(0.03f);
constexpr double AREA_EXPONENT = sp(0.3f);
constexpr double SMALLEST_DIAMETERS_ABOVE_TIP = 2.0;
// G = 185 qc qc1N^-0.75, p' / pa at least 1e-7.
constexpr double MODULUS_FACTOR = 185.0;
constexpr double MODULUS_EXPONENT = 0.75;
constexpr double SMALLEST_STRESS_RATIO = TOL_1E_7;
// 4 Delta r with Delta r = 0.02 mm, and the same in inches.
constexpr double DILATION_DISPLACEMENT_MM = sp(0.08f);
// 0.08 mm / 25.4 = 0.0031496 in.
constexpr double DILATION_DISPLACEMENT_IN = sp(0.0031496063f);
constexpr double TENSION_FACTOR = 0.75;

}  // namespace

double uwa_effective_area_ratio(double outside_diameter_in_mm, double inside_diameter_in_mm,
                                bool si) {
  const double di = inside_diameter_in_mm;
  const double di_m = di * (si ? M_PER_MM : M_PER_INCH);
  // For Di = 0.5 m the ratio is (1/3)^0.2 = 0.803, so with D = 0.55 m Are is 1 - 0.803 * 0.826 =
  // 0.337. The cap takes hold from Di = 1.5 m.
  const double ifr = std::min(1.0, std::pow(di_m / FILLING_DIAMETER_M, FILLING_EXPONENT));
  const double ratio = di / outside_diameter_in_mm;
  return 1.0 - ifr * ratio * ratio;
}

UwaSandPile uwa_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          bool si) {
  UwaSandPile pile;
  pile.outside_diameter_in_mm = outside_diameter_in_mm;
  pile.effective_area_ratio =
      uwa_effective_area_ratio(outside_diameter_in_mm, inside_diameter_in_mm, si);
  pile.dilation_displacement_in_mm = si ? DILATION_DISPLACEMENT_MM : DILATION_DISPLACEMENT_IN;
  pile.reference_pressure_ksf_kpa = cone_side_reference_pressure_ksf_kpa(si);
  pile.tension = tension;
  return pile;
}

double uwa_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  // Zero would otherwise give 0 / 0 below; the negated test also catches NaN.
  if (!(qc > 0.0)) return 0.0;
  const double pa = reference_pressure_ksf_kpa;
  // With qc = 10000 and p' = pa = 100 kPa, qc1N is 100 and G is 1850000 / 31.6, about 58500 kPa.
  const double normalised =
      (qc / pa) / std::sqrt(std::max(SMALLEST_STRESS_RATIO, effective_stress_ksf_kpa / pa));
  return MODULUS_FACTOR * qc / std::pow(normalised, MODULUS_EXPONENT);
}

UnitFrictionPair uwa_sand_friction(const UwaSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg) {
  const double qc = cone_resistance_ksf_kpa;
  const double d = pile.outside_diameter_in_mm;
  // The floor keeps the stationary stress from growing further within two diameters of the tip.
  const double diameters = std::max(SMALLEST_DIAMETERS_ABOVE_TIP, distance_above_tip_in_mm / d);
  const double stationary = RADIAL_FACTOR * qc *
                            std::pow(pile.effective_area_ratio, AREA_EXPONENT) /
                            std::sqrt(diameters);
  const double tan_delta = cone_sand_interface_friction(friction_angle_deg);
  auto at = [&](double p) {
    // Dilation fades with pile size: G = 58500 kPa adds 9.4 kPa at D = 500 mm, half that at 1000
    // mm.
    const double dilation = uwa_shear_modulus(qc, p, pile.reference_pressure_ksf_kpa) *
                            pile.dilation_displacement_in_mm / d;
    double failure = stationary + dilation;
    if (pile.tension) failure *= TENSION_FACTOR;
    return failure * tan_delta;
  };
  // The points differ only through the stress in the modulus; with qc = 0 both are zero.
  return {at(top_effective_stress_ksf_kpa), at(bottom_effective_stress_ksf_kpa)};
}

}  // namespace varno
