#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// The input echo: the console notice, the completions of the stored inputs that every later
// step reads (computed section area, embedded length, batter in radians), and the
// "COMPUTATION RESULT" heading under which the result tables follow.
void write_input_information(State& state, RunIo& io);

}  // namespace varno
