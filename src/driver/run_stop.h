#pragma once
#include <string_view>

#include "report/output_unit.h"

namespace varno {

// Stops the run for input that the analysis cannot use: the message goes to the console and
// into the report (each line after 10 blanks, after two empty records), and the run ends with
// RESULT_NOT_PROCEEDED and nothing in the plot data file. Lines are separated by '\n'.
[[noreturn]] void stop_run(RunIo& io, std::string_view message);

}  // namespace varno
