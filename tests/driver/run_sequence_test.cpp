#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "capacity/method_table.h"
#include "driver/engine_call.h"
#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> records(const std::string& text) { return testing::split_records(text); }

// The record that opens the notes after the last capacity table; two empty records precede
// it, so the last table row is three records before it.
const std::string kNotes = "            NOTES:";
std::size_t index_of(const std::vector<std::string>& rs, const std::string& text) {
  for (std::size_t i = 0; i < rs.size(); ++i)
    if (rs[i] == text) return i;
  return rs.size();
}

// A 24 in by 23 in open steel pipe, 70 ft long with 5 ft stick-up, in 100 ft of clay.
testing::InputFileBuilder clay_pile() { return testing::InputFileBuilder{}; }

TEST(RunSequence, ACompleteRunWritesTheHeadTheApiTableAndThePlotBlock) {
  testing::PileRun run;
  auto input = clay_pile();
  input.units_and_counts = "1 5 2 0";  // every 5th row printed
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const auto report = records(run.report());
  ASSERT_GT(report.size(), 40u);
  EXPECT_EQ(report[0], "     " + std::string(73, '='));
  EXPECT_EQ(report[2], std::string(20, ' ') + "  VARNO for Windows, Version 1.0         ");
  // Banner 11 records, file locations 5, date block 5.
  EXPECT_EQ(report[20], std::string(15, ' ') + "Date:  March 05, 2024     Time:  09:07:03");
  // The input information section follows the date block: a page eject (three empty
  // records and the digit 1), then its box.
  EXPECT_EQ(report[21], "");
  EXPECT_EQ(report[24], "1");
  EXPECT_EQ(report[26], "          * INPUT INFORMATION *");
  // It ends with the computation-result heading, again after a page eject.
  const auto heading =
      std::find(report.begin(), report.end(), "          * COMPUTATION RESULT *") - report.begin();
  ASSERT_LT(heading, static_cast<std::ptrdiff_t>(report.size()));
  const auto h = static_cast<std::size_t>(heading);
  EXPECT_EQ(report[h - 5], "");
  EXPECT_EQ(report[h - 2], "1");
  // The API table's page head: four empty records, then the boxed title.
  EXPECT_EQ(report[h + 7], "                            *  API RP-2A (2010)  *");
  // 65 ft embedded at 1 ft: M = 66 rows, printed 1, 6, ..., 66: 14 rows, then the notes that
  // open the load-transfer section.
  ASSERT_EQ(index_of(report, kNotes), h + 14u + 14u + 2u);
  EXPECT_EQ(report[h + 14u + 13u].substr(0, 22), "             65.00    ");

  const auto plot = records(run.plot());
  ASSERT_GT(plot.size(), 1u + 14u);
  // method count 1, 14 printed rows, English, load transfer by API.
  EXPECT_EQ(plot[0], std::string(11, ' ') + "1" + std::string(10, ' ') + "14" +
                         std::string(11, ' ') + "1" + std::string(11, ' ') + "4");
  EXPECT_EQ(plot[1].substr(0, 9), "     0.00");
  EXPECT_EQ(plot[14].substr(0, 9), "    65.00");
  // The load-transfer records follow the block: one clay layer gives three layer curves (the
  // three of the stick-up are not written).
  EXPECT_EQ(plot[15], std::string(11, ' ') + "3");

  // The console: the banner and the notice before the input echo.
  EXPECT_NE(run.console.str().find("VARNO for Windows, Version 1.0"), std::string::npos);
  EXPECT_NE(run.console.str().find("         COMPUTATION IS PROCEEDING........"),
            std::string::npos);
  EXPECT_EQ(run.state->analysis.pass_number, 3);
  EXPECT_EQ(run.errors.str(), "");
}

TEST(RunSequence, RepeatedCallsGiveTheSameFilesBecauseEveryCallStartsFresh) {
  testing::PileRun run;
  auto input = clay_pile();
  input.units_and_counts = "1 10 2 0";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0);
  const std::string first_report = run.report();
  const std::string first_plot = run.plot();
  ASSERT_EQ(run.run(), 0);
  EXPECT_EQ(run.report(), first_report);
  EXPECT_EQ(run.plot(), first_plot);
}

