#pragma once
// One whole analysis in-process, as the entry point runs it: names.dat, the input data file and
// the CPT profile file are written into a private directory (on a memory file system when there
// is one), the engine runs there, and the report and the plot data file it wrote are read back.
// The state of the run stays for the caller to inspect.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "driver/engine_call.h"
#include "report/output_unit.h"

namespace varno_fuzz {

namespace fs = std::filesystem;

struct WholeRun {
  int result = 0;
  std::string report;
  std::string plot;
  std::string errors;  // what the run wrote to standard error
};

class WorkDir {
 public:
  WorkDir() {
    const std::string base =
        fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/varno-whole-run-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
      std::perror("varno fuzz: mkdtemp");
      std::abort();
    }
    dir_ = name.data();
    home_ = fs::current_path();
  }
  ~WorkDir() { remove(); }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

  // Removes the directory (before an abort, which runs no destructor).
  void remove() {
    std::error_code ec;
    fs::current_path(home_, ec);
    if (!dir_.empty()) fs::remove_all(dir_, ec);
    dir_.clear();
  }

  // One analysis of the two input files; `state` holds the run's records afterwards.
  WholeRun run(std::string_view dat, std::string_view cpt, varno::State& state) {
    // The engine reads names.dat from the working directory; libFuzzer keeps its own.
    fs::current_path(dir_);
    write_text("in.dat", dat);
    write_text("in.cpt", cpt);
    write_text("names.dat", "1.0\nx\nx\nx\nin.dat\nrun.out\nrun.plt\nin.cpt\n");
    state = varno::State{};
    std::ostringstream console;
    std::ostringstream errors;
    std::istringstream typed;
    varno::RunIo io;
    io.console.attach(console, "console", varno::OutputUnit::OnFailure::Ignore);
    io.console_input = &typed;
    io.error_output = &errors;
    io.clock = [] { return varno::LocalTime{2024, 3, 5, 9, 7, 3}; };
    WholeRun out;
    out.result = varno::analyse_one_pile(state, io);
    out.report = read_text("run.out");
    out.plot = read_text("run.plt");
    out.errors = errors.str();
    fs::current_path(home_);
    return out;
  }

 private:
  static void write_text(const char* name, std::string_view text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  static std::string read_text(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
  fs::path home_;
};

}  // namespace varno_fuzz
