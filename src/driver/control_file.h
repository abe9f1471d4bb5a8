#pragma once
#include "common/records.h"
#include "input/input_unit.h"
#include "report/output_unit.h"

namespace varno {

// Reads names.dat (already open on unit 2): the version text, three skipped records and the
// four file names. A file-name record that is not readable text takes the console fallback,
// which asks for the input, output and plot file names, when the console input is a terminal;
// otherwise it is a fatal input error naming the record. Closes the unit on both paths.
void read_control_file(State& state, InputUnit& unit, RunIo& io);

}  // namespace varno