// A second pile that reaches further than the clay pile in every store: SI units, a closed 406 mm
// pipe 30 m long in sand under clay at 0.25 m increments (240 segments, 113 rows against 100 and
// 66), tip averaging, a CPT profile, tension with a reduction factor, an area table, t-z and
// tip-curve multipliers, its own tip movements and verification depths.
testing::InputFileBuilder long_si_pile() {
  testing::InputFileBuilder input;
  input.units_and_counts = "2 3 4 1";
  input.pile_line = "0 0 406 380 200000000 30 2 0 0 1";
  input.pile_options = "0 0.25 1 0 4 0 0";
  input.depth_and_area = "60 0";
  input.soil = {"0 2 0 18 0 0",   "0 0 30 20 1 20 0 0 0 1 1 0 5 0.8",
                "12 2 0 8 0 0",   "0 0 80 50 1 20 0 0 0 1 1 0 5 0.8",
                "12 1 0 10 33 0", "0 0 0 25 0 0 0 0 0 1 1 0 0.004 0",
                "60 1 0 10 37 0", "0 0 0 45 0 0 0 0 0 1 1 0 0.004 0"};
  input.verification = "1\n3\n2\n14\n27";
  input.loading = "1 0.7";
  input.area_table = "3 2\n0 0.02\n10 0.02\n30 0.015";
  input.tz_multipliers = "1\n2\n0 1.0 1.0\n20 1.2 0.9";
  input.tip_movements = "1\n4\n0.0001\n0.002\n0.01\n0.05";
  input.tip_curve = "1\n1.1 0.9";
  return input;
}

// Nothing of one call reaches the next: two different piles alternate, and each call writes
// exactly the files of that pile's first call.
TEST(RunSequence, AlternatingPilesEachGiveTheirOwnFiles) {
  testing::PileRun run;
  const auto files = [&run](const testing::InputFileBuilder& input, const char* cpt) {
    run.write_input(input, cpt);
    EXPECT_EQ(run.run(), 0) << run.errors.str();
    return run.report() + run.plot();
  };
  const char* no_cpt = "0 0\r\n";
  const char* cpt = "0 3\r\n0 500\r\n20 4000\r\n60 12000\r\n";
  const std::string clay = files(clay_pile(), no_cpt);
  const std::string si = files(long_si_pile(), cpt);
  ASSERT_NE(clay, si);
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(files(clay_pile(), no_cpt), clay) << call;
    EXPECT_EQ(files(long_si_pile(), cpt), si) << call;
  }
}

TEST(RunSequence, ASoilProfileShorterThanThePileStopsAndEmptiesThePlotFile) {
  testing::PileRun run;
  auto input = clay_pile();
  // The soil reaches 60 ft; 65 ft embedded plus two 2 ft diameters needs 69 ft.
  input.depth_and_area = "60 0";
  input.soil[2] = "60 2 0 110 0 0";
  run.write_input(input);
  testing::write_file(run.dir / "pile.plt", "an earlier run's plot data\r\n");
  EXPECT_EQ(run.run(), 1);
  const auto report = records(run.report());
  EXPECT_EQ(report[report.size() - 2],
            "          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   60.00 FT.");
  EXPECT_EQ(report.back(),
            "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      "
            "69.00 FT.");
  EXPECT_EQ(run.plot(), "");
  EXPECT_NE(run.console.str().find("WAS PROVIDED AT THE DEPTH      69.00 FT."), std::string::npos);
}

TEST(RunSequence, ALastProfilePointAboveThePileTipOnlyWarnsOnTheConsole) {
  testing::PileRun run;
  auto input = clay_pile();
  // The last point at 60 ft, short of the 69 ft that 65 ft embedded plus two 2 ft diameters
  // need, while the deepest soil depth of 100 ft reaches it: the console warning, and the run
  // goes on with the last layer's values held below 60 ft.
  input.soil[2] = "60 2 0 110 0 0";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  EXPECT_NE(run.console.str().find("          WAS PROVIDED AT THE DEPTH      69.00 FT.\r\n"),
            std::string::npos);
  EXPECT_EQ(run.report().find("NO SOIL INFORMATION"), std::string::npos);
  EXPECT_NE(run.report().find("*  API RP-2A (2010)  *"), std::string::npos);
}

