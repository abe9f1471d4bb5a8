#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// The input echo: the console notice, then in the report the "INPUT INFORMATION" section (the
// project texts, the methods and options, the loading, the pile type and its properties, the
// axial-stiffness data and the soil tables) and the "COMPUTATION RESULT" heading under which
// the result tables follow. The lengths and the batter are shown as read, the section area as
// completed (complete_pile_properties runs first). Sets the modulus label; changes nothing else.
void write_input_information(State& state, RunIo& io);

}  // namespace varno
