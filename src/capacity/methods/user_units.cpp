// Unit load transfers specified by the user per soil layer (soil columns 13 and 14), reported
// as the GENERAL METHOD: no published method, the user's own unit side friction and unit end
// bearing carried onto the rows of the penetration grid.
//
// The method's routine goes in this file: the cumulative side resistance from the user's unit
// friction times the length increment and the perimeter, with the LRFD friction factors, and
// the end bearing from the user's unit bearing over the tip area, into the method's results
// (method_cumulative_side, method_unit_friction, tip_capacity and unfactored_tip_capacity). The
// driver follows it in tension with the self-weight tip of code 9.
#include "capacity/methods/user_units.h"

#include "capacity/unit_end_bearing.h"

namespace varno {

void user_units_tension_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                                    PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    q.top(i) = 0.0;
    q.bottom(i) = 0.0;
  }
}

}  // namespace varno
