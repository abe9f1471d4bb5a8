// Speed of the load-settlement analysis on a pile of 500 result rows: the solver alone, the
// whole load-transfer stage (curve sets, stiffness, tip curve and solution), and a whole
// analysis of a 500-row pile with its load-settlement section.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "loadtransfer/load_settlement.h"
#include "loadtransfer/load_settlement_solver.h"
#include "whole_analysis.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 500;

// A 24 in by 23 in pipe, 99.8 ft embedded at 0.2 ft increments (500 rows), in clay over sand,
// with the unit friction growing linearly with depth and a tip of 400 kip, as the hand-over
// leaves them.
std::unique_ptr<varno::State> five_hundred_rows() {
  auto s = std::make_unique<varno::State>();
  s->run.unit_system = 1;
  s->units = varno::make_unit_factors(1);
  s->run.printing_increment = 10;
  s->run.load_transfer_method = 4;
  s->pile.outside_diameter = 24.0;
  s->pile.inside_diameter = 23.0;
  s->pile.elastic_modulus = 29.0e6;
  s->pile.length_increment = 0.2;
  s->pile.pile_length = 0.2 * (kRows - 1);
  s->grid.row_count = kRows;
  for (int j = 1; j <= kRows; ++j) {
    s->grid.row_depth(j) = 0.2 * (j - 1);
    s->hand_over.row_unit_friction_clipped(j) = 0.2 + 0.02 * s->grid.row_depth(j);
  }
  s->hand_over.row_tip_capacity(kRows) = 400.0;
  s->seg.segment_count = kRows;
  varno::SoilProfile& soil = s->soil;
  const double points[][3] = {{0, 2, 0}, {40, 2, 0}, {40, 1, 32}, {100, 1, 37}};
  soil.point_count = 4;
  for (int p = 1; p <= 4; ++p) {
    soil.point_depth(p) = points[p - 1][0];
    soil.soil(p, varno::soil_col::SOIL_TYPE) = points[p - 1][1];
    soil.soil(p, varno::soil_col::FRICTION_ANGLE) = points[p - 1][2];
  }
  return s;
}

void BM_LoadSettlementSolverOn500Rows(benchmark::State& bench) {
  const auto s = five_hundred_rows();
  const varno::LoadTransferAnalysis stage = varno::compute_load_settlement(*s);
  varno::LoadSettlementSolverInputs in;
  in.segment_count = kRows;
  in.total_pile_length = stage.settlement.total_pile_length;
  in.outside_diameter = 24.0;
  in.printing_increment = 10;
  in.movement_tolerance = stage.settlement.movement_tolerance;
  const std::vector<double> movements = varno::assumed_tip_movements(*s);
  for (auto _ : bench) {
    const varno::LoadSettlementSolver solver(stage.curves.node_curves, stage.curves.stiffness,
                                             stage.curves.tip_curve, in);
    const varno::LoadSettlementResults r = solver.solve_all(movements);
    benchmark::DoNotOptimize(r.points.back().top_load);
  }
  bench.SetItemsProcessed(bench.iterations() * kRows * static_cast<long>(movements.size()));
}
BENCHMARK(BM_LoadSettlementSolverOn500Rows)->Unit(benchmark::kMicrosecond);

void BM_LoadTransferStageOn500Rows(benchmark::State& bench) {
  const auto s = five_hundred_rows();
  for (auto _ : bench) {
    const varno::LoadTransferAnalysis a = varno::compute_load_settlement(*s);
    benchmark::DoNotOptimize(a.settlement.points.back().top_movement);
  }
}
BENCHMARK(BM_LoadTransferStageOn500Rows)->Unit(benchmark::kMicrosecond);

// The same pile battered at 20 degrees through 100 ft of soil, so that its 500 rows fit the
// 500 segments of the soil column, analysed whole: both passes, the API RP-2A table and the
// load-transfer section on the report and the plot data file.
const char* const kBatteredPile =
    "500 rows, battered\n-\n-\n1 50 4 0\n0 0 24 23 29000000 99.8 0\n0 0 20\n0 0.2 1 0 4 0 0\n"
    "0 0 0 1 0 0 0 0 0\n100 0\n"
    "0 2 0 115 0 0\n0 0 600 400 3 30 0 0 0 1 1 0 0 0\n"
    "40 2 0 52.6 0 0\n0 0 1500 900 1.5 25 0 0 0 1 1 0 0 0\n"
    "40 1 0 57.6 32 0\n0 0 0 18 0 0 0 0 0 1 1 0 0 0\n"
    "100 1 0 62.6 37 0\n0 0 0 45 0 0 0 0 0 1 1 0 0 0\n"
    "0\n2 1.0\n0 0 0\n0 0\n0 0\n0\n0\n0\n";

void BM_WholeAnalysisWithLoadSettlementOn500Rows(benchmark::State& bench) {
  const fs::path dir = varno_bench::scratch_directory("varno-bench-500");
  {
    std::ofstream(dir / "pile.dat", std::ios::binary) << kBatteredPile;
    std::ofstream(dir / "pile.cpt", std::ios::binary) << "0 0\n";
    std::ofstream(dir / "names.dat", std::ios::binary)
        << "bench\r\n-\r\n-\r\n-\r\npile.dat\r\npile.out\r\npile.plt\r\npile.cpt\r\n";
  }
  varno_bench::time_whole_analysis(bench, dir);
  fs::remove_all(dir);
}
BENCHMARK(BM_WholeAnalysisWithLoadSettlementOn500Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
