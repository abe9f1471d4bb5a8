#pragma once
// ICP-05 unit side friction of driven piles (Jardine, Chow, Overy and Standing, 2005, the
// Imperial College Pile method from the MTD design method): in sand the stationary radial
// stress from the cone resistance and the distance above the tip, plus the dilation increment
// from a cone-based shear modulus; in clay (and silt) the Kc rule with an interface friction
// angle taken from the plasticity index. The clay rule serves the Fugro-05 and UWA-05 methods
// unchanged. Stresses in ksf / kPa, all in the unit of the pa given with them; radii and
// displacements in in / mm.

#include "capacity/methods/cone_rules.h"

namespace varno {

// Interface friction angle delta_f (degrees) against the plasticity index (percent), the ICP
// design chart of Jardine et al. (2005): 34 degrees at or below PI 0, 8.5 above PI 80.
double lookup_icp_interface_angle(double plasticity_index_pct);

// The clay rule's unit friction at the segment's two points and what its report lines say.
struct IcpClayFriction {
  UnitFrictionPair friction;
  bool missing_plasticity_index = false;  // PI below 0: computed with delta_f = 34
  bool short_of_eight_radii = false;      // h / R* below 8: computed with h / R* = 8
  bool no_sensitivity = false;            // cu / cu,r undefined: no friction from this rule
};

// ICP-05 clay rule:
//   Kc = (2 - 0.625 log10(cu / cu,r)) YSR^0.42 max(8, h / R*)^-0.2
//   f = 0.8 p' tan(delta_f) Kc at each point, delta_f = lookup_icp_interface_angle(PI).
// `distance_ratio` is h / R* as the segment gives it, negative below the tip. Without a
// positive remolded (or intact) strength the sensitivity has no value: the rule then gives no
// friction and says so. A yield stress ratio of 0 or less gives Kc = 0.
IcpClayFriction compute_icp_clay_friction(double undrained_strength_ksf_kpa,
                                          double remolded_strength_ksf_kpa,
                                          double yield_stress_ratio, double plasticity_index_pct,
                                          double top_effective_stress_ksf_kpa,
                                          double bottom_effective_stress_ksf_kpa,
                                          double distance_ratio);

// The pile as the ICP-05 sand rule sees it, once per pile.
struct IcpSandPile {
  double radius_in_mm = 0.0;                 // R = D / 2
  double equivalent_radius_in_mm = 0.0;      // R*
  double dilation_displacement_in_mm = 0.0;  // Delta r = 0.02 mm (2 Ra, Ra = 10 micrometres)
  double reference_pressure_ksf_kpa = 0.0;   // pa
  bool tension = false;
  bool open_end = false;  // end-section inside diameter above 1e-5
};
IcpSandPile icp_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          bool si);

// Shear modulus G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta = qc / sqrt(pa p'),
// ksf / kPa. The fit's quadratic turns at eta = 0.00125 / (2 x 1.216e-6) = 514 and would reach
// zero near eta = 1044 (shallow depths, where p' is small), so eta is held at its turning
// value: G there keeps its value and never grows without bound. Without cone resistance G = 0.
double icp_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa);

// ICP-05 sand rule for one segment:
//   h / R* = max(8, h / R*), sigma'rc = 0.029 qc (p' / pa)^0.13 (h / R*)^-0.38
//   Delta sigma'rd = 2 G Delta r / R with G at the bottom effective stress
//   sigma'rf = sigma'rc + Delta sigma'rd, in tension (0.8 sigma'rc + Delta sigma'rd), times
//   0.9 for an open end
//   f = sigma'rf tan(phi - 5)
// h in in / mm (cone_distance_above_tip_in_mm). The published rule takes the interface angle
// delta_f from interface shear tests; this rule takes phi - 5 degrees.
UnitFrictionPair icp_sand_friction(const IcpSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg);

}  // namespace varno
