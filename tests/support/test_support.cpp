/*
 * Gives tests throwaway directories, byte-exact file access and a way to run the engine in-process
 * on files they write. A pile run writes its input files into its own temporary directory, then
 * calls the engine with that directory as the working directory, so the relative names in
 * names.dat resolve there. The working directory belongs to the whole process, so such runs must
 * not overlap in threads.
 */
#include "support/test_support.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "common/errors.h"
#include "driver/engine_call.h"
#include "input/input_file_builder.h"
#include "report/stop_messages.h"

namespace varno::testing {

TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = std::filesystem::temp_directory_path() /
                     ("varno-test-" + std::to_string(rd()) + std::to_string(attempt));
    // False means the name already exists, so another is tried; the destructor therefore removes
    // only a directory made here.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << contents;
}

std::vector<std::string> split_records(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // "a\r\nb" gives "a" and "b<no CR LF>"; "a\r\n" gives just "a", and an empty text gives no
  // records.
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

bool CapturedIo::stops(const std::function<void()>& step, const ReportTexts& texts) {
  try {
    step();
  } catch (const AnalysisStopped& stop) {
    write_stop_message(io, stop.cause(), texts);
    return true;
  }
  return false;
}

int EngineCall::run(const std::filesystem::path& dir, State& state) {
  ScopedWorkingDirectory cwd(dir);
  // Made anew for each call, while the captured streams persist: output accumulates and typed
  // answers continue where the last call stopped reading.
  RunIo io;
  io.console.attach(console, "console");
  io.console_input = &typed;
  io.console_input_is_terminal = typed_at_a_terminal;
  io.error_output = &errors;
  io.clock = [] { return LocalTime{2024, 3, 5, 9, 7, 3}; };
  return analyse_one_pile(state, io);
}

std::string control_file(const std::string& input, const std::string& report,
                         const std::string& plot, const std::string& cpt) {
  return "1.0\r\nh\r\nh\r\nh\r\n" + input + "\r\n" + report + "\r\n" + plot + "\r\n" + cpt + "\r\n";
}

void PileRun::write_input(const std::string& input, const std::string& cpt) {
  write_file(dir / "pile.dat", input);
  write_file(dir / "pile.cpt", cpt);
  write_file(dir / "names.dat", control_file());
}

void PileRun::write_input(const InputFileBuilder& input, const std::string& cpt) {
  write_input(input.text("\r\n"), cpt);
}

int PileRun::run() {
  // Assignment alone would build the new state while the old one still held its memory.
  state.reset();
  state = std::make_unique<State>();
  return call.run(dir.path(), *state);
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& dir)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
}

}  // namespace varno::testing
