#include "report/stop_messages.h"

#include <cstdint>

namespace varno {

namespace {

const Layout kSoilExtentWarning(
    "(/,/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL',' INFORMATION',/,10X,"
    "'WAS PROVIDED AT THE DEPTH ',F10.2,1X,A3,/,10X,"
    "'PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ',/,10X,"
    "' PILE LENGTH PLUS TWO PILE DIAMETERS')");
const Layout kSoilExtentStop(
    "(/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE THE ','DEEPEST SOIL PROFILE ',F7.2,1X,"
    "A3,/,10X,'IS LESS THAN PILE ','EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ',"
    "F10.2,1X,A3)");
const Layout kSegmentLimit(
    "(/,/,1X,'YOUR NUMBERS OF SEGMENT ',I4,' IS LARGER THAN',/,1X,"
    "'DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ',/,1X,"
    "'SEGMENT OR CONSULT TRELVO, INC. FOR CHANGING THE DEFAULT VALUE')");
const Layout kRefusedHead("(/)");
const Layout kRefusedLine("(10X,A)");

void write_refused_input(OutputUnit& unit, std::string_view lines) {
  write(unit, kRefusedHead);
  std::string_view rest = lines;
  while (true) {
    const std::size_t end = rest.find('\n');
    write(unit, kRefusedLine, {rest.substr(0, end)});
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

void write_soil_extent_warning(OutputUnit& console, double required_depth,
                               std::string_view length_label) {
  write(console, kSoilExtentWarning, {required_depth, length_label});
}

void write_stop_message(RunIo& io, const StopCause& cause, const ReportTexts& texts) {
  const std::string_view label = texts.length_label;
  switch (cause.kind) {
    case StopCause::Kind::SOIL_EXTENT:
      if (cause.console_warning && io.console.is_open()) {
        write_soil_extent_warning(io.console, cause.required_depth, label);
      }
      if (io.report.is_open()) {
        write(io.report, kSoilExtentStop,
              {cause.deepest_soil_depth, label, cause.required_depth, label});
      }
      break;
    case StopCause::Kind::SEGMENT_LIMIT:
      for (OutputUnit* unit : {&io.console, &io.report}) {
        if (unit->is_open()) {
          write(*unit, kSegmentLimit, {static_cast<std::int32_t>(cause.segment_count)});
        }
      }
      break;
    case StopCause::Kind::REFUSED_INPUT:
      for (OutputUnit* unit : {&io.console, &io.report}) {
        if (unit->is_open()) write_refused_input(*unit, cause.lines);
      }
      break;
  }
}

}  // namespace varno
