#include "input/cpt_profile_file.h"

#include <string>

#include "common/constants.h"
#include "input/free_format_reader.h"
#include "input/input_ranges.h"

namespace varno {

void read_cpt_profile_file(State& state, InputUnit& unit) {
  InputUnitCloser closer(unit);

  CptProfile& cpt = state.cpt;
  cpt = CptProfile{};
  const std::string_view record = "record 1 (header and point count)";
  int header_value = 0;  // read and not used
  read_free_format(unit, record,
                   {FreeFormatItem::integer("header_value", header_value),
                    FreeFormatItem::integer("cpt_point_count", cpt.cpt_point_count)});
  check_count(unit, record, "cpt_point_count", cpt.cpt_point_count, MAX_CPT_POINTS, "CPT points");
  for (int k = 1; k <= cpt.cpt_point_count; ++k) {
    const std::string point = "CPT point " + std::to_string(k);
    read_free_format(
        unit, point,
        {FreeFormatItem::real("cpt_depth", cpt.cpt_depth(k), input_range::CPT_DEPTH, state.units),
         FreeFormatItem::real("cpt_cone_resistance", cpt.cpt_cone_resistance(k),
                              input_range::CPT_CONE_RESISTANCE, state.units)});
    // The profile is looked up by depth from the top down; a depth above the one before it
    // would make that look-up pick the wrong pair of points.
    if (k > 1)
      check_depth_order(unit, point, "cpt_depth", k, cpt.cpt_depth(k), cpt.cpt_depth(k - 1));
  }
}

}  // namespace varno
