#pragma once
#include "common/records.h"

namespace varno {

// API RP-2A (2010) unit side friction and side resistance along the pile.
void compute_api_side_friction(State& state);

}  // namespace varno
