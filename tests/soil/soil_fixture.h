#pragma once
// The pile of the soil-column, grid and friction-angle tests, built through the state builder.

#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "support/state_builder.h"
#include "support/test_support.h"

namespace varno::testing {

inline void add_point(State& s, double depth, const Columns& columns) {
  add_profile_point(s, depth, columns);
}
inline void add_layer(State& s, double top, double bottom, const Columns& columns) {
  add_profile_layer(s, top, bottom, columns);
}

// A vertical pile as the soil column sees it after the input echo: embedded length `embedded`
// (ft, or m in SI), no stick-up, a 12-in (or 12-mm in SI, as the numbers stand) outside
// diameter, increment dz, every row printed, the soil profile `deepest` deep, no layers yet.
inline std::unique_ptr<State> english_pile(double embedded, double dz, double deepest,
                                           bool si = false) {
  StateBuilder b;
  if (si) b.si();
  return b.pipe(12.0, 0.0).embedded(embedded).increment(dz).deepest_soil_depth(deepest).build();
}

inline std::vector<std::string> records_of(const std::string& text) { return split_records(text); }

}  // namespace varno::testing
