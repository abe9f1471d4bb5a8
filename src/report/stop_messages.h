#pragma once
// The messages of the input checks that stop the analysis, and the console warning of the
// soil-extent check that does not stop it, in their fixed layouts.

#include <string_view>

#include "common/errors.h"
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// The console warning that the last soil profile point lies above the embedded length plus two
// pile diameters (`required_depth`, ft / m); the run goes on.
void write_soil_extent_warning(OutputUnit& console, double required_depth,
                               std::string_view length_label);

// The message of a stop, on the units its check writes: the soil-extent stop in the report (with
// its console warning first when the cause says so), the segment limit on the console and then
// in the report, refused input on the console and in the report (two empty records, then each
// line after 10 blanks). Units that are not open are passed over.
void write_stop_message(RunIo& io, const StopCause& cause, const ReportTexts& texts);

}  // namespace varno