TEST(RunSequence, MoreThanFiveHundredSegmentsStopAfterTheComputationResultHeading) {
  testing::PileRun run;
  auto input = clay_pile();
  // 50.1 ft of soil at 0.1 ft increments: 501 segments. A 25 ft pile with 5 ft stick-up needs
  // 20 + 4 = 24 ft of soil.
  input.pile_line = "0 0 24 23 29000 25 5";
  input.pile_options = "0 0.1 1 0 4 0 0";
  input.depth_and_area = "50.1 0";
  input.soil[2] = "50.1 2 0 110 0 0";
  run.write_input(input);
  EXPECT_EQ(run.run(), 1);
  const auto report = records(run.report());
  ASSERT_GE(report.size(), 5u);
  // The heading's box, two empty records, then the three lines of the message.
  EXPECT_EQ(report[report.size() - 7], "          * COMPUTATION RESULT *");
  EXPECT_EQ(report[report.size() - 3], " YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN");
  EXPECT_EQ(report.back(), " SEGMENT OR CONSULT TRELVO, INC. FOR CHANGING THE DEFAULT VALUE");
  EXPECT_NE(run.console.str().find(" YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN"),
            std::string::npos);
  EXPECT_EQ(run.plot(), "");
}

TEST(RunSequence, AFatalInputErrorIsReportedAndKeepsWhatTheReportAlreadyHeld) {
  testing::PileRun run;
  auto input = clay_pile();
  input.soil[1] = "0 0 500 abc 1 20 0 0 0 1 1 0 0 0";
  run.write_input(input);
  EXPECT_EQ(run.run(), 1);
  const std::string report = run.report();
  EXPECT_EQ(report.find("     " + std::string(73, '=')), 0u);
  EXPECT_NE(report.find("Time and Date of Analysis"), std::string::npos);
  // The message names the unit, the file, the line and the record.
  const std::string where =
      "unit 7 (input data file 'pile.dat'), line 11, soil point 1, second record";
  EXPECT_NE(report.find(where), std::string::npos) << report;
  EXPECT_NE(run.errors.str().find(where), std::string::npos) << run.errors.str();
  EXPECT_NE(report.find("'abc' is not a number"), std::string::npos) << report;
  EXPECT_NE(report.find("*** THE ANALYSIS DID NOT PROCEED."), std::string::npos);
}

TEST(RunSequence, AMissingInputFileIsNamedAndNeverCreated) {
  testing::PileRun run;
  testing::write_file(run.dir / "names.dat", testing::control_file("missing.dat"));
  testing::write_file(run.dir / "pile.cpt", "0 0\r\n");
  EXPECT_EQ(run.run(), 1);
  EXPECT_FALSE(fs::exists(run.dir / "missing.dat"));
  // The report tells why after its head; the plot data file is emptied with the report, so
  // that a stopped run leaves no earlier run's plot data.
  EXPECT_NE(run.report().find("Time and Date of Analysis"), std::string::npos);
  EXPECT_NE(run.report().find("unit 7 (input data file 'missing.dat'): cannot be opened"),
            std::string::npos);
  testing::write_file(run.dir / "pile.plt", "an earlier run's plot data\r\n");
  EXPECT_EQ(run.run(), 1);
  EXPECT_EQ(run.plot(), "");
}

// An input that opens is read after the report head: a run that stops on its records has
// emptied the plot data file with the report, so that no earlier run's plot data is left.
TEST(RunSequence, AnInputThatStopsTheRunOnItsRecordsLeavesNoEarlierPlotData) {
  testing::PileRun run;
  run.write_input("only a title\r\n");
  testing::write_file(run.dir / "pile.plt", "an earlier run's plot data\r\n");
  EXPECT_EQ(run.run(), 1);
  EXPECT_NE(run.report().find("unit 7 (input data file 'pile.dat'), end of file after line 1"),
            std::string::npos);
  EXPECT_EQ(run.plot(), "");
}

