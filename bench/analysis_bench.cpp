// Speed of a whole analysis of the shipped English example, and of the input reader alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "driver/engine_call.h"
#include "input/input_data_file.h"
#include "input/input_unit.h"
#include "whole_analysis.h"

namespace {

namespace fs = std::filesystem;

// This path goes into names.dat, and the analysis runs with the scratch directory as its working
// directory, so a relative path would be looked up there.
const std::string kExampleInput = std::string(VARNO_EXAMPLES_DIR) + "/pipe_pile_english.dat";
const std::string kExampleCpt = std::string(VARNO_EXAMPLES_DIR) + "/pipe_pile_english.cpt";

// Returns an empty string, with no error, when the file cannot be opened.
std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_WholeAnalysisOfTheEnglishExample(benchmark::State& bench) {
  const fs::path dir = varno_bench::scratch_directory("varno-bench");
  {
    // The inner block closes the stream, so names.dat is flushed to disk before the analysis reads
    // it.
    std::ofstream names(dir / "names.dat", std::ios::binary);
    names << "bench\r\n-\r\n-\r\n-\r\n"
          << kExampleInput << "\r\n"
          << (dir / "bench.out").string() << "\r\n"
          << (dir / "bench.plt").string() << "\r\n"
          << kExampleCpt << "\r\n";
  }
  varno_bench::time_whole_analysis(bench, dir);
  fs::remove_all(dir);
}
BENCHMARK(BM_WholeAnalysisOfTheEnglishExample)->Unit(benchmark::kMillisecond);

void BM_InputReaderAlone(benchmark::State& bench) {
  // Read once before the loop, which keeps disk access out of the timing.
  const std::string text = read_text(kExampleInput);
  for (auto _ : bench) {
    // A new State each iteration keeps one reading's values from reaching the next; its allocation
    // and initialisation therefore count in the measured time.
    auto state = std::make_unique<varno::State>();
    state->soil.water_table_depth = 99999.0;
    state->run.tension_reduction_factor = 1.0;
    varno::InputUnit unit(7, "input data file");
    unit.open_text(text, kExampleInput);
    varno::read_input_data_file(*state, unit);
    benchmark::DoNotOptimize(state->soil.point_count);
  }
}
BENCHMARK(BM_InputReaderAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
