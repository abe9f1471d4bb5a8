#pragma once
#include "common/records.h"
#include "input/input_unit.h"

namespace varno {

// Reads the CPT profile (depth and cone resistance pairs) from the open unit 4 and closes it.
void read_cpt_profile_file(State& state, InputUnit& unit);

}  // namespace varno
