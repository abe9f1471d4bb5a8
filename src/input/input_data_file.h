#pragma once
#include "common/records.h"
#include "input/input_unit.h"

namespace varno {

// Reads the input data file from the open unit 7 to its last record, applies the defaults and
// unit conversions, fills the run options, pile properties, soil profile, load-transfer
// options and project texts, and closes the unit (also when the reading fails). The four
// records start cleared, with the water table at 99999 (none) and a tension reduction factor
// of 1, so no field keeps a value that this file did not give. Bad input (a value that is not
// a number, the end of the file, a count beyond its capacity, a code or increment that the
// analysis cannot use) is a FatalIoError naming the file, the line, the record and the item.
void read_input_data_file(State& state, InputUnit& unit);

}  // namespace varno
