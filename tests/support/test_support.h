#pragma once
// Helpers shared by the engine's tests.

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/records.h"
#include "report/output_unit.h"

namespace varno::testing {

struct InputFileBuilder;

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);

// The records of a written text, split at CR LF; text after the last CR LF is returned as a
// record of its own marked "<no CR LF>", so that a missing line end shows in a comparison.
std::vector<std::string> split_records(const std::string& text);

// Report, plot data file and console captured in strings.
struct CapturedIo {
  std::ostringstream report_text;
  std::ostringstream plot_text;
  std::ostringstream console_text;
  RunIo io;
  CapturedIo() {
    io.report.attach(report_text, "report.out");
    io.plot.attach(plot_text, "plot.dat");
    io.console.attach(console_text, "console");
  }
  std::string report() const { return report_text.str(); }
  std::string plot() const { return plot_text.str(); }
  std::string console() const { return console_text.str(); }
  // Runs `step`; a stop that it throws has its message written here as the run would write it
  // (with the texts' length label). True when the step stopped.
  bool stops(const std::function<void()>& step, const ReportTexts& texts = {});
};
void write_file(const std::filesystem::path& path, const std::string& contents);

// One call of the engine with `dir` as the working directory: console and standard error
// captured, the given answers for the console prompts (typed at a terminal unless the test says
// otherwise), and a fixed clock (5 March 2024, 09:07:03).
struct EngineCall {
  std::ostringstream console;
  std::ostringstream errors;
  std::istringstream typed;
  bool typed_at_a_terminal = true;
  explicit EngineCall(const std::string& answers = "") : typed(answers) {}
  int run(const std::filesystem::path& dir, State& state);
};

// The text of a control file names.dat: the version, three heading records, then the names of
// the input data file, the report, the plot data file and the CPT profile file.
std::string control_file(const std::string& input = "pile.dat",
                         const std::string& report = "pile.out",
                         const std::string& plot = "pile.plt", const std::string& cpt = "pile.cpt");

// Calls of the engine on one pile in a directory of their own: the input data file pile.dat and
// the CPT profile file pile.cpt, which names.dat names with the report pile.out and the plot data
// file pile.plt. The state of the last call stays for the test to inspect.
struct PileRun {
  TempDir dir;
  EngineCall call;
  const std::ostringstream& console = call.console;
  const std::ostringstream& errors = call.errors;
  std::unique_ptr<State> state = std::make_unique<State>();

  explicit PileRun(const std::string& answers = "") : call(answers) {}
  // pile.dat, pile.cpt (by default without points) and names.dat.
  void write_input(const std::string& input, const std::string& cpt = "0 0\r\n");
  void write_input(const InputFileBuilder& input, const std::string& cpt = "0 0\r\n");
  // One call on a fresh state; the previous call's state goes first, as the entry point's does,
  // so that the new one is likely made in the memory the old one left.
  int run();
  std::string file(const std::string& name) const { return read_file(dir / name); }
  std::string report() const { return file("pile.out"); }
  std::string plot() const { return file("pile.plt"); }
};

// Runs the current process in `dir` for the lifetime of the object.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& dir);
  ~ScopedWorkingDirectory();

 private:
  std::filesystem::path previous_;
};

}  // namespace varno::testing
