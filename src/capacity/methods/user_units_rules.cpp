/*
 * Turns unit bearing and unit friction per soil layer into capacities per penetration row.
 * capacity_rows does not call tip_area; the area reaches it as a number in RowInputs. It walks the
 * rows downward once, carrying a plain and a factored side sum, while each end bearing depends on
 * its own row's segment alone.
 */
#include "capacity/methods/user_units_rules.h"

#include "capacity/segment_depths.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

namespace varno::user_units {

double tip_area(int plug_condition, double outside_diameter_in_or_mm,
                double end_section_inside_diameter_in_or_mm, double given_tip_area_ft2_or_m2,
                bool si) {
  if (given_tip_area_ft2_or_m2 > TOL_1E_4) return given_tip_area_ft2_or_m2;
  const double od = outside_diameter_in_or_mm;
  if (plug_condition == plug_condition::UNPLUGGED) {
    const double id = end_section_inside_diameter_in_or_mm;
    // With OD 24 in and ID 23 in the annulus is about 0.785 * (576 - 529) / 144 = 0.256 ft2.
    return PI_OVER_4_TIP * (od * od - id * id) /
           (si ? SQUARE_MM_PER_SQUARE_METRE : SQUARE_INCHES_PER_SQUARE_FOOT);
  }
  const double d = od / (si ? MM_PER_METRE : INCHES_PER_FOOT);
  return PI_OVER_4_TIP * d * d;
}

Rows capacity_rows(const SoilColumn& column, const RowInputs& rows) {
  const std::size_t n = column.height_ft_or_m.size();
  if (column.unit_friction_ksf_or_kpa.size() != n || column.unit_bearing_ksf_or_kpa.size() != n) {
    throw InternalError("user-units soil column with arrays of different lengths");
  }
  // A negative row count becomes zero here, since the cast alone would wrap it to a huge size.
  const std::size_t m = rows.row_count > 0 ? static_cast<std::size_t>(rows.row_count) : 0;
  if (rows.lrfd_friction_factor.size() < m) {
    throw InternalError("user-units rows without their LRFD friction factors");
  }
  Rows out;
  // Without segments the vectors stay empty even when rows were asked for.
  if (m == 0 || n == 0) return out;
  out.end_bearing_kip_or_kn.resize(m);
  out.skin_friction_kip_or_kn.resize(m);
  out.factored_skin_friction_kip_or_kn.resize(m);

  const SegmentDepths depths(column.height_ft_or_m);
  const double a = rows.tip_area_ft2_or_m2;
  // Row 1 sets no side resistance: resize has already zeroed both sums.
  out.end_bearing_kip_or_kn[0] = column.unit_bearing_ksf_or_kpa[0] * a;
  for (std::size_t j = 1; j < m; ++j) {
    const double x = static_cast<double>(j) * rows.vertical_increment_ft_or_m;
    // segment_holding counts from 1, the vectors from 0.
    const std::size_t k = static_cast<std::size_t>(depths.segment_holding(x) - 1);
    // Each increment runs one length increment along the pile, whatever the batter.
    const double increment =
        column.unit_friction_ksf_or_kpa[k] * rows.length_increment_ft_or_m * rows.perimeter_ft_or_m;
    out.skin_friction_kip_or_kn[j] = out.skin_friction_kip_or_kn[j - 1] + increment;
    // The factor weights each increment, not the sum, so rows above keep theirs.
    out.factored_skin_friction_kip_or_kn[j] =
        out.factored_skin_friction_kip_or_kn[j - 1] + increment * rows.lrfd_friction_factor[j];
    out.end_bearing_kip_or_kn[j] = column.unit_bearing_ksf_or_kpa[k] * a;
  }
  return out;
}

}  // namespace varno::user_units
