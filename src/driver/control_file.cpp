#include "driver/control_file.h"

#include <istream>
#include <optional>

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
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t') return false;
  }
  return true;
}

std::string ask(RunIo& io, const Layout& prompt) {
  write(io.console, prompt);
  std::string answer;
  if (io.console_input == nullptr || !std::getline(*io.console_input, answer)) {
    throw FatalIoError("unit 0 (console): no file name could be read from standard input");
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return fixed_length(answer, FILE_NAME_LENGTH);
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
    std::string name = unit.read_text_record(FILE_NAME_LENGTH, records[k]);
    if (!is_readable_text(name)) {
      fallback = true;
    } else {
      *targets[k] = std::move(name);
    }
  }
  unit.close();

  if (fallback) {
    files.input_file_name = ask(io, kAskInput);
    files.output_file_name = ask(io, kAskOutput);
    files.plot_file_name = ask(io, kAskPlot);
  }
}

}  // namespace varno
