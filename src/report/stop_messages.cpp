/*
 * Turns a stop cause into fixed-layout text on the run's console and report units. The cause's
 * kind picks the branch, and each unit is tested for being open before it is written, so a closed
 * one is skipped without losing the other's message. Where a number would overflow its fixed
 * field, a second line repeats it in plain text. Refused input arrives as ready text and is only
 * split into lines here.
 */
#include "report/stop_messages.h"

#include <cstdint>
#include <string>

#include "report/report_head.h"
#include "soil/soil_messages.h"

namespace varno {

using soil_detail::fixed_text;
using soil_detail::integer_text;
using soil_detail::shows_asterisks;

namespace {

const Layout kSoilExtentWarning(
    "(/,/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL',' INFORMATION',/,10X,"
    "'WAS PROVIDED AT THE DEPTH ',F10.2,1X,A3,/,10X,"
    "'PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ',/,10X,"
    "' PILE LENGTH PLUS TWO PILE DIAMETERS')");
// The edit descriptors take the values in list order, number then unit label, twice; the width
// F7.2 is tested again below and must change together with that test.
const Layout kSoilExtentStop(
    "(/,/,10X,'COMPUTATION DOES NOT PROCEED BECAUSE THE ','DEEPEST SOIL PROFILE ',F7.2,1X,"
    "A3,/,10X,'IS LESS THAN PILE ','EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ',"
    "F10.2,1X,A3)");
const Layout kSegmentLimit(
    "(/,/,1X,'YOUR NUMBERS OF SEGMENT ',I4,' IS LARGER THAN',/,1X,"
    "'DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ',/,1X,"
    "'SEGMENT OR CONSULT TRELVO, INC. FOR CHANGING THE DEFAULT VALUE')");
// The largest count that the segment-limit message prints in full (an I12 field holds it).
constexpr double kLargestCountInFull = 1.0e9;
const Layout kRefusedHead("(/)");
const Layout kRefusedLine("(10X,A)");
const Layout kSegmentsInFull("(1X,A)");

void write_refused_input(OutputUnit& unit, std::string_view lines) {
  write(unit, kRefusedHead);
  std::string_view rest = lines;
  while (true) {
    // Without a further newline, find gives npos and substr takes the whole remainder. The loop
    // must break before remove_prefix, since npos + 1 wraps to 0 and would repeat the line
    // forever. Text ending in a newline yields one last blank line.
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
        // A depth too large for its field prints as asterisks: then both follow in full.
        if (shows_asterisks("(F7.2)", cause.deepest_soil_depth) ||
            shows_asterisks("(F10.2)", cause.required_depth)) {
          // The label may be blank-padded for its A3 field; inside a running sentence the padding
          // would show as a gap.
          const std::string unit(trim_trailing_blanks(label));
          const std::string text =
              "THE DEEPEST SOIL DEPTH IS " + fixed_text(cause.deepest_soil_depth, 2) + " " + unit +
              " AND THE REQUIRED DEPTH " + fixed_text(cause.required_depth, 2) + " " + unit +
              "; CHANGE THE SOIL DEPTH (INPUT RECORD 9) AND THE SOIL POINTS, OR THE PILE (INPUT "
              "RECORD 5).";
          write(io.report, kRefusedLine, {std::string_view(text)});
        }
      }
      break;
    case StopCause::Kind::SEGMENT_LIMIT: {
      // A count too large for its field prints as asterisks: then it follows in full, or, past
      // what an integer field holds, as the bound that it exceeds.
      const bool beyond = !(cause.segment_count <= kLargestCountInFull);
      // The bound replaces a larger count or a NaN before the cast, because converting a double
      // outside the integer's range is undefined.
      const auto count =
          static_cast<std::int32_t>(beyond ? kLargestCountInFull : cause.segment_count);
      std::string in_full;
      // I4 holds up to 9999, so 10000 segments gives the extra line. A count of 2.0e9 is cast as
      // 1000000000 and reads "MORE THAN 1000000000". Otherwise in_full stays empty, which
      // suppresses the line below.
      if (shows_asterisks("(I4)", count)) {
        in_full = "THE SOIL DEPTH IN LENGTH INCREMENTS GIVES " +
                  std::string(beyond ? "MORE THAN " : "") + integer_text(count) +
                  " SEGMENTS; CHANGE THE LENGTH INCREMENT (INPUT RECORD 7) OR THE SOIL DEPTH "
                  "(INPUT RECORD 9).";
      }
      for (OutputUnit* unit : {&io.console, &io.report}) {
        if (unit->is_open()) {
          write(*unit, kSegmentLimit, {count});
          if (!in_full.empty()) write(*unit, kSegmentsInFull, {std::string_view(in_full)});
        }
      }
      break;
    }
    case StopCause::Kind::REFUSED_INPUT:
      for (OutputUnit* unit : {&io.console, &io.report}) {
        if (unit->is_open()) write_refused_input(*unit, cause.lines);
      }
      break;
  }
}

}  // namespace varno
