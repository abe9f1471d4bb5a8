#pragma once
// The load-transfer sections of the report and the plot data file. Both take their unit labels
// from the report texts, which the run sets once as soon as the unit system is read.

#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// After the last capacity table: the notes that close the capacity tables, the section
// banner, the layer t-z curves, the tip load-movement curve and the "LOAD VERSUS SETTLEMENT
// CURVE" table in the report; the layer curves, the tip curve, the load distribution of every
// solved tip movement and the load-settlement rows in the plot data file. Reads the curves
// and results of the load-transfer stage from the state (tz, settlement). An assumed tip
// movement whose solution did not converge is left out of the plot count, the distributions
// and the table, and named in a warning line after the table.
void write_load_settlement_section(const State& state, RunIo& io);

// The t-z curves at the verification depths (tz.verification_curves): every depth gets its
// number line in the report; a depth inside the soil range also its ten points in the report
// and the plot data file, one outside it a message.
void write_verification_tz_curves(const State& state, RunIo& io);

}  // namespace varno
