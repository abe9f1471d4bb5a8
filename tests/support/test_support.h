#pragma once
// Helpers shared by the engine's tests.

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/records.h"
#include "report/output_unit.h"

namespace varno::testing {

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
// captured, the given answers for the console prompts, and a fixed clock (5 March 2024,
// 09:07:03).
struct EngineCall {
  std::ostringstream console;
  std::ostringstream errors;
  std::istringstream typed;
  explicit EngineCall(const std::string& answers = "") : typed(answers) {}
  int run(const std::filesystem::path& dir, State& state);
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
