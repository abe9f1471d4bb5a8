#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// The run sequence of one analysis. A stop of the analysis propagates as AnalysisStopped (its
// message not yet written), a fatal input or output error as FatalIoError; the caller writes
// the stop's message, turns both into RESULT_NOT_PROCEEDED and closes the files.
void run_axial_pile_analysis(State& state, RunIo& io);

}  // namespace varno
