#pragma once
// Times whole analyses, as the host calls the engine: names.dat in the working directory,
// the report and the plot data file written beside it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "driver/engine_call.h"

namespace varno_bench {

// A fresh directory for one benchmark's files, on the memory file system /dev/shm where the
// machine has one: the engine truncates its report and plot data file at open, and on a disk
// that truncation alone costs about as much as a small analysis.
inline std::filesystem::path scratch_directory(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path shm = "/dev/shm";
  const fs::path base = fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
  const fs::path dir = base / name;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

// Runs the analysis that `dir`/names.dat describes once per iteration, in `dir`.
inline void time_whole_analysis(benchmark::State& bench, const std::filesystem::path& dir) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  std::ostringstream console;
  for (auto _ : bench) {
    varno::RunIo io;
    console.str("");
    io.console.attach(console, "console");
    const int result = varno::analyse_one_pile(io);
    if (result != 0) bench.SkipWithError("the analysis did not complete");
    benchmark::DoNotOptimize(result);
  }
  std::filesystem::current_path(previous);
}

}  // namespace varno_bench
