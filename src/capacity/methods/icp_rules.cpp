/*
 * Gives unit side friction at the top and bottom of a pile segment, by separate rules for clay and
 * sand. The clay rule goes from strengths, plasticity index and stresses straight to a friction
 * pair, with flags for the inputs it had to replace or could not use. The sand rule needs an
 * IcpSandPile built first, which carries the pile's geometry, load direction and unit-dependent
 * constants, and it takes its dilation part from the shear modulus. Nothing is kept between calls.
 */
#include "capacity/methods/icp_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/chart.h"
#include "common/constants.h"

namespace varno {

namespace {

// Interface friction angle against the plasticity index (Jardine et al., 2005).
constexpr std::array<double, 17> kInterfacePi{0,  5,  10, 15, 20, 25, 30, 35, 40,
                                              45, 50, 55, 60, 65, 70, 75, 80};
// Each angle belongs to the plasticity index at the same position, so 29 degrees goes with PI 10.
// Change the two arrays together.
constexpr std::array<double, 17> kInterfaceAngle{
    34.0,      32.0,      29.0, 27.0,      sp(24.5f), sp(22.5f), 20.0,     sp(18.5f), 17.0,
    sp(15.2f), sp(14.7f), 13.0, sp(12.3f), sp(11.5f), 10.0,      sp(9.2f), sp(8.5f)};

// Clay: Kc = (2 - 0.625 log10 St) YSR^0.42 (h / R*)^-0.2, f = 0.8 Kc p' tan(delta_f).
constexpr double KC_BASE = 2.0;
constexpr double KC_SENSITIVITY_SLOPE = 0.625;
constexpr double KC_YSR_EXPONENT = sp(0.42f);
constexpr double KC_DISTANCE_EXPONENT = sp(-0.2f);
constexpr double CLAY_FAILURE_FACTOR = sp(0.8f);
constexpr double CLAY_STRESS_FLOOR = TOL_1E_10;  // ksf / kPa

// Below eight equivalent radii above the tip the distance ratio is held at 8.
constexpr double SMALLEST_DISTANCE_RATIO = 8.0;

// Sand: sigma'rc = 0.029 qc (p' / pa)^0.13 (h / R*)^-0.38.
constexpr double SAND_RADIAL_FACTOR = sp(0.029f);
constexpr double SAND_STRESS_EXPONENT = sp(0.13f);
constexpr double SAND_DISTANCE_EXPONENT = sp(-0.38f);
// G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta held at the quadratic's turning value.
constexpr double MODULUS_CONSTANT = sp(0.0203f);
constexpr double MODULUS_LINEAR = sp(0.00125f);
constexpr double MODULUS_QUADRATIC = sp(1.216e-6f);
constexpr double MODULUS_TURNING_ETA = MODULUS_LINEAR / (2.0 * MODULUS_QUADRATIC);
constexpr double DILATION_FACTOR = 2.0;  // Delta sigma'rd = 2 G Delta r / R
// Tension: 0.8 on the stationary stress, 0.9 more for an open end.
constexpr double SAND_TENSION_FACTOR = sp(0.8f);
constexpr double SAND_OPEN_END_TENSION_FACTOR = sp(0.9f);
constexpr double OPEN_END_THRESHOLD = TOL_1E_5;  // in / mm
// Delta r = 0.02 mm, and the same in inches.
constexpr double DILATION_DISPLACEMENT_MM = sp(0.02f);
constexpr double DILATION_DISPLACEMENT_IN = sp(0.0007874016f);

}  // namespace

double lookup_icp_interface_angle(double plasticity_index_pct) {
  return interpolate_chart({kInterfacePi, kInterfaceAngle}, plasticity_index_pct);
}

IcpClayFriction compute_icp_clay_friction(double undrained_strength_ksf_kpa,
                                          double remolded_strength_ksf_kpa,
                                          double yield_stress_ratio, double plasticity_index_pct,
                                          double top_effective_stress_ksf_kpa,
                                          double bottom_effective_stress_ksf_kpa,
                                          double distance_ratio) {
  IcpClayFriction out;
  // Both flags are set before the strength check, so they are reported even when the rule returns
  // no friction.
  out.missing_plasticity_index = plasticity_index_pct < 0.0;
  out.short_of_eight_radii = distance_ratio < SMALLEST_DISTANCE_RATIO;
  const double cu = undrained_strength_ksf_kpa;
  const double cu_r = remolded_strength_ksf_kpa;
  // Written as a negated test so that a NaN strength also stops here, before the division and the
  // logarithm below.
  if (!(cu > 0.0 && cu_r > 0.0)) {
    out.no_sensitivity = true;
    return out;
  }
  const double tan_delta =
      std::tan(lookup_icp_interface_angle(plasticity_index_pct) / DEGREES_PER_RADIAN);
  // The floor also keeps a negative ratio, from a point below the tip, out of pow, which would
  // return NaN for it. At 8 the distance term is 8^-0.2, about 0.66.
  const double ratio = std::max(SMALLEST_DISTANCE_RATIO, distance_ratio);
  const double ysr_term =
      yield_stress_ratio > 0.0 ? std::pow(yield_stress_ratio, KC_YSR_EXPONENT) : 0.0;
  // With cu / cu_r = 10, a yield stress ratio of 1 and a distance ratio of 8, kc is (2 - 0.625) x
  // 1 x 0.66, about 0.91.
  const double kc = (KC_BASE - KC_SENSITIVITY_SLOPE * std::log10(cu / cu_r)) * ysr_term *
                    std::pow(ratio, KC_DISTANCE_EXPONENT);
  const double p_bottom = std::max(CLAY_STRESS_FLOOR, bottom_effective_stress_ksf_kpa);
  out.friction.top = CLAY_FAILURE_FACTOR * top_effective_stress_ksf_kpa * tan_delta * kc;
  out.friction.bottom = CLAY_FAILURE_FACTOR * p_bottom * tan_delta * kc;
  return out;
}

IcpSandPile icp_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          bool si) {
  IcpSandPile pile;
  pile.radius_in_mm = outside_diameter_in_mm / 2.0;
  pile.equivalent_radius_in_mm =
      equivalent_radius_in_mm(outside_diameter_in_mm, inside_diameter_in_mm);
  // The displacement is later divided by the radius, so both must be in the same length unit; si
  // has to match the unit of the diameters passed in.
  pile.dilation_displacement_in_mm = si ? DILATION_DISPLACEMENT_MM : DILATION_DISPLACEMENT_IN;
  pile.reference_pressure_ksf_kpa = cone_side_reference_pressure_ksf_kpa(si);
  pile.tension = tension;
  pile.open_end = inside_diameter_in_mm > OPEN_END_THRESHOLD;
  return pile;
}

