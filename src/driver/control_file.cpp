#include "driver/control_file.h"

#include <istream>
#include <optional>
#include <streambuf>
#include <string>

#include "common/errors.h"
#include "report/report_head.h"

namespace varno {

namespace {

const Layout kAskInput("(/,/,7X,'ENTER A FILE NAME FOR YOUR INPUT FILE.',/,' ENTER >')");
const Layout kAskOutput("(/,/,7X,'ENTER A FILE NAME FOR YOUR OUTPUT FILE.',/,' ENTER >')");
const Layout kAskPlot("(/,/,7X,'ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.',/,' ENTER >')");

// A file name record that holds control characters is not a file name: a damaged control file
// rather than a name to open.
bool is_readable_text(std::string_view text) {
  for (char c : text) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would count
    // as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t') return false;
  }
  return true;
}

// A name longer than its field is refused: cut to fit, it would name another file.
std::string too_long(std::string_view name) {
  return "the name is " + std::to_string(name.size()) + " characters long; the field holds " +
         std::to_string(FILE_NAME_LENGTH) + " characters, and the name cut to fit would be " +
         "another file";
}

// One answer typed at the console, read no further than a line may be long.
std::optional<std::string> read_answer(std::istream& in) {
  std::string answer;
  // The true argument keeps leading blanks and empty lines, which the sentry would otherwise skip.
  std::istream::sentry ready(in, true);
  if (!ready) return std::nullopt;
  std::streambuf& buffer = *in.rdbuf();
  bool any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') return answer;
    if (answer.size() > MAX_INPUT_LINE_LENGTH) {
      throw FatalIoError("unit 0 (console): the answer is longer than " +
                         std::to_string(MAX_INPUT_LINE_LENGTH) + " characters");
    }
    answer.push_back(static_cast<char>(c));
  }
  // Reading straight from the buffer leaves the stream state untouched, so the end is recorded
  // here. A last line without a newline still counts as an answer; no characters at all gives
  // nothing.
  in.setstate(std::ios::eofbit);
  if (!any) return std::nullopt;
  return answer;
}

std::string ask(RunIo& io, const Layout& prompt, std::string_view what) {
  write(io.console, prompt);
  std::optional<std::string> answer;
  if (io.console_input != nullptr) answer = read_answer(*io.console_input);
  if (!answer) {
    throw FatalIoError("unit 0 (console): no file name could be read from standard input");
  }
  // An answer ended by CR LF still carries the CR, which must go before the length is measured.
  if (!answer->empty() && answer->back() == '\r') answer->pop_back();
  const std::string_view name = trim_trailing_blanks(*answer);
  if (name.size() > static_cast<std::size_t>(FILE_NAME_LENGTH)) {
    throw FatalIoError("unit 0 (console), " + std::string(what) + ": " + too_long(name));
  }
  return fixed_length(*answer, FILE_NAME_LENGTH);
}

// A file-name record of the control file, or nothing when it is not text (the console
// fallback then asks for the names).
std::optional<std::string> read_name_record(InputUnit& unit, std::string_view record) {
  const auto line = unit.next_line();
  if (!line) unit.fail_at_end(record, "the file ends before this record");
  // Tested before the length, so an overlong record with control characters leads to the prompts,
  // not to an error.
  if (!is_readable_text(*line)) return std::nullopt;
  const std::string_view name = trim_trailing_blanks(*line);
  if (name.size() > static_cast<std::size_t>(FILE_NAME_LENGTH)) unit.fail(record, too_long(name));
  return fixed_length(*line, FILE_NAME_LENGTH);
}

}  // namespace

void read_control_file(State& state, InputUnit& unit, RunIo& io) {
  FileNames& files = state.files;
  files.version_text = unit.read_text_record(VERSION_TEXT_LENGTH, "record 1 (version text)");
  if (!is_readable_text(files.version_text)) {
    unit.fail("record 1 (version text)", "the version text holds control characters");
  }
  for (int record = 2; record <= 4; ++record) {
    unit.read_text_record(0, "record " + std::to_string(record) + " (header)");
  }

  std::string* const targets[] = {&files.input_file_name, &files.output_file_name,
                                  &files.plot_file_name, &files.cpt_file_name};
  const char* const records[] = {"record 5 (input data file name)", "record 6 (output file name)",
                                 "record 7 (plot data file name)",
                                 "record 8 (CPT profile file name)"};
  bool fallback = false;
  for (int k = 0; k < 4 && !fallback; ++k) {
    std::optional<std::string> name = read_name_record(unit, records[k]);
    if (!name) {
      // Names are taken from the console only from a person: a standard input that is a pipe
      // or a file holds other lines, which would name the report and the plot data file.
      if (!io.console_input_is_terminal) {
        unit.fail(records[k],
                  "the record holds control characters, so it is no file name; the file names "
                  "are asked for on the console only when standard input is a terminal, and it "
                  "is not. Nothing was written.");
      }
      fallback = true;
    } else {
      *targets[k] = std::move(*name);
    }
  }
  unit.close();

  files.names_typed_at_console = fallback;
  if (fallback) {
    files.input_file_name = ask(io, kAskInput, "input data file name");
    files.output_file_name = ask(io, kAskOutput, "output file name");
    files.plot_file_name = ask(io, kAskPlot, "plot data file name");
  }
}

}  // namespace varno
