#pragma once
#include "common/records.h"
#include "input/input_unit.h"

namespace varno {

// Reads the input data file from the open unit 7 to its last record, applies the defaults and
// unit conversions, fills the run options, pile properties, soil profile, load-transfer
// options and project texts, and closes the unit.
void read_input_data_file(State& state, InputUnit& unit);

}  // namespace varno
