#pragma once
// ICP-05 (ICP/MTD): side friction and unit end bearing of driven piles from cone penetration
// data, and the clay rule that Fugro 2004 and UWA share. Stresses in ksf / kPa, all in the unit
// of the pa given with them; radii and displacements in in / mm.

#include <functional>

#include "capacity/cone_side_inputs.h"
#include "capacity/method_interface.h"

namespace varno {

// The unit side friction of every segment (method 7) and the pairs of its soil plug (tip code
// 6), the same pairs: the sand rule below, the clay rule for clay and silt, with its report
// lines.
MethodWarnings compute_icp_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own);

// Interface friction angle delta_f (degrees) against the plasticity index (percent): 34 degrees
// at or below PI 0, 8.5 above PI 80.
double lookup_icp_interface_angle(double plasticity_index_pct);

// The clay rule's unit friction at the segment's two points and what its report lines say.
struct IcpClayFriction {
  UnitFrictionPair friction;
  bool missing_plasticity_index = false;  // PI below 0: computed with delta_f = 34
  bool short_of_eight_radii = false;      // h / R* below 8: computed with h / R* = 8
  bool no_remolded_strength = false;      // cu,r of 0 or less: no friction from this rule
};

// The clay rule:
//   Kc = (2 - 0.625 log10(cu / cu,r)) YSR^0.42 max(8, h / R*)^-0.2
//   f = 0.8 p' tan(delta_f) Kc at each point, delta_f = lookup_icp_interface_angle(PI),
// the bottom p' taken as at least 1e-10. `distance_ratio` is h / R* as the segment gives it,
// negative below the tip. Without a positive remolded strength the sensitivity cu / cu,r is
// unbounded and Kc has no value: the rule gives no friction and says so. An undrained strength
// of 0 or less gives no friction either (the clay has none), and a yield stress ratio of 0 or
// less gives Kc = 0.
IcpClayFriction compute_icp_clay_friction(double undrained_strength_ksf_kpa,
                                          double remolded_strength_ksf_kpa,
                                          double yield_stress_ratio, double plasticity_index_pct,
                                          double top_effective_stress_ksf_kpa,
                                          double bottom_effective_stress_ksf_kpa,
                                          double distance_ratio);

// The clay rule for segment i of the column, its report lines (each naming the segment's top
// depth) appended to `warnings` in the order the rule meets them: the plasticity index, the
// distance above the tip, the remolded strength. Used by ICP/MTD, Fugro 2004 and UWA alike.
UnitFrictionPair icp_clay_segment_friction(const MethodInputs& in, int i, MethodWarnings& warnings);

// The side friction of a method that takes this clay rule (ICP/MTD, Fugro 2004, UWA): for every
// segment its own sand rule, `sand_friction(i)`, or this clay rule for clay and silt, into
// work.segment_friction and the same pairs into own.plug_segment_friction; returns the clay
// rule's report lines.
MethodWarnings side_friction_with_icp_clay(
    const MethodInputs& in, SideFrictionWork& work, MethodResult& own,
    const std::function<UnitFrictionPair(int i)>& sand_friction);

// The pile as the sand rule sees it, once per pile.
struct IcpSandPile {
  double radius_in_mm = 0.0;                 // R = D / 2
  double equivalent_radius_in_mm = 0.0;      // R*
  double dilation_displacement_in_mm = 0.0;  // Delta r = 0.02 mm (2 Ra, Ra = 10 micrometres)
  double reference_pressure_ksf_kpa = 0.0;   // pa
  bool tension = false;
  bool open_end = false;  // end-section inside diameter above 1e-5
};
IcpSandPile icp_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          const UnitFactors& units);

// Shear modulus G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta = qc / sqrt(pa p'),
// ksf / kPa. The fit's quadratic turns at eta = 0.00125 / (2 x 1.216e-6) = 514 and would reach
// zero near eta = 1044 (shallow depths, where p' is small), so eta is held at its turning
// value: G there keeps its value and never grows without bound. Without cone resistance G = 0.
double icp_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa);

// The sand rule for one segment:
//   h / R* = max(8, h / R*), sigma'rc = 0.029 qc (p' / pa)^0.13 (h / R*)^-0.38
//   Delta sigma'rd = 2 G Delta r / R with G at the bottom effective stress
//   sigma'rf = sigma'rc + Delta sigma'rd, in tension (0.8 sigma'rc + Delta sigma'rd), times
//   0.9 for an open end
//   f = sigma'rf tan(phi - 5)
// with h in in / mm (cone_distance_above_tip).
UnitFrictionPair icp_sand_friction(const IcpSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg);

// The cohesionless unit end bearing (tip code 6): q / qc = 1 - 0.5 log10(D / 36 mm) closed-ended,
// half of it open-ended (floors 0.3 and 0.15 above 900 mm; qc itself for an open pile declared
// unplugged).
void icp_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

// The cohesive unit end bearing of tip codes 6, 7 and 8: a multiple of the cone resistance by
// the end condition and the drainage, or 9 cu for an open pile whose plug the program decides.
double icp_clay_end_bearing(const MethodInputs& in, int i);

}  // namespace varno
