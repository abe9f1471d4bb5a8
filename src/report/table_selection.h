#pragma once
// Which design methods run and which of them get a capacity table (and a block of plot rows).
// The run sequence and the plot header's method count both decide through these functions, so
// the count in the header always equals the number of blocks that follow it.

#include "common/records.h"

namespace varno {

// A method flag counts only when it equals 1; any other value (0, 2, -1) deselects it.
// A method number outside 1..9 is never selected.
bool method_flag_set(const State& state, int method);

// The user-units gate: open when some segment 1..segment_count carries a non-zero user unit
// side friction or unit end bearing (exact comparisons with zero). The driver stores the
// result in State::user_units_gate once the segments of the pass are built.
bool evaluate_user_units_gate(const State& state);

// The user-units ("GENERAL METHOD") capacity is computed in this call: the gate is open.
bool user_units_method_runs(const State& state);

// The four cone-based methods (NGI, ICP/MTD, Fugro 2004, UWA) are computed: the CPT option
// is on (the CPT flag is 1 and at least one of their flags is set, decided on input).
bool cone_methods_run(const State& state);

// The engine computes this design method. A method that it does not compute gets no table,
// however it is selected.
bool method_built(int method);

// The input asks for the method's table: its flag is exactly 1, and for the user-units method
// the gate is open, for the cone-based methods the CPT option is on.
bool method_table_selected(const State& state, int method);

// A capacity table is written for the method: the input asks for it and the engine computes
// the method.
bool method_table_written(const State& state, int method);

// The number of capacity tables, and so of plot capacity blocks, that the run writes.
int method_count(const State& state);

}  // namespace varno