TEST(RunSequence, AMissingControlFileEndsTheCallWithoutAReport) {
  testing::PileRun run;
  EXPECT_EQ(run.run(), 1);
  EXPECT_FALSE(fs::exists(run.dir / "names.dat"));
  EXPECT_NE(run.errors.str().find("unit 2 (control file 'names.dat')"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(run.dir.path()));
}

TEST(RunSequence, ALoadTransferMethodThatWasNotComputedIsReported) {
  testing::PileRun run;
  auto input = clay_pile();
  input.pile_options = "0 1 1 0 6 0 0";  // NGI for unit load transfers, CPT option off
  run.write_input(input);
  EXPECT_EQ(run.run(), 1);
  const std::string report = run.report();
  // The API table is still written; then the message.
  EXPECT_NE(report.find("*  API RP-2A (2010)  *"), std::string::npos);
  EXPECT_NE(
      report.find("THE METHOD FOR UNIT LOAD TRANSFERS (6) WAS NOT COMPUTED IN THIS ANALYSIS;"),
      std::string::npos)
      << report;
  EXPECT_EQ(run.state->results.of(method::NGI).method_computed, 0);
}

TEST(RunSequence, StartOfPassTipsWriteTheirMethodsTips) {
  // The tips of codes 1 to 3 open both passes (that of code 1 gives the plug state the FHWA side
  // friction reads), whether or not their methods are computed after them.
  testing::PileRun run;
  run.write_input(clay_pile());
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const State& s = *run.state;
  for (const MethodRow& row : METHOD_TABLE) {
    if (!row.tip_at_pass_start) continue;
    const MethodResult& r = s.results.of(row.method);
    EXPECT_EQ(r.method_computed, row.built ? 1 : 0) << row.method;
    EXPECT_GT(r.unfactored_tip_capacity(66), 0.0) << row.method;
    EXPECT_EQ(r.tip_capacity(66), r.unfactored_tip_capacity(66)) << row.method;  // factors 1
    EXPECT_NE(r.plug_flag(66), 0) << row.method;
  }
}

TEST(RunSequence, UsaceTipHandedOverIsTheTipItsTablePrints) {
  // A closed 12-in pipe 42 ft into 40 ft of clay over sand (phi 30, both 120 pcf), USACE for
  // unit load transfers, critical depth by stress. The soil column finds its critical depth in
  // the clay (segment 30: 3.6 ksf > 3.5), the USACE side friction in the sand (segment 41: 4.92
  // ksf), and the USACE tip bears with the latter in both passes: segment 42 (top 41 ft) is not
  // below 41 ft, so the tip at 42 ft is unlimited, 23 * 5.04 * 0.7853975 = 91.04328 kip (with
  // the soil column's 30 ft it would be limited to 23 * 3.6 * 0.7853975 = 65.03091 kip).
  testing::PileRun run;
  auto input = clay_pile();
  input.units_and_counts = "1 1 4 1";
  input.pile_line = "0 0 12 11 29000000 42 0 0 0 0";
  input.pile_options = "0 1 1 0 2 0 0";
  input.method_flags = "0 1 0 0 0 0 0 0 0";
  input.depth_and_area = "60 0";
  input.soil = {"0 2 0.8 120 0 0",   "0 0 2000 1000 1 20 0 0 0 1 1 0 0 0",
                "40 2 0.8 120 0 0",  "0 0 2000 1000 1 20 0 0 0 1 1 0 0 0",
                "40 1 0.8 120 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0",
                "60 1 0.8 120 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0"};
  input.critical_depth = "1 0";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const State& s = *run.state;
  ASSERT_EQ(s.grid.row_count, 43);
  EXPECT_DOUBLE_EQ(s.seg.critical_depth, 30.0);
  EXPECT_DOUBLE_EQ(s.results.of(method::USACE).critical_depth, 41.0);
  EXPECT_NEAR(s.hand_over.row_tip_capacity(43), 91.04328, 1e-4);
  // The last row of the USACE table: 42.00 ft, the tip in its F8.1 field.
  const auto report = records(run.report());
  const std::size_t notes = index_of(report, kNotes);
  ASSERT_LT(notes, report.size());
  const std::string& last = report[notes - 3];
  EXPECT_EQ(last.substr(15, 7), "  42.00");
  EXPECT_EQ(last.substr(47, 8), "    91.0");
}

TEST(RunSequence, TheHandOverTakesTheChosenMethodEvenWithoutItsTable) {
  testing::PileRun run;
  auto input = clay_pile();
  input.method_flags = "0 0 0 0 0 0 0 0 0";  // API not selected, still the load-transfer method
  input.soil[1] = "0 0 500 500 1 20 0 0 0 1 0.5 0 0 0";  // LRFD bearing factor 0.5
  input.soil[3] = "0 0 1500 1500 1 20 0 0 0 1 0.5 0 0 0";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  EXPECT_EQ(run.report().find("API RP-2A"), std::string::npos);
  const State& s = *run.state;
  const int m = s.grid.row_count;
  ASSERT_EQ(m, 66);
  const MethodResult& api = s.results.of(method::API);
  EXPECT_EQ(api.method_computed, 1);
  // The tip handed over is the tip before the bearing factor: twice the factored one.
  EXPECT_GT(api.unfactored_tip_capacity(m), 0.0);
  EXPECT_DOUBLE_EQ(api.tip_capacity(m), 0.5 * api.unfactored_tip_capacity(m));
  EXPECT_DOUBLE_EQ(s.hand_over.row_tip_capacity(m), api.unfactored_tip_capacity(m));
  EXPECT_DOUBLE_EQ(s.hand_over.row_unit_friction_clipped(m), api.method_unit_friction(m));
  // The header, no capacity block, then the load-transfer records: the count of the layer
  // curves of the one clay layer.
  EXPECT_EQ(records(run.plot())[1], std::string(11, ' ') + "3");
  // The tip curve is built from the tip before the factor: its last point is that tip.
  EXPECT_DOUBLE_EQ(s.tz.tip_curve.tip_curve_load[9], 1000.0 * api.unfactored_tip_capacity(m));
}

// A closed 12 in pipe, 30 ft in clay (1000 psf, 50 pcf, z peak 0.1 in, residual ratio 0.3),
// whose area table gives the lowest 4 ft a section of 0.0005 in2 (AE = 14500 lb). On that
// section the clay beyond its peak softens faster than the segment shortens, so the plain
// iteration of the middle movement cycles for the smallest tip movements.
testing::InputFileBuilder soft_section_pile() {
  testing::InputFileBuilder input;
  input.units_and_counts = "1 5 2 1";
  input.pile_line = "0 0 12 0 29000000 30 0";
  input.soil = {"0 2 0 50 0 0", "0 0 1000 0 1 20 0 0 0 1 1 0 0.1 0.3", "100 2 0 50 0 0",
                "0 0 1000 0 1 20 0 0 0 1 1 0 0.1 0.3"};
  input.area_table = "4 2\n0 10\n25 10\n26 0.0005\n30 0.0005";
  return input;
}

// The first two tip movements need the bisection; every point is finite and written. While
// the bottom segment lies on the falling branch of its curve (to 0.005 in) a larger tip
// movement mobilises less of it and the head values fall, as a softening pile does; from
// 0.01 in on they rise with the tip movement.
TEST(RunSequence, ACyclingSegmentIsSolvedAndTheRunCompletes) {
  testing::PileRun run;
  run.write_input(soft_section_pile());
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const LoadSettlementResults& r = run.state->settlement;
  ASSERT_EQ(r.load_point_count, 13);
  EXPECT_EQ(r.points[0].status, SolutionStatus::CONVERGED_BY_BISECTION);
  EXPECT_EQ(r.points[1].status, SolutionStatus::CONVERGED_BY_BISECTION);
  for (std::size_t i = 0; i < r.points.size(); ++i) {
    const LoadSettlementPoint& p = r.points[i];
    EXPECT_NE(p.status, SolutionStatus::NOT_CONVERGED) << i;
    EXPECT_TRUE(std::isfinite(p.top_load) && std::isfinite(p.top_movement)) << i;
    if (i > 3) {
      EXPECT_GT(p.top_load, r.points[i - 1].top_load) << i;
      EXPECT_GT(p.top_movement, r.points[i - 1].top_movement) << i;
    }
  }
  const std::string report = run.report();
  EXPECT_EQ(report.find("WARNING"), std::string::npos);
  // Thirteen load-settlement rows end the plot data file.
  const auto plot = records(run.plot());
  EXPECT_EQ(plot.back().substr(49), "      0.2000E+01");
  EXPECT_EQ(plot[plot.size() - 13].substr(49), "      0.1000E-03");
}

// Verification depths belong to the call whose input lists them: three depths write the
// section and its curves at the end of both files; a later call without them writes none.
TEST(RunSequence, VerificationCurvesOnlyForTheCallThatListsThem) {
  testing::PileRun run;
  auto input = clay_pile();
  input.verification = "1\n3\n5\n20\n200";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const auto report = records(run.report());
  EXPECT_EQ(report[report.size() - 2], std::string(8, ' ') + "    3         10      0.2000E+03");
  EXPECT_EQ(report.back(),
            std::string(15, ' ') + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
  const auto plot = records(run.plot());
  EXPECT_EQ(plot[plot.size() - 23], std::string(11, ' ') + "2");

  run.write_input(clay_pile());
  ASSERT_EQ(run.run(), 0);
  EXPECT_EQ(run.report().find("(t-z) CURVES FOR VERIFICATION"), std::string::npos);
  EXPECT_EQ(run.state->tz.verification_curves.curve_count(), 0);
}

// 0.6 ft embedded, less than the 1 ft increment: one result row. The load-settlement curve
// is still solved, on one segment the length of the pile.
TEST(RunSequence, APileOfOneResultRowGetsItsLoadSettlementCurve) {
  testing::PileRun run;
  auto input = clay_pile();
  input.pile_line = "0 0 24 23 29000 0.6 0";
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const State& s = *run.state;
  ASSERT_EQ(s.grid.row_count, 1);
  ASSERT_EQ(s.tz.node_curves.curve_count(), 1);
  ASSERT_EQ(s.settlement.load_point_count, 13);
  for (const LoadSettlementPoint& p : s.settlement.points) {
    EXPECT_EQ(p.status, SolutionStatus::CONVERGED);
    ASSERT_EQ(p.distribution.size(), 1u);
    EXPECT_NEAR(p.distribution[0].distance_from_head, 0.5 * 0.6 * 12.0, 1e-12);
    EXPECT_GT(p.top_load, p.tip_load);
  }
}

}  // namespace
}  // namespace varno

