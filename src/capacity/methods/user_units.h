#pragma once
// Unit load transfers specified by the user, reported as the GENERAL METHOD: the user gives per
// soil layer a unit side friction and a unit end bearing; the end bearing of a row is the unit
// end bearing of the segment that ends at the row times the tip area, and the side resistance
// sums the unit side friction of each segment over the pile perimeter and the length increment.
//
// Unit values in ksf (English) or kPa (SI), lengths in ft or m, diameters in in or mm, forces
// in kip or kN. In the rules below, per-segment and per-row values are held in order from the
// ground surface: element 0 is segment 1 or row 1.

#include <vector>

#include "capacity/method_interface.h"

namespace varno {

// The method's routine, run in pass 1 when some segment carries a user unit value: the end
// bearing of every row into unfactored_tip_capacity and tip_capacity (the driver applies the
// LRFD bearing factors; in tension the self-weight tip of code 9 replaces it), the cumulative
// side resistance into method_cumulative_side (with the LRFD friction factors with lrfd_option
// 1, without them otherwise), and the user's unit side friction of the segment that begins at
// each row into method_unit_friction.
MethodWarnings compute_user_units_capacity(const MethodInputs& in, SideFrictionWork& work,
                                           MethodResult& own);

// The tip computation of the method's tension pass (tip code 9), whose tip is the pile's self
// weight, has no cohesionless rule: its cohesionless points bear nothing, so that the plugged
// or unplugged choice reads defined values rather than an earlier tip's.
void user_units_tension_end_bearing(const MethodInputs& in, const MethodResult& own,
                                    PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno

namespace varno::user_units {

// The tip area in ft2 (m2): the annulus pi/4 (OD2 - IDe2) of the end section when the plug
// condition is unplugged (2), the full section pi/4 D2 otherwise; a given tip area above 1e-4
// replaces either.
double tip_area(int plug_condition, double outside_diameter_in_or_mm,
                double end_section_inside_diameter_in_or_mm, double given_tip_area_ft2_or_m2,
                const UnitFactors& units);

struct SoilColumn {
  std::vector<double> height_ft_or_m;
  std::vector<double> unit_friction_ksf_or_kpa;
  std::vector<double> unit_bearing_ksf_or_kpa;
};

struct RowInputs {
  int row_count = 0;
  double length_increment_ft_or_m = 0.0;    // dz, along the pile: the increments' length
  double vertical_increment_ft_or_m = 0.0;  // dv: the rows stand at (j - 1) dv
  double perimeter_ft_or_m = 0.0;           // 3.14159 D
  double tip_area_ft2_or_m2 = 0.0;
  std::vector<double> lrfd_friction_factor;  // per row: the segment that begins at the row
};

struct Rows {
  std::vector<double> end_bearing_kip_or_kn;
  std::vector<double> skin_friction_kip_or_kn;           // unfactored
  std::vector<double> factored_skin_friction_kip_or_kn;  // each increment times its LRFD factor
};

// Row 1: the end bearing of segment 1, no side resistance. Row j >= 2 at x = (j - 1) dv: k
// the segment that ends at the row (the first bottom D_k with x - D_k <= 1e-6); the end
// bearing q(k) A, and the side resistance of the row above plus f(k) dz P (times the row's
// LRFD factor in the factored sum).
Rows capacity_rows(const SoilColumn& column, const RowInputs& rows);

}  // namespace varno::user_units
