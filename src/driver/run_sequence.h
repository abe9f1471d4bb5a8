#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// The run sequence of one analysis. Writes 1 into result_code at a stop and leaves it
// unchanged otherwise. Fatal input and output errors propagate as FatalIoError.
void run_axial_pile_analysis(State& state, RunIo& io, int& result_code);

}  // namespace varno
