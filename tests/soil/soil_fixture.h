#pragma once
// A hand-built State and RunIo for the soil-column, grid and friction-angle tests.

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/records.h"
#include "report/output_unit.h"
#include "support/test_support.h"

namespace varno::testing {

// Soil values of one profile point, by column number.
using Columns = std::vector<std::pair<int, double>>;

// Appends a profile point at the given depth with the listed column values (others 0).
inline void add_point(State& s, double depth, const Columns& columns) {
  const int p = ++s.soil.point_count;
  s.soil.point_depth(p) = depth;
  for (const auto& [c, v] : columns) s.soil.soil(p, c) = v;
}

// Appends a layer from top to bottom with the same values at both points.
inline void add_layer(State& s, double top, double bottom, const Columns& columns) {
  add_point(s, top, columns);
  add_point(s, bottom, columns);
}

// An English vertical pile as the soil column sees it after the input echo: embedded length
// `embedded` ft, no stick-up, 12 in outside diameter, increment dz, printing every row.
inline std::unique_ptr<State> english_pile(double embedded, double dz, double deepest) {
  auto s = std::make_unique<State>();
  s->run.unit_system = 1;
  s->run.printing_increment = 1;
  s->run.tension_reduction_factor = 1.0;
  s->pile.pile_length = embedded;
  s->pile.length_increment = dz;
  s->pile.vertical_increment = dz;
  s->pile.outside_diameter = 12.0;
  s->pile.input_outside_diameter = 12.0;
  s->soil.deepest_soil_depth = deepest;
  s->soil.water_table_depth = 99999.0;
  s->texts.length_label = "FT.";
  s->files.input_file_name = "pile.dat";
  return s;
}

inline std::vector<std::string> records_of(const std::string& text) { return split_records(text); }

}  // namespace varno::testing
