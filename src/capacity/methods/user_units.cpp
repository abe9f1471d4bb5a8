// Unit load transfers specified by the user per soil layer (soil columns 13 and 14), reported
// as the GENERAL METHOD: no published method, the user's own unit side friction and unit end
// bearing carried onto the rows of the penetration grid.
#include "capacity/methods/user_units.h"

#include "capacity/segment_depths.h"
#include "capacity/side_resistance.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

namespace varno {

// Copies the user's per-segment friction and bearing into plain vectors, has capacity_rows turn
// them into forces per row, and stores those in the one-based rows of own. Side resistance leaves
// here already accumulated, with the LRFD factors in it when that option is on, so the shared work
// area is not touched. The tension function is separate: it only overwrites the unit end bearing
// of cohesionless segments.
MethodWarnings compute_user_units_capacity(const MethodInputs& in, SideFrictionWork& /*work*/,
                                           MethodResult& own) {
  const PileSegments& column = in.column;
  const PileProperties& pile = in.pile;
  const int m = in.row_count;

  user_units::SoilColumn soil;
  for (int i = 1; i <= column.segment_count; ++i) {
    soil.height_ft_or_m.push_back(column.seg_height(i));
    soil.unit_friction_ksf_or_kpa.push_back(column.seg_user_unit_friction(i));
    soil.unit_bearing_ksf_or_kpa.push_back(column.seg_user_unit_bearing(i));
  }
  user_units::RowInputs rows{
      .row_count = m,
      .length_increment_ft_or_m = pile.length_increment,
      .vertical_increment_ft_or_m = pile.vertical_increment,
      .perimeter_ft_or_m = PI_PERIMETER * (pile.outside_diameter / in.units.diameter_per_length),
      .tip_area_ft2_or_m2 =
          user_units::tip_area(in.run.plug_condition, pile.outside_diameter,
                               pile.end_section_inside_diameter, pile.tip_area, in.units),
      .lrfd_friction_factor = {}};
  // Appending in row order puts the factor of row j at element j - 1, which is how capacity_rows
  // reads it.
  for (int j = 1; j <= m; ++j) {
    rows.lrfd_friction_factor.push_back(column.seg_lrfd_friction_factor(segment_of_row(column, j)));
  }
  const user_units::Rows r = user_units::capacity_rows(soil, rows);
  // capacity_rows returns empty vectors when there are no segments; stopping here keeps the copy
  // loop from reading past their end.
  if (r.end_bearing_kip_or_kn.size() != static_cast<std::size_t>(m)) {
    throw InternalError("user-units rows without a soil column");
  }

  const bool reduced = in.run.lrfd_option == lrfd_option::REDUCED;
  for (int j = 1; j <= m; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    // Both tip values receive the same number; the LRFD option below switches only the side
    // resistance.
    own.unfactored_tip_capacity(j) = r.end_bearing_kip_or_kn[k];
    own.tip_capacity(j) = r.end_bearing_kip_or_kn[k];
    own.method_cumulative_side(j) =
        reduced ? r.factored_skin_friction_kip_or_kn[k] : r.skin_friction_kip_or_kn[k];
    // The plot rows and the load-transfer stage take the unit friction of the segment that
    // begins at the row.
    own.method_unit_friction(j) = column.seg_user_unit_friction(segment_of_row(column, j));
  }
  return {};
}

void user_units_tension_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                                    PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  for (int i = 1; i <= column.segment_count; ++i) {
    // Skipped segments keep whatever q already held, so only the cohesionless ones lose their end
    // bearing.
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    q.top(i) = 0.0;
    q.bottom(i) = 0.0;
  }
}

}  // namespace varno

namespace varno::user_units {

double tip_area(int plug_condition, double outside_diameter_in_or_mm,
                double end_section_inside_diameter_in_or_mm, double given_tip_area_ft2_or_m2,
                const UnitFactors& units) {
  // A given area wins over the plug condition; zero or a tiny value falls through to the computed
  // area.
  if (given_tip_area_ft2_or_m2 > TOL_1E_4) return given_tip_area_ft2_or_m2;
  const double od = outside_diameter_in_or_mm;
  if (plug_condition == plug_condition::UNPLUGGED) {
    const double id = end_section_inside_diameter_in_or_mm;
    // Steel ring only: OD 24 in and ID 23 in give about 0.785 x (576 - 529) = 36.9 in2, or 0.256
    // ft2 after dividing by 144.
    return PI_OVER_4_TIP * (od * od - id * id) / units.diameter_squared_per_area;
  }
  const double d = od / units.diameter_per_length;
  return PI_OVER_4_TIP * d * d;
}

Rows capacity_rows(const SoilColumn& column, const RowInputs& rows) {
  const std::size_t n = column.height_ft_or_m.size();
  if (column.unit_friction_ksf_or_kpa.size() != n || column.unit_bearing_ksf_or_kpa.size() != n) {
    throw InternalError("user-units soil column with arrays of different lengths");
  }
  // A negative count becomes zero rows, since casting it directly would give a huge size.
  const std::size_t m = rows.row_count > 0 ? static_cast<std::size_t>(rows.row_count) : 0;
  if (rows.lrfd_friction_factor.size() < m) {
    throw InternalError("user-units rows without their LRFD friction factors");
  }
  Rows out;
  if (m == 0 || n == 0) return out;
  // The resize fills with zeros, so row 1 starts both friction sums at 0 and its LRFD factor is
  // never read.
  out.end_bearing_kip_or_kn.resize(m);
  out.skin_friction_kip_or_kn.resize(m);
  out.factored_skin_friction_kip_or_kn.resize(m);

  const SegmentDepths depths(column.height_ft_or_m);
  const double a = rows.tip_area_ft2_or_m2;
  out.end_bearing_kip_or_kn[0] = column.unit_bearing_ksf_or_kpa[0] * a;
  for (std::size_t j = 1; j < m; ++j) {
    // Row 1 is at depth 0, so index j is also the number of vertical increments down to the row.
    const double x = static_cast<double>(j) * rows.vertical_increment_ft_or_m;
    // segment_holding counts segments from 1, the vectors from 0.
    const std::size_t k = static_cast<std::size_t>(depths.segment_holding(x) - 1);
    // Each increment runs one length increment along the pile, whatever the batter.
    const double increment =
        column.unit_friction_ksf_or_kpa[k] * rows.length_increment_ft_or_m * rows.perimeter_ft_or_m;
    out.skin_friction_kip_or_kn[j] = out.skin_friction_kip_or_kn[j - 1] + increment;
    // The factor weights each increment, not the running total: increments of 10 and 10 with
    // factors 0.5 and 0.8 give 5, then 13, not 16.
    out.factored_skin_friction_kip_or_kn[j] =
        out.factored_skin_friction_kip_or_kn[j - 1] + increment * rows.lrfd_friction_factor[j];
    out.end_bearing_kip_or_kn[j] = column.unit_bearing_ksf_or_kpa[k] * a;
  }
  return out;
}

}  // namespace varno::user_units
