#include "report/table_selection.h"

namespace varno {

bool method_flag_set(const State& state, int method) {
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

bool user_units_method_runs(const State& state) { return state.user_units_gate; }

bool cone_methods_run(const State& state) { return state.run.cpt_option == 1; }

bool method_built(int method) {
  // FHWA, USACE, Revised Lambda, the user unit load transfers and the four cone-based methods
  // join this list as their computations are added to the engine.
  return method == method::API;
}

bool method_table_selected(const State& state, int method) {
  if (!method_flag_set(state, method)) return false;
  switch (method) {
    case method::USER_UNITS:
      return user_units_method_runs(state);
    case method::NGI:
    case method::ICP:
    case method::FUGRO:
    case method::UWA:
      return cone_methods_run(state);
    default:
      return true;
  }
}

bool method_table_written(const State& state, int method) {
  return method_built(method) && method_table_selected(state, method);
}

int method_count(const State& state) {
  int count = 0;
  for (int m = 1; m <= method::COUNT; ++m) {
    if (method_table_written(state, m)) ++count;
  }
  return count;
}

}  // namespace varno