double icp_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  if (!(qc > 0.0)) return 0.0;
  // A negative stress makes this root NaN, which fails the test below and so takes the turning
  // value too. With qc = 10000, p' = 100 and pa = 100, eta is 100 and G comes to about 75100.
  const double root = std::sqrt(reference_pressure_ksf_kpa * effective_stress_ksf_kpa);
  // At p' = 0 eta is unbounded and takes the turning value like every eta beyond it.
  const double eta = root > 0.0 ? std::min(qc / root, MODULUS_TURNING_ETA) : MODULUS_TURNING_ETA;
  // The denominator grows with eta up to the turning value, where it is about 0.34, so G does not
  // fall below roughly 2.9 qc.
  return qc / (MODULUS_CONSTANT + eta * (MODULUS_LINEAR - MODULUS_QUADRATIC * eta));
}

UnitFrictionPair icp_sand_friction(const IcpSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg) {
  const double qc = cone_resistance_ksf_kpa;
  const double pa = pile.reference_pressure_ksf_kpa;
  const double ratio =
      std::max(SMALLEST_DISTANCE_RATIO, distance_above_tip_in_mm / pile.equivalent_radius_in_mm);
  const double distance_factor = std::pow(ratio, SAND_DISTANCE_EXPONENT);
  // One modulus, taken at the bottom stress, serves the whole segment, so the top and bottom
  // frictions differ only through their stationary stress.
  const double g = icp_shear_modulus(qc, bottom_effective_stress_ksf_kpa, pa);
  // With G = 75100 kPa, a displacement of 0.02 mm and a radius of 250 mm this adds about 12 kPa.
  // The increment shrinks as the radius grows.
  const double dilation =
      DILATION_FACTOR * g * pile.dilation_displacement_in_mm / pile.radius_in_mm;
  const double tan_delta = cone_sand_interface_friction(friction_angle_deg);
  auto at = [&](double p) {
    const double stationary =
        SAND_RADIAL_FACTOR * qc * std::pow(p / pa, SAND_STRESS_EXPONENT) * distance_factor;
    double failure = stationary + dilation;
    // The 0.8 acts on the stationary part alone, the 0.9 on the sum. For 50 stationary and 12
    // dilation, compression gives 62, tension 52, and tension on an open end 46.8.
    if (pile.tension) {
      failure = SAND_TENSION_FACTOR * stationary + dilation;
      if (pile.open_end) failure *= SAND_OPEN_END_TENSION_FACTOR;
    }
    return failure * tan_delta;
  };
  return {at(top_effective_stress_ksf_kpa), at(bottom_effective_stress_ksf_kpa)};
}

}  // namespace varno
