#pragma once
// Hand-built soil columns and piles for the tip-capacity tests.

#include <vector>

#include "common/codes.h"
#include "common/constants.h"
#include "common/records.h"
#include "support/test_support.h"

namespace varno::testing {

// pi/4 as the tip and plug areas use it.
inline constexpr double K4 = PI_OVER_4_TIP;

// n segments of vertical height v from the ground surface, tops built by repeated addition as
// the soil column builds them; no user limits, clay, unit LRFD factors.
inline void build_segments(State& s, int n, double v) {
  stack_segments(s.seg, n, v);
  for (int i = 1; i <= n; ++i) {
    s.seg.seg_soil_type(i) = soil_type::CLAY;
    s.seg.seg_max_unit_friction(i) = NO_USER_LIMIT;
    s.seg.seg_max_unit_bearing(i) = NO_USER_LIMIT;
    s.seg.seg_lrfd_friction_factor(i) = 1.0;
    s.seg.seg_lrfd_bearing_factor(i) = 1.0;
  }
}

// Unit end bearing continuous over the column: q_at_nodes[i] is the value at the i-th segment
// boundary from the surface (node 0 the ground surface).
inline void set_unit_end_bearing(State& s, const std::vector<double>& q_at_nodes) {
  for (int i = 1; i <= s.seg.segment_count; ++i) {
    s.tip.point_unit_end_bearing.top(i) = q_at_nodes.at(static_cast<std::size_t>(i - 1));
    s.tip.point_unit_end_bearing.bottom(i) = q_at_nodes.at(static_cast<std::size_t>(i));
  }
}

// Unit end bearing point by point (2i - 1 the top, 2i the bottom of segment i), for a column
// with jumps at layer boundaries.
inline void set_point_unit_end_bearing(State& s, const std::vector<double>& points) {
  for (int p = 1; p <= static_cast<int>(points.size()); ++p) {
    s.tip.point_unit_end_bearing.point(p) = points.at(static_cast<std::size_t>(p - 1));
  }
}

// English steel pipe, vertical, no stick-up, no enhanced end section (the input reader then
// sets the end-section length to the total length less 1e-7 and its inside diameter to the
// pipe's), embedded length L ft, increment 1 ft, n segments of 1 ft, compression.
inline void open_pipe_english(State& s, double od_in, double id_in, double embedded_ft, int n) {
  s.run.unit_system = unit_system::ENGLISH;
  s.run.loading_type = 2;
  s.run.plug_condition = plug_condition::COMPUTED;
  s.run.tip_averaging_option = 0;
  s.run.tip_averaging_diameters = 0.0;
  s.pile.pile_type = pile_type::STEEL_PIPE;
  s.pile.closed_end = pile_end::OPEN;
  s.pile.outside_diameter = od_in;
  s.pile.inside_diameter = id_in;
  s.pile.end_section_inside_diameter = id_in;
  s.pile.pile_length = embedded_ft;
  s.pile.end_section_length = embedded_ft - TOL_1E_7;
  s.pile.length_increment = 1.0;
  s.pile.vertical_increment = 1.0;
  s.soil.water_table_depth = WATER_TABLE_NONE;
  build_segments(s, n, 1.0);
}

}  // namespace varno::testing
