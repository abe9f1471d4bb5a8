#pragma once
// Times whole analyses, as the host calls the engine: names.dat in the working directory,
// the report and the plot data file written to disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver/engine_call.h"

namespace varno_bench {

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
