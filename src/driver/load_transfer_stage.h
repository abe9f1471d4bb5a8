#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// Pass 2, after the hand-over of the load-transfer method's unit side friction and tip: the
// load-settlement analysis with its report section and plot records, then, when this call's
// input lists verification depths, the verification t-z curves.
void run_load_transfer_stage(State& state, RunIo& io);

}  // namespace varno
