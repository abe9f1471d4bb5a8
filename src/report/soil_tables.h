#pragma once
// The soil part of the input echo: the profile point by point as the input gave it (two points
// per layer), with the bearing capacity factors that the selected end-bearing methods estimate
// from the friction angle, the strengths, the LRFD factors, the cone data and the z-peak
// values, each with its notes on values that the program assumes or estimates. The tables only
// show the defaults; the soil profile is left as read.

#include <string_view>

#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

void write_soil_tables(const State& state, OutputUnit& report);

// The four-character text of a soil type code. A code other than exactly 1, 2 or 3 is named as
// the computation classes it: sand up to 1, clay above.
std::string_view soil_type_text(double soil_type_code);

}  // namespace varno
