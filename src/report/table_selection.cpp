/*
 * Narrows a method number in stages: its flag, then the gate of its table row, then whether that
 * row is built. The method count walks the whole table through the last stage. The user-units gate
 * reads the segments, so these must be built first.
 */
#include "report/table_selection.h"

#include "capacity/method_run.h"
#include "capacity/method_table.h"

namespace varno {

bool method_flag_set(const State& state, int method) {
  // Tested first so that the flag lookup gets only 1..COUNT.
  if (method < 1 || method > method::COUNT) return false;
  return state.run.method_selected(method) == 1;
}

bool evaluate_user_units_gate(const State& state) {
  for (int i = 1; i <= state.seg.segment_count; ++i) {
    if (state.seg.seg_user_unit_friction(i) != 0.0 || state.seg.seg_user_unit_bearing(i) != 0.0) {
      return true;
    }
  }
  return false;
}

bool method_table_selected(const State& state, int method) {
  const MethodRow* row = find_method_row(method);
  return row != nullptr && method_flag_set(state, method) && method_runs(state, *row);
}

bool method_table_written(const State& state, int method) {
  const MethodRow* row = find_method_row(method);
  return row != nullptr && row->built && method_table_selected(state, method);
}

int method_count(const State& state) {
  int count = 0;
  for (const MethodRow& row : METHOD_TABLE) {
    if (method_table_written(state, row.method)) ++count;
  }
  return count;
}

}  // namespace varno
