#pragma once
#include "common/records.h"

namespace varno {

// Tip capacity at every row of the penetration grid for the current tip method code.
void compute_tip_capacity(State& state);
// Last step of the tip computation: the plugged or the unplugged tip, the plug length, the
// self weight in tension.
void select_plugged_or_unplugged_tip(State& state);

}  // namespace varno
