#pragma once
// One design method's computation, as its row of the method table gives it: its side friction
// (its own rule, then the common accumulation in its variant), its tip and the LRFD bearing
// factor on its tip.

#include "capacity/method_table.h"

namespace varno {

// Whether the method runs in this call, by its gate: always, when some segment carries a user
// unit value (State::user_units_gate), or with the CPT option.
bool method_runs(const State& state, const MethodRow& row);

// The method's unit side friction rule, then, unless the method forms its side resistance
// itself, the common accumulation with its row's variant. Returns the report lines it produced.
MethodWarnings compute_side_friction(const MethodRow& row, const MethodInputs& in,
                                     SideFrictionWork& work, MethodResult& own);
MethodWarnings compute_side_friction(State& state, const MethodRow& row);

// Whether the method's tip is computed after its side routine in this loading.
bool tip_follows_side_friction(const MethodRow& row, const RunOptions& run);

// The tip of the method's tip code (State::analysis.tip_method_code set to it).
void compute_method_tip(State& state, const MethodRow& row);

// The LRFD bearing factor on the method's tip: tip_capacity(j) = unfactored_tip_capacity(j)
// times the factor of the segment that begins at row j, for every row.
void apply_lrfd_bearing_factor(State& state, const MethodRow& row);

}  // namespace varno