namespace varno {
namespace {

// A closed 24 in steel pipe, 25 ft long with 5 ft stick-up (20 ft embedded), in clay whose
// undrained strength grows 25 psf per ft from zero, with an effective unit weight of 100 pcf,
// no tip averaging. Worked by hand through the whole run:
//   segment i (1 ft): cu at the middle 0.025 (i - 0.5) ksf, p'v at the bottom 0.1 i ksf, so
//   psi = cu / p'v = 0.25 (i - 0.5) / i < 0.25 and alpha = min(1, 0.5 / sqrt(psi)) = 1;
//   the row at depth x = j - 1 takes the bottom value of the segment above:
//   f(1) = 0.0125, f(j) = 0.025 (j - 1.5) ksf;
//   increment (f(j-1) + f(j)) * 1 ft * 0.5 * 3.14159 * 2 ft, so at row 21
//   C = 3.14159 * (f(1) + 2 * 0.025 * (0.5 + 1.5 + ... + 18.5) + f(21))
//     = 3.14159 * (0.0125 + 0.05 * 180.5 + 0.4875) = 3.14159 * 9.525 = 29.92 kip;
//   tip: 9 cu at the bottom of segment 20 = 9 * 0.025 * 19.5 = 4.3875 ksf over
//   0.7853975 * 2^2 = 3.14159 ft2 = 13.78 kip; total 43.71 kip.
TEST(RunSequence, AClosedPipeInClayGivesTheHandWorkedCapacity) {
  testing::PileRun run;
  testing::InputFileBuilder input;
  input.units_and_counts = "1 10 2 1";            // closed end, every 10th row
  input.pile_line = "0 0 24 0 29000 25 5 0 0 0";  // ten numbers: no tip averaging
  input.soil = {"0 2 0 100 0 0", "0 0 0 0 1 20 0 0 0 1 1 0 0 0", "100 2 0 100 0 0",
                "0 0 2500 0 1 20 0 0 0 1 1 0 0 0"};
  run.write_input(input);
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const auto report = records(run.report());
  // Rows 1, 11, 21: vertical, no plug columns (closed end):
  // (15X,F7.2,9X,F8.1,8X,F8.1,7X,F9.1).
  const std::size_t notes = index_of(report, kNotes);
  ASSERT_LT(notes, report.size());
  EXPECT_EQ(report[notes - 3], std::string(15, ' ') + "  20.00" + std::string(9, ' ') + "    29.9" +
                                   std::string(8, ' ') + "    13.8" + std::string(7, ' ') +
                                   "     43.7");
  const State& s = *run.state;
  EXPECT_NEAR(s.results.of(method::API).method_cumulative_side(21), 3.14159 * 9.525, 1e-4);
  EXPECT_NEAR(s.results.of(method::API).tip_capacity(21), 4.3875 * 3.1415901, 1e-4);
}

}  // namespace
}  // namespace varno
