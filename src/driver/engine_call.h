#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// One complete analysis from a fresh state: the run sequence, with every fatal input or output
// error and every fault caught, reported (standard error and, when it is open, the report) and
// turned into RESULT_NOT_PROCEEDED. The files are closed on every path.
int analyse_one_pile(RunIo& io);

// The same on a given state (tests inspect it afterwards).
int analyse_one_pile(State& state, RunIo& io);

}  // namespace varno
