// How the cost of an analysis grows with the length of the pile in segments: one pile in one
// soil, computed at length increments of 2, 1, 0.4 and 0.2 ft, that is 50, 100, 250 and 500
// segments of the soil column (46, 91, 226 and 451 result rows). Each figure is also given per
// segment ("per_segment"); a linear engine keeps it flat from 50 to 500.
//
//  - ApiRp2aAlone: a whole analysis in-process with API RP-2A the one method selected, its
//    results feeding the load-settlement analysis that every complete run ends with.
//  - EveryMethodSelected: the same with all nine method flags, the CPT option on and user unit
//    values in the soil; the methods the engine computes join through the method table.
//  - LoadSettlementAnalysis: the load-transfer stage alone (curve sets, stiffness, tip curve and
//    the solution for the 13 assumed tip movements) on the rows the API RP-2A run hands over.
//  - VarnoProcess: a whole `varno` process on the ApiRp2aAlone input, start-up included.
//
// And how it grows with the length of the CPT profile: at 500 segments with the four cone
// methods selected (NGI, ICP/MTD, Fugro 2004, UWA), the example's profile given in 21, 100 and
// 1000 points (the file's capacity), evenly spaced over the soil and read from the example's
// profile, so that every profile has its shape ("cpt_points" is the count). The profile is
// looked up by bisection, so the longest costs next to nothing more than the shortest.
//
//  - ConeMethodsCptPoints: the whole analysis in-process.
//  - ConeMethodsCptPointsProcess: a whole `varno` process on the same input.
//
// The report and the plot data file go to /dev/shm where the machine has one, so that the
// disk's cost of truncating them at open stays out of the figures.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "capacity/unit_end_bearing.h"
#include "driver/engine_call.h"
#include "input/cpt_profile_file.h"
#include "input/free_format_reader.h"
#include "loadtransfer/load_settlement.h"
#include "whole_analysis.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kExampleCpt = std::string(VARNO_EXAMPLES_DIR) + "/pipe_pile_english.cpt";

// The soil reaches 100 ft; the increment giving each segment count.
constexpr double kSoilDepthFt = 100.0;
double increment_for(long segments) { return kSoilDepthFt / static_cast<double>(segments); }

enum class Selection { API_RP2A_ALONE, EVERY_METHOD, CONE_METHODS };

// Method flags, FHWA to UWA.
const char* method_flags(Selection selection) {
  switch (selection) {
    case Selection::API_RP2A_ALONE:
      return "0 0 0 1 0 0 0 0 0";
    case Selection::EVERY_METHOD:
      return "1 1 1 1 1 1 1 1 1";
    case Selection::CONE_METHODS:
      return "0 0 0 0 0 1 1 1 1";
  }
  return "";
}

// The English example's pile and soil: a 24 in by 23 in open steel pipe, 95 ft long with 5 ft
// above the ground surface (90 ft embedded), tip resistance averaged over 1.5 diameters, in
// 35 ft of clay over sand to 100 ft, water table at 10 ft. Every 5th row is printed.
std::string scaling_input(double increment, Selection selection) {
  const bool every = selection == Selection::EVERY_METHOD;
  const bool cpt = selection != Selection::API_RP2A_ALONE;
  // User unit friction and end bearing (psf) in the soil open the user-units method's gate.
  const std::string user = every ? " 0 400 20000 " : " 0 0 0 ";
  auto soil_point = [&user](const char* first, const char* strengths) {
    return std::string(first) + "\n0 0 " + strengths + user + "1 1 0 0 0\n";
  };
  std::ostringstream s;
  s << "SCALING PILE\nBENCH\nBENCH\n"
    << "1 5 8 0\n"
    << "0 0 24 23 29000000 95 5 0 0 1\n"
    << "0 0 0\n"
    << "0 " << increment << " 1 0 4 " << (cpt ? 1 : 0) << " 0\n"
    << method_flags(selection) << "\n"
    << kSoilDepthFt << " 0\n"
    << soil_point("0 2 0 115 0 0", "600 400 3 30") << soil_point("10 2 0 115 0 0", "700 450 2.5 30")
    << soil_point("10 2 0 52.6 0 0", "700 450 2 25")
    << soil_point("35 2 0 52.6 0 0", "1500 900 1.5 25")
    << soil_point("35 1 0 57.6 32 0", "0 18 0 0") << soil_point("60 1 0 57.6 33 0", "0 25 0 0")
    << soil_point("60 1 0 62.6 36 0", "0 32 0 0") << soil_point("100 1 0 62.6 37 0", "0 45 0 0")
    << "0\n2 1.0\n0 0 0\n0 0\n0 0\n0\n0\n0\n";
  return s.str();
}

// The example's CPT profile (21 points, 0 to 100 ft) given in `points` points evenly spaced
// from the ground surface to the foot of the soil, each point's cone resistance read from the
// example's profile at its depth: 21 points give the example's own, more points follow it
// but for its corners, which they cut within their spacing.
std::string cpt_profile_of(long points) {
  auto state = std::make_unique<varno::State>();
  varno::InputUnit unit(4, "CPT profile file");
  unit.open_file(kExampleCpt);
  varno::read_cpt_profile_file(*state, unit);
  std::ostringstream s;
  s << "0 " << points << "\n";
  for (long k = 0; k < points; ++k) {
    const double depth = kSoilDepthFt * static_cast<double>(k) / static_cast<double>(points - 1);
    s << varno::shortest_text(depth) << ' '
      << varno::shortest_text(varno::interpolate_cpt_profile(state->cpt, depth)) << "\n";
  }
  return s.str();
}

