#pragma once
#include "common/records.h"

namespace varno {

// Tip capacity at every row of the penetration grid for the current tip method code: the unit
// end bearing at the points of the soil column, then the steps below.
void compute_tip_capacity(State& state);

// The tip computation on the unit end bearing already held in point_unit_end_bearing: the
// annulus tip at the points, the soil plug friction inside the end section, the plug friction
// over the end-section length above every row, the annulus tip at the rows (averaged over the
// tip window when asked), then the plugged or unplugged choice.
void compute_tip_capacity_from_unit_end_bearing(State& state);

// Last step of the tip computation: the plugged or the unplugged tip, the plug length, the
// self weight in tension, and the per-code copies of the results.
void select_plugged_or_unplugged_tip(State& state);

// Number of result rows the tip computation works on: one per length increment along the pile
// from the ground surface to the embedded length, as the penetration grid counts them.
int tip_row_count(const PileProperties& pile);

// A tip method code outside 1..9 is a fault of the caller (InternalError).
void check_tip_method_code(int code);

}  // namespace varno
