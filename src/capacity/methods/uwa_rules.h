#pragma once
// UWA-05 unit side friction of driven piles in sand (Lehane, Schneider and Xu, 2005, the
// University of Western Australia method): the stationary radial stress from the cone
// resistance, the effective area ratio of the pile and the distance above the tip, plus a
// dilation term from a cone-based shear modulus, times the tangent of the interface angle. Clay
// and silt take the ICP-05 clay rule (icp_rules.h). Stresses in ksf / kPa, all in the unit of
// the pa given with them; diameters and displacements in in / mm.

#include "capacity/methods/cone_rules.h"

namespace varno {

// Effective area ratio Are = 1 - IFR (Di / D)^2 with the incremental filling ratio
// IFR = min(1, (Di / 1.5 m)^0.2), Di in metres; 1 for a closed end (Di = 0).
double uwa_effective_area_ratio(double outside_diameter_in_mm, double inside_diameter_in_mm,
                                bool si);

// The pile as the UWA-05 sand rule sees it, once per pile.
struct UwaSandPile {
  double outside_diameter_in_mm = 0.0;       // D
  double effective_area_ratio = 1.0;         // Are
  double dilation_displacement_in_mm = 0.0;  // 4 Delta r, Delta r = 0.02 mm
  double reference_pressure_ksf_kpa = 0.0;   // pa
  bool tension = false;
};
UwaSandPile uwa_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          bool si);

// Shear modulus G = 185 qc qc1N^-0.75, qc1N = (qc / pa) / sqrt(max(1e-7, p' / pa)), ksf / kPa.
// At the ground surface p' / pa is taken as 1e-7 so that G stays finite; without cone
// resistance G = 0, the limit of the formula.
double uwa_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa);

// UWA-05 sand rule for one segment:
//   sigma'rc = 0.03 qc Are^0.3 / sqrt(max(2, h / D))  (one value for both points)
//   Delta sigma'rd = 4 G Delta r / D at each point
//   f = (sigma'rc + Delta sigma'rd) tan(phi - 5), times 0.75 in tension
// h in in / mm (cone_distance_above_tip_in_mm). The published rule takes the interface angle
// delta_f from interface shear tests; this rule takes phi - 5 degrees.
UnitFrictionPair uwa_sand_friction(const UwaSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg);

}  // namespace varno
