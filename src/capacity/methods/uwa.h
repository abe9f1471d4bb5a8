#pragma once
// UWA-05: side friction and unit end bearing of driven piles in sand from cone penetration data;
// clay takes the ICP/MTD clay rule. Stresses in ksf / kPa, all in the unit of the pa given with
// them; diameters and displacements in in / mm.

#include "capacity/cone_side_inputs.h"
#include "capacity/method_interface.h"

namespace varno {

// The unit side friction of every segment (method 9) and the pairs of its soil plug (tip code
// 8), the same pairs: the sand rule below, the ICP/MTD clay rule for clay and silt, with its
// report lines.
MethodWarnings compute_uwa_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own);

// Effective area ratio Are = 1 - IFR (Di / D)^2 with the incremental filling ratio
// IFR = min(1, (Di / 1.5 m)^0.2), Di in metres; 1 for a closed end (Di = 0).
double uwa_effective_area_ratio(double outside_diameter_in_mm, double inside_diameter_in_mm,
                                const UnitFactors& units);

// The pile as the sand rule sees it, once per pile.
struct UwaSandPile {
  double outside_diameter_in_mm = 0.0;       // D
  double effective_area_ratio = 1.0;         // Are
  double dilation_displacement_in_mm = 0.0;  // 4 Delta r, Delta r = 0.02 mm
  double reference_pressure_ksf_kpa = 0.0;   // pa
  bool tension = false;
};
UwaSandPile uwa_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          const UnitFactors& units);

// Shear modulus G = 185 qc qc1N^-0.75, qc1N = (qc / pa) / sqrt(max(1e-7, p' / pa)), ksf / kPa.
// At the ground surface p' / pa is taken as 1e-7 so that G stays finite; without cone
// resistance G = 0, the limit of the formula.
double uwa_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa);

// The sand rule for one segment:
//   sigma'rc = 0.03 qc Are^0.3 / sqrt(max(2, h / D))  (one value for both points)
//   Delta sigma'rd = 4 G Delta r / D at each point
//   f = (sigma'rc + Delta sigma'rd) tan(phi - 5), times 0.75 in tension
// with h in in / mm (cone_distance_above_tip).
UnitFrictionPair uwa_sand_friction(const UwaSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg);

// The cohesionless unit end bearing (tip code 8): q = qc (0.15 + 0.45 Are), never below
// 0.3 qc closed-ended or plugged and 0.15 qc otherwise.
void uwa_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
