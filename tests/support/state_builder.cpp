/*
 * Fills one heap-held State step by step and hands out copies of it. The constructor sets the
 * defaults, the chained calls write into that State and return the builder, and build() copies it
 * before deriving the unit factors and labels. Order matters where a call reads what earlier ones
 * wrote: each_segment and stress_gradient need segments, grid needs the length increment, and
 * api_column_defaults needs the unit system. The free functions append to the soil profile of any
 * State, so a test can also use them after build().
 */
#include "support/state_builder.h"

#include <memory>

#include "capacity/methods/api_rp2a.h"
#include "report/unit_labels.h"

namespace varno::testing {

StateBuilder::StateBuilder() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.run.unit_system = unit_system::ENGLISH;
  s.run.loading_type = 2;
  s.run.tension_reduction_factor = 1.0;
  s.run.plug_condition = plug_condition::COMPUTED;
  s.run.printing_increment = 1;
  s.pile.pile_type = pile_type::STEEL_PIPE;
  s.pile.closed_end = pile_end::OPEN;
  s.soil.water_table_depth = WATER_TABLE_NONE;
  s.texts.blank_mark = " ";
  s.texts.star_mark = "*";
  s.files.input_file_name = "pile.dat";
  s.analysis.pass_number = 1;
}

StateBuilder& StateBuilder::si() {
  state_->run.unit_system = unit_system::SI;
  return *this;
}

StateBuilder& StateBuilder::tension(double reduction_factor) {
  state_->run.loading_type = loading::TENSION;
  state_->run.tension_reduction_factor = reduction_factor;
  return *this;
}

StateBuilder& StateBuilder::pipe(double outside, double inside) {
  PileProperties& pile = state_->pile;
  pile.input_outside_diameter = outside;
  pile.outside_diameter = outside;
  pile.inside_diameter = inside;
  pile.end_section_inside_diameter = inside;
  return *this;
}

StateBuilder& StateBuilder::closed_end() {
  state_->pile.closed_end = pile_end::CLOSED;
  return *this;
}

StateBuilder& StateBuilder::embedded(double length) {
  state_->pile.pile_length = length;
  state_->pile.end_section_length = length - TOL_1E_7;
  return *this;
}

StateBuilder& StateBuilder::increment(double along) { return increment(along, along); }

StateBuilder& StateBuilder::increment(double along, double vertical) {
  state_->pile.length_increment = along;
  state_->pile.vertical_increment = vertical;
  return *this;
}

StateBuilder& StateBuilder::segments(int n, double height) {
  PileSegments& seg = state_->seg;
  seg.segment_count = n;
  // Only the first top is set outright; each later one is copied from the bottom above it, so
  // neighbours meet at exactly the same value. With n = 3 and height 5 the tops are 0, 5, 10 and
  // the bottoms 5, 10, 15.
  seg.seg_top_depth(1) = 0.0;
  for (int i = 1; i <= n; ++i) {
    seg.seg_bottom_depth(i) = seg.seg_top_depth(i) + height;
    // For i = n this also writes the top of slot n + 1, which must therefore exist although
    // segment_count stays n.
    seg.seg_top_depth(i + 1) = seg.seg_bottom_depth(i);
    seg.seg_height(i) = height;
    seg.seg_soil_type(i) = soil_type::CLAY;
    seg.seg_max_unit_friction(i) = NO_USER_LIMIT;
    seg.seg_max_unit_bearing(i) = NO_USER_LIMIT;
    seg.seg_api_max_unit_friction(i) = NO_USER_LIMIT;
    seg.seg_lrfd_friction_factor(i) = 1.0;
    seg.seg_lrfd_bearing_factor(i) = 1.0;
  }
  return *this;
}

StateBuilder& StateBuilder::each_segment(const std::function<void(PileSegments&, int)>& set) {
  for (int i = 1; i <= state_->seg.segment_count; ++i) set(state_->seg, i);
  return *this;
}

// Depths are read at the time of the call, so segments added later get no stress. With 0.05 per
// unit length and segments 10 high, the first runs from 0 to 0.5 and the second from 0.5 to 1.0.
StateBuilder& StateBuilder::stress_gradient(double per_length) {
  return each_segment([per_length](PileSegments& seg, int i) {
    const double top = per_length * seg.seg_top_depth(i);
    const double bottom = per_length * seg.seg_bottom_depth(i);
    seg.seg_effective_stress.top(i) = top;
    seg.seg_effective_stress.bottom(i) = bottom;
    seg.seg_critical_effective_stress.top(i) = top;
    seg.seg_critical_effective_stress.bottom(i) = bottom;
  });
}

StateBuilder& StateBuilder::api_column_defaults() {
  // The factors are made here because build() fills in the units only on its copy; a later si()
  // would leave these defaults in English units.
  complete_api_column_defaults(state_->seg, make_unit_factors(state_->run.unit_system));
  return *this;
}

void add_profile_point(State& state, double depth, const Columns& columns) {
  SoilProfile& soil = state.soil;
  // Rows count from 1: a count of 0 becomes 1 before it is used as the index. Points stay in call
  // order, as nothing sorts them by depth.
  const int p = ++soil.point_count;
  soil.point_depth(p) = depth;
  for (const auto& [c, v] : columns) soil.soil(p, c) = v;
}

// Two layers that touch leave two points at the shared depth, so values can jump there: 0 to 10
// and 10 to 30 give depths 0, 10, 10, 30.
void add_profile_layer(State& state, double top, double bottom, const Columns& columns) {
  add_profile_point(state, top, columns);
  add_profile_point(state, bottom, columns);
}

StateBuilder& StateBuilder::profile_point(double depth, const Columns& columns) {
  add_profile_point(*state_, depth, columns);
  return *this;
}

StateBuilder& StateBuilder::profile_layer(double top, double bottom, const Columns& columns) {
  add_profile_layer(*state_, top, bottom, columns);
  return *this;
}

StateBuilder& StateBuilder::deepest_soil_depth(double depth) {
  state_->soil.deepest_soil_depth = depth;
  return *this;
}

StateBuilder& StateBuilder::grid(int rows, int printing_increment) {
  State& s = *state_;
  s.run.printing_increment = printing_increment;
  s.grid.row_count = rows;
  for (int j = 1; j <= rows; ++j) {
    const double x = (j - 1) * s.pile.length_increment;
    s.grid.row_depth(j) = x;
    s.grid.depth_position(j) = x;
    s.grid.plot_position(j) = x;
  }
  return *this;
}

StateBuilder& StateBuilder::tip_code(int code) {
  state_->analysis.tip_method_code = code;
  return *this;
}

StateBuilder& StateBuilder::with(const std::function<void(State&)>& change) {
  change(*state_);
  return *this;
}

std::unique_ptr<State> StateBuilder::build() const {
  auto s = std::make_unique<State>(*state_);
  // Factors come before labels, since the labels are chosen from them.
  s->units = make_unit_factors(s->run.unit_system);
  set_unit_labels(s->texts, s->units);
  return s;
}

}  // namespace varno::testing
