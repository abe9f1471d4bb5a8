#pragma once
// Which design methods get a capacity table (and a block of plot rows), read from the method
// table. The run sequence and the plot header's method count both decide through these
// functions, so the count in the header always equals the number of blocks that follow it.

#include "common/records.h"

namespace varno {

// A method flag counts only when it equals 1; any other value (0, 2, -1) deselects it.
// A method number outside 1..9 is never selected.
bool method_flag_set(const State& state, int method);

// The user-units gate: open when some segment 1..segment_count carries a non-zero user unit
// side friction or unit end bearing (exact comparisons with zero). The driver stores the
// result in State::user_units_gate once the segments of the pass are built.
bool evaluate_user_units_gate(const State& state);

// The input asks for the method's table: its flag is exactly 1 and the method runs in this call
// (its gate: the user-units gate, the CPT option for the cone-based methods).
bool method_table_selected(const State& state, int method);

// A capacity table is written for the method: the input asks for it and the engine computes
// the method.
bool method_table_written(const State& state, int method);

// The number of capacity tables, and so of plot capacity blocks, that the run writes.
int method_count(const State& state);

}  // namespace varno
