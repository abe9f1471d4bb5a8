#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/state_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

constexpr double kKnPerKip = testing::KN_PER_KIP;
constexpr double kMPerFt = testing::M_PER_FT;

struct TableRow {
  double depth = 0.0;
  double side = 0.0;
  double tip = 0.0;
  bool unplugged = false;
  double total = 0.0;
  double plug_length = 0.0;
};

struct SettlementRow {
  double top_load = 0.0;
  double top_movement = 0.0;
  double tip_load = 0.0;
  double tip_movement = 0.0;
};

// The rows of the LOAD VERSUS SETTLEMENT CURVE table: (E17.4,3E16.4), six records after the
// title.
std::vector<SettlementRow> settlement_rows(const std::string& report) {
  std::vector<SettlementRow> rows;
  const std::size_t at = report.find("LOAD VERSUS SETTLEMENT CURVE");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return rows;
  const std::vector<std::string> records = testing::split_records(report.substr(at));
  for (std::size_t r = 7; r < records.size() && records[r].size() == 65; ++r) {
    const std::string& line = records[r];
    rows.push_back({std::stod(line.substr(0, 17)), std::stod(line.substr(17, 16)),
                    std::stod(line.substr(33, 16)), std::stod(line.substr(49, 16))});
  }
  return rows;
}

// Runs one shipped example and returns the rows of its capacity table (vertical pile with the
// plug columns: depth F7.2 at 12-18, side F8.1 at 25-32, tip F8.1 at 39-46, the plug mark at
// 47, total F9.1 at 51-59, plug length F9.2 at 63-71).
std::vector<TableRow> run_example(const std::string& stem,
                                  std::vector<SettlementRow>* settlement = nullptr) {
  const fs::path example = fs::path(VARNO_EXAMPLES_DIR) / stem;
  testing::PileRun run;
  run.write_input(testing::read_file(example.string() + ".dat"),
                  testing::read_file(example.string() + ".cpt"));
  EXPECT_EQ(run.run(), 0) << run.errors.str();
  const std::string report = run.report();
  if (settlement) *settlement = settlement_rows(report);
  std::vector<TableRow> rows;
  const std::size_t units = report.find("FT.           KIP") != std::string::npos
                                ? report.find("FT.           KIP")
                                : report.find("M.            KN.");
  EXPECT_NE(units, std::string::npos);
  std::istringstream lines(report.substr(report.find("\r\n", units) + 2));
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 71) break;
    TableRow r;
    r.depth = std::stod(line.substr(11, 7));
    r.side = std::stod(line.substr(24, 8));
    r.tip = std::stod(line.substr(38, 8));
    r.unplugged = line[46] == '*';
    r.total = std::stod(line.substr(50, 9));
    r.plug_length = std::stod(line.substr(62, 9));
    rows.push_back(r);
  }
  return rows;
}

// The English and the SI example describe the same pile (the SI file is the English one
// converted). The API RP-2A capacities must agree after conversion, within the SI design
// constants of the method: the friction limit of 47.8 kPa per ksf is 0.17 % below 47.88, and
// the SI end-bearing ladder (1900, 2900, 4800, 9600, 12000 kPa) differs from 40, 60, 100, 200,
// 250 ksf by at most 0.9 %; allow 1 % of the value plus the rounding of the printed digit.
TEST(UnitSystems, TheEnglishAndTheSiExampleGiveTheSameCapacities) {
  const auto english = run_example("pipe_pile_english");
  const auto si = run_example("pipe_pile_si");
  ASSERT_EQ(english.size(), 14u);
  ASSERT_EQ(si.size(), english.size());
  for (std::size_t k = 0; k < english.size(); ++k) {
    const TableRow& e = english[k];
    const TableRow& m = si[k];
    EXPECT_NEAR(m.depth, e.depth * kMPerFt, 0.006) << k;
    EXPECT_NEAR(m.side, e.side * kKnPerKip, 0.01 * e.side * kKnPerKip + 0.3) << k;
    EXPECT_NEAR(m.tip, e.tip * kKnPerKip, 0.01 * e.tip * kKnPerKip + 0.3) << k;
    EXPECT_EQ(m.unplugged, e.unplugged) << k;
    EXPECT_NEAR(m.plug_length, e.plug_length * kMPerFt, 0.01 * e.plug_length * kMPerFt + 0.006)
        << k;
  }
  // The deepest row: the full embedded length of 65 ft (19.81 m).
  EXPECT_DOUBLE_EQ(english.back().depth, 65.0);
  EXPECT_GT(english.back().total, english.front().total);
}

// The load-settlement curves of the two examples agree after conversion within the 1 % of
// their capacities (the tip and the friction feed the curves) and the rounding of the printed
// digits; the default tip movements are 0.0001 to 2 in, or the same divided by 39.37 in per m.
TEST(UnitSystems, TheEnglishAndTheSiExampleGiveTheSameLoadSettlementCurve) {
  constexpr double kMPerIn = 0.0254;
  std::vector<SettlementRow> english;
  std::vector<SettlementRow> si;
  run_example("pipe_pile_english", &english);
  run_example("pipe_pile_si", &si);
  ASSERT_EQ(english.size(), 13u);
  ASSERT_EQ(si.size(), english.size());
  for (std::size_t k = 0; k < english.size(); ++k) {
    const SettlementRow& e = english[k];
    const SettlementRow& m = si[k];
    EXPECT_NEAR(m.top_load, e.top_load * kKnPerKip, 0.011 * e.top_load * kKnPerKip) << k;
    EXPECT_NEAR(m.tip_load, e.tip_load * kKnPerKip, 0.011 * e.tip_load * kKnPerKip) << k;
    EXPECT_NEAR(m.top_movement, e.top_movement * kMPerIn, 0.011 * e.top_movement * kMPerIn) << k;
    EXPECT_NEAR(m.tip_movement, e.tip_movement * kMPerIn, 0.001 * e.tip_movement * kMPerIn) << k;
  }
  EXPECT_DOUBLE_EQ(english.back().tip_movement, 2.0);
}

}  // namespace
}  // namespace varno
