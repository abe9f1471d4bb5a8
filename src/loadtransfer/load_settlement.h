#pragma once
// The load-transfer stage of one run: from the load-transfer method's unit side friction and
// tip capacity (handed over into row_unit_friction_clipped and row_tip_capacity) to the
// load-settlement curve of the pile head. Computing only: the report writes the results.

#include <vector>

#include "common/load_transfer_records.h"
#include "common/records.h"

namespace varno {

struct LoadTransferAnalysis {
  TzCurveStore curves;  // the layer and node sets, the stiffness table and the tip curve
  LoadSettlementResults settlement;
};

// In order: the layer curve set, the node curve set, the axial stiffness table, the tip curve
// and the solution for every assumed tip movement.
LoadTransferAnalysis compute_load_settlement(const State& state);

// The assumed tip movements (in / m): the user's list when one was given, else 0.0001 to 2 in
// (divided by 39.37 in per m in SI).
std::vector<double> assumed_tip_movements(const State& state);

// 1e-4 in, the same length in both unit systems.
double movement_tolerance(bool english);

}  // namespace varno
