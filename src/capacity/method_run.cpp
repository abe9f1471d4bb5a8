/*
 * Carries out the steps of one design method from its table row, so that no method is named here.
 * Side friction comes from the row's rule and, where the row has a variant, the common
 * accumulation; results land in the method's own entry of the state. The bearing factor needs the
 * unfactored tip values in place, so it follows the tip computation.
 */
#include "capacity/method_run.h"

#include <algorithm>

#include "capacity/side_resistance.h"
#include "capacity/tip_capacity.h"
#include "common/errors.h"

namespace varno {

// The answer covers the gate alone: the row's pass and its built flag are not looked at.
bool method_runs(const State& state, const MethodRow& row) {
  switch (row.gate) {
    case MethodGate::ALWAYS:
      return true;
    case MethodGate::USER_UNITS_GATE:
      return state.user_units_gate;
    case MethodGate::CPT_OPTION:
      return state.run.cpt_option == 1;
  }
  return false;
}

MethodWarnings compute_side_friction(const MethodRow& row, const MethodInputs& in,
                                     SideFrictionWork& work, MethodResult& own) {
  if (row.side_friction == nullptr) {
    throw InternalError("the side friction of a method the engine does not compute");
  }
  // The rule must run first, because it fills the segment friction that the accumulation reads.
  MethodWarnings warnings = row.side_friction(in, work, own);
  if (row.accumulation)
    accumulate_side_resistance(in, work.segment_friction, *row.accumulation, work, own);
  return warnings;
}

MethodWarnings compute_side_friction(State& state, const MethodRow& row) {
  return compute_side_friction(row, method_inputs(state), state.side, state.results.of(row.method));
}

bool tip_follows_side_friction(const MethodRow& row, const RunOptions& run) {
  return row.tip_run == TipRun::ALWAYS || run.loading_type == loading::TENSION;
}

void compute_method_tip(State& state, const MethodRow& row) {
  // The tip routine receives only the state, so the code must be set before the call; it stays set
  // afterwards.
  state.analysis.tip_method_code = row.tip_code;
  compute_tip_capacity(state);
}

void apply_lrfd_bearing_factor(State& state, const MethodRow& row) {
  MethodResult& own = state.results.of(row.method);
  const PileSegments& column = state.seg;
  const int m = tip_row_count(state.pile);
  for (int j = 1; j <= m; ++j) {
    // The segment that begins at the row's depth; the last row of a pile whose tip lies at the
    // bottom of the soil column takes the last segment's.
    const double f = column.seg_lrfd_bearing_factor(std::min(j, column.segment_count));
    // Starting from the unfactored value keeps a repeated call from applying the factor twice.
    // With 40 segments and 41 rows, row 41 takes the factor of segment 40.
    own.tip_capacity(j) = own.unfactored_tip_capacity(j) * f;
  }
}

}  // namespace varno
