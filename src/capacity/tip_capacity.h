#pragma once
// The tip capacity at every row of the penetration grid for one tip method code: the unit end
// bearing at the points of the soil column, the annulus tip, the soil plug friction inside the
// end section, the annulus tip at the rows (averaged over the tip window when asked), then the
// plugged or unplugged choice with the plug length and the self weight in tension.

#include "capacity/method_interface.h"
#include "capacity/segment_depths.h"
#include "capacity/side_resistance.h"

namespace varno {

struct MethodRow;

// Where a tip takes the unit friction of the soil plug from.
enum class PlugFrictionSource {
  // The pairs that the method's side routine wrote into its results.
  SIDE_ROUTINE_PAIRS,
  // Formed here from the soil: sand K p' tan(phi - 5) under the maximum unit friction, clay and
  // silt alpha cu_r with the API RP-2A adhesion factor.
  FORMED_FROM_THE_SOIL,
};

struct PlugFrictionRule {
  PlugFrictionSource source;
  bool api_friction_limit;          // formed: sand also under the API RP-2A chart's limit
  SegmentValues max_unit_friction;  // formed: the maximum unit friction of sand
};

// Tip capacity of the method whose tip code is state.analysis.tip_method_code, into its
// results (tip_capacity and unfactored_tip_capacity, plug_flag, plug_length).
void compute_tip_capacity(State& state);

// The same steps for a given row, on the unit end bearing already held in tip.point_unit_
// end_bearing.
void compute_tip_capacity_from_unit_end_bearing(const MethodInputs& in, const MethodRow& row,
                                                TipCapacityWork& tip, MethodResult& own);
// The same on a state, for the tip code it holds.
void compute_tip_capacity_from_unit_end_bearing(State& state);

// Last step of the tip computation: the plugged or the unplugged tip, the plug length and the
// self weight in tension, into the method's results. `depths` are the soil column's segments
// as tip_profile::segment_depths sums them.
void select_plugged_or_unplugged_tip(const MethodInputs& in, const MethodRow& row,
                                     const SegmentDepths& depths, TipCapacityWork& tip,
                                     MethodResult& own);

// Number of result rows the tip computation works on: one per length increment along the pile
// from the ground surface to the embedded length, as the penetration grid counts them.
int tip_row_count(const PileProperties& pile);

}  // namespace varno