// A directory with the input, the CPT profile (the example's, or the example's in `cpt_points`
// points) and names.dat for `segments` segments.
fs::path prepare_run(const std::string& name, long segments, Selection selection,
                     long cpt_points = 0) {
  const fs::path dir = varno_bench::scratch_directory(name + "-" + std::to_string(segments) + "-" +
                                                      std::to_string(cpt_points));
  std::ofstream(dir / "pile.dat", std::ios::binary)
      << scaling_input(increment_for(segments), selection);
  if (cpt_points > 0) {
    std::ofstream(dir / "pile.cpt", std::ios::binary) << cpt_profile_of(cpt_points);
  } else {
    fs::copy_file(kExampleCpt, dir / "pile.cpt");
  }
  std::ofstream(dir / "names.dat", std::ios::binary)
      << "bench\r\n-\r\n-\r\n-\r\npile.dat\r\npile.out\r\npile.plt\r\npile.cpt\r\n";
  return dir;
}

void count_per_segment(benchmark::State& bench, long segments) {
  bench.counters["per_segment"] = benchmark::Counter(
      static_cast<double>(segments),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void time_whole_analyses(benchmark::State& bench, const std::string& name, Selection selection) {
  const long segments = bench.range(0);
  const fs::path dir = prepare_run(name, segments, selection);
  varno_bench::time_whole_analysis(bench, dir);
  count_per_segment(bench, segments);
  fs::remove_all(dir);
}

void BM_ScalingApiRp2aAlone(benchmark::State& bench) {
  time_whole_analyses(bench, "varno-scaling-api", Selection::API_RP2A_ALONE);
}

void BM_ScalingEveryMethodSelected(benchmark::State& bench) {
  time_whole_analyses(bench, "varno-scaling-every", Selection::EVERY_METHOD);
}

void BM_ScalingLoadSettlementAnalysis(benchmark::State& bench) {
  const long segments = bench.range(0);
  const fs::path dir = prepare_run("varno-scaling-lt", segments, Selection::API_RP2A_ALONE);
  auto state = std::make_unique<varno::State>();
  {
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    std::ostringstream console;
    varno::RunIo io;
    io.console.attach(console, "console");
    const int result = varno::analyse_one_pile(*state, io);
    fs::current_path(previous);
    if (result != 0) bench.SkipWithError("the analysis did not complete");
  }
  for (auto _ : bench) {
    const varno::LoadTransferAnalysis a = varno::compute_load_settlement(*state);
    benchmark::DoNotOptimize(a.settlement.points.back().top_movement);
  }
  count_per_segment(bench, segments);
  fs::remove_all(dir);
}

// Runs a whole `varno` process on `dir`/names.dat once per iteration.
void time_varno_processes(benchmark::State& bench, const fs::path& dir) {
  const std::string program = VARNO_HOST_PROGRAM;
  const std::string names_dir = dir.string();
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : bench) {
    std::string arg0 = program;
    std::string arg1 = "--names-dir";
    std::string arg2 = names_dir;
    char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ) != 0) {
      bench.SkipWithError("cannot start varno");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      bench.SkipWithError("the varno process did not complete the analysis");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}

void BM_ScalingVarnoProcess(benchmark::State& bench) {
  const long segments = bench.range(0);
  const fs::path dir = prepare_run("varno-scaling-process", segments, Selection::API_RP2A_ALONE);
  time_varno_processes(bench, dir);
  count_per_segment(bench, segments);
  fs::remove_all(dir);
}

// The CPT-size axis: 500 segments, range(0) points in the CPT profile.
constexpr long kCptAxisSegments = 500;

void BM_ScalingConeMethodsCptPoints(benchmark::State& bench) {
  const long points = bench.range(0);
  const fs::path dir =
      prepare_run("varno-scaling-cpt", kCptAxisSegments, Selection::CONE_METHODS, points);
  varno_bench::time_whole_analysis(bench, dir);
  bench.counters["cpt_points"] = static_cast<double>(points);
  fs::remove_all(dir);
}

void BM_ScalingConeMethodsCptPointsProcess(benchmark::State& bench) {
  const long points = bench.range(0);
  const fs::path dir =
      prepare_run("varno-scaling-cpt-process", kCptAxisSegments, Selection::CONE_METHODS, points);
  time_varno_processes(bench, dir);
  bench.counters["cpt_points"] = static_cast<double>(points);
  fs::remove_all(dir);
}

#define VARNO_SEGMENT_COUNTS Arg(50)->Arg(100)->Arg(250)->Arg(500)
BENCHMARK(BM_ScalingApiRp2aAlone)->VARNO_SEGMENT_COUNTS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalingEveryMethodSelected)->VARNO_SEGMENT_COUNTS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalingLoadSettlementAnalysis)->VARNO_SEGMENT_COUNTS->Unit(benchmark::kMicrosecond);
// The time of the child process is wall time: the benchmark process itself only waits.
BENCHMARK(BM_ScalingVarnoProcess)
    ->VARNO_SEGMENT_COUNTS->UseRealTime()
    ->Unit(benchmark::kMillisecond);
#define VARNO_CPT_POINT_COUNTS Arg(21)->Arg(100)->Arg(1000)
BENCHMARK(BM_ScalingConeMethodsCptPoints)->VARNO_CPT_POINT_COUNTS->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScalingConeMethodsCptPointsProcess)
    ->VARNO_CPT_POINT_COUNTS->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
