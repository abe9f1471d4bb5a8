#pragma once
#include "common/records.h"
#include "input/input_unit.h"

namespace varno {

// Reads the CPT profile (depth and cone resistance pairs, stored as read) from the open unit 4
// and closes it. More than 1000 points or a depth above the one before it is a FatalIoError.
void read_cpt_profile_file(State& state, InputUnit& unit);

}  // namespace varno
