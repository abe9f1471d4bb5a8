// Whole analyses of piles that once gave a plainly wrong capacity table: small input files,
// each run as the entry point runs it, whose tables must hold finite numbers that fit their
// fields, a unit side friction that never pulls against the load, a side resistance that
// never falls down a pile in compression and a tip that is never below zero there.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/records.h"
#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

using testing::InputFileBuilder;

// The SKIN FRICTION column (F8.1 in columns 32-39) of the vertical table without plug columns
// under the given title, one value per printed row.
std::vector<double> side_column(const std::string& report, const std::string& title) {
  std::vector<double> side;
  const std::size_t at = report.find(title);
  EXPECT_NE(at, std::string::npos) << title;
  if (at == std::string::npos) return side;
  const std::vector<std::string> records = testing::split_records(report.substr(at));
  // The title, the lower rule, two empty records and the three heading lines, then the rows.
  for (std::size_t r = 7; r < records.size() && records[r].size() == 71; ++r) {
    const std::string field = records[r].substr(31, 8);
    const bool asterisks = field.find('*') != std::string::npos;
    EXPECT_FALSE(asterisks) << title << ": " << records[r];
    side.push_back(asterisks ? std::nan("") : std::stod(field));
  }
  return side;
}

struct FindingCase {
  const char* what;
  std::function<void(InputFileBuilder&)> pile;
  std::vector<std::string> titles;  // the tables to check
};

// A closed 24 in steel pipe, 30 ft embedded without stick-up, rows every foot, printed each.
void closed_pipe(InputFileBuilder& b) {
  b.units_and_counts = "1 1 4 1";
  b.pile_line = "0 0 24 0 29000000 30 0";
  b.pile_options = "0 1 1 0 4 0 0";
  b.depth_and_area = "40 0";
}

const FindingCase kCases[] = {
    // Sand without limits of the user's to 10 ft, then from 11.4 ft sand with a maximum unit
    // friction of 30 psf (and bearing of 50000 psf). The pair of points across the gap runs from
    // "no limit" (9999999) to the limit; segment 12 (11 to 12 ft) starts within the gap and
    // carried that line past 11.4 ft to its middle: a maximum unit friction of about -714000
    // ksf, and FHWA, USACE and API RP-2A tables of side resistances far below zero, written as
    // asterisks.
    {"a limit beside no limit across a gap between layers",
     [](InputFileBuilder& b) {
       closed_pipe(b);
       b.method_flags = "1 1 1 1 0 0 0 0 0";
       b.soil = {"0 1 0 120 30 0",    "0 0 0 0 0 0 0 0 0 1 1 0 0 0",
                 "10 1 0 120 30 0",   "0 0 0 0 0 0 0 0 0 1 1 0 0 0",
                 "11.4 1 0 120 30 0", "30 50000 0 0 0 0 0 0 0 1 1 0 0 0",
                 "40 1 0 120 30 0",   "30 50000 0 0 0 0 0 0 0 1 1 0 0 0"};
     },
     {"*  FED. HWY. METHOD  *", "* ARMY CORPS METHOD  *", "*  API RP-2A (2010)  *"}},
    // Clay of 2000 psf and a cone resistance of 60000 psf to 10 ft, then from 11.4 ft sand
    // without either. The pair of points across the gap runs from those values to 0; segment 12
    // (11 to 12 ft) starts within it and carried the line past 11.4 ft to its middle: a strength
    // of -0.143 ksf, taken from the cone resistance of -4286 psf as -0.286 ksf, and FHWA, USACE
    // and API RP-2A clay friction pulling against the load there.
    {"a strength falling across a gap between layers",
     [](InputFileBuilder& b) {
       closed_pipe(b);
       b.method_flags = "1 1 1 1 0 0 0 0 0";
       b.soil = {"0 2 1.5 120 0 0",  "0 0 2000 1000 1 20 60000 0 0 1 1 0 0 0",
                 "10 2 1.5 120 0 0", "0 0 2000 1000 1 20 60000 0 0 1 1 0 0 0",
                 "11.4 1 0 30 30 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0",
                 "40 1 0 30 30 0",   "0 0 0 0 0 0 0 0 0 1 1 0 0 0"};
     },
     {"*  FED. HWY. METHOD  *", "* ARMY CORPS METHOD  *", "*  API RP-2A (2010)  *"}},
    // Sand without a friction angle and without a blow count keeps phi = 0: API RP-2A took
    // delta = phi - 5 = -5 degrees and a unit friction of -0.0699 p', a side resistance that fell
    // with depth (-47 kip at the tip).
    {"sand without a friction angle under API RP-2A",
     [](InputFileBuilder& b) {
       closed_pipe(b);
       b.units_and_counts = "1 1 2 1";
       b.soil = {"0 1 0 120 0 0", "0 0 0 0 0 0 0 0 0 1 1 0 0 0", "40 1 0 120 0 0",
                 "0 0 0 0 0 0 0 0 0 1 1 0 0 0"};
     },
     {"*  API RP-2A (2010)  *"}},
};

class WholeRunFindings : public ::testing::TestWithParam<FindingCase> {};

TEST_P(WholeRunFindings, NoUnitFrictionAgainstTheLoadNorAFallingSideResistance) {
  const FindingCase& c = GetParam();
  InputFileBuilder b;
  c.pile(b);
  testing::PileRun run;
  run.write_input(b);
  ASSERT_EQ(run.run(), 0) << c.what << "\n" << run.errors.str();
  const std::string report = run.report();
  for (const std::string& title : c.titles) {
    const std::vector<double> side = side_column(report, title);
    ASSERT_EQ(side.size(), 31u) << c.what << ": " << title;
    for (std::size_t j = 1; j < side.size(); ++j) {
      EXPECT_GE(side[j], side[j - 1]) << c.what << ": " << title << ", row " << j + 1;
    }
  }
  // The capacity rows of the plot data file, (2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3): 51
  // columns, the unit side friction last; none pulls against the load.
  const std::string plot = run.plot();
  EXPECT_EQ(plot.find('*'), std::string::npos) << c.what;
  int capacity_rows = 0;
  for (const std::string& record : testing::split_records(plot)) {
    if (record.size() != 51) continue;
    ++capacity_rows;
    EXPECT_GE(std::stod(record.substr(42, 9)), 0.0) << c.what << ": " << record;
  }
  // 31 printed rows in each table written.
  EXPECT_GE(capacity_rows, 31 * static_cast<int>(c.titles.size())) << c.what;
  EXPECT_EQ(capacity_rows % 31, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRunFindings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FindingCase>& param) {
                           return "Case" + std::to_string(param.index);
                         });

// A 72 in open pipe (70 in inside), 20 ft embedded in sand, rows every 0.2 ft, the four cone
// methods, on a CPT profile of 600000 psf that ends (0 psf) 0.2 ft below its last point. Each
// of the four methods had a tip below zero (printed 0.0) at the row given.
struct TipFindingCase {
  const char* what;
  const char* pile_line;
  const char* plug_option;  // clay option, plug condition, long-pile option
  const char* cpt;
  int row;               // the row that went below zero
  int row_above;         // a row above it, and
  double tip_above_kip;  // its tip
};

const TipFindingCase kTipCases[] = {
    // No tip averaging, unplugged. The annulus tip of segment 87 runs from 600 ksf x 0.7853975
    // x (72^2 - 70^2) / 144 = 929.387 kip at its top (17.2 ft) to the cone resistance at
    // 17.4 ft, about 0, at its bottom. The segment tops are summed 0.2 ft at a time and segment
    // 87 ends at 17.39999999999997 ft, 3e-14 ft above row 88 (87 x 0.2 = 17.400000000000002
    // ft); the row belongs to segment 87 (the boundary tolerance is 1e-6), and the line carried
    // past the segment's bottom gave -1.6e-11 kip.
    {"an annulus falling to no cone resistance", "0 0 72 70 29000000 20 0 0 0 0", "0 2 0",
     "1 3\r\n0 600000\r\n17.2 600000\r\n17.4 0\r\n", 88, 87, 929.3870766957602},
    // The tip averaged over 1.5 diameters (9 ft), the plug computed. Row 52 (10.2 ft) averages
    // 1.2 to 19.2 ft, where the cone resistance is 0: the mean is the integral from the surface
    // to 19.2 ft less that to 1.2 ft, the same number (the tip over the first 1.2 ft) rounded
    // in two ways, and the difference was -7.6e-14 to -2.5e-13 kip. Row 1 averages 0 to 9 ft
    // (over 18 ft, the window above the surface counting as 0), the unplugged tip governing:
    // the annulus of 929.387 kip over the first 1.0 ft, falling to 0 over the next 0.2 ft,
    // 929.387 x 1.1 / 18 = 56.796 kip.
    {"a tip averaged where the cone resistance has ended", "0 0 72 70 29000000 20 0", "0 0 0",
     "1 3\r\n0 600000\r\n1 600000\r\n1.2 0\r\n", 52, 1, 56.796},
};

class WholeRunFindingsTip : public ::testing::TestWithParam<TipFindingCase> {};

TEST_P(WholeRunFindingsTip, NoTipBelowZeroInCompression) {
  const TipFindingCase& c = GetParam();
  InputFileBuilder b;
  b.pile_line = c.pile_line;
  b.pile_options = "0 0.2 1 0 7 1 0";
  b.method_flags = "0 0 0 0 0 1 1 1 1";
  b.depth_and_area = "35 0";
  b.soil = {"0 1 0 60 33 0", "0 0 0 20 0 0 0 0 0 1 1 0 0 0", "35 1 0 60 33 0",
            "0 0 0 20 0 0 0 0 0 1 1 0 0 0"};
  b.clay_plug_long = c.plug_option;
  testing::PileRun run;
  run.write_input(b, c.cpt);
  ASSERT_EQ(run.run(), 0) << c.what << "\n" << run.errors.str();
  const State& s = *run.state;
  ASSERT_EQ(s.grid.row_count, 101) << c.what;
  for (const int m : {method::NGI, method::ICP, method::FUGRO, method::UWA}) {
    const MethodResult& r = s.results.of(m);
    EXPECT_NEAR(r.unfactored_tip_capacity(c.row_above), c.tip_above_kip, 1e-3)
        << c.what << ", method " << m;
    EXPECT_LT(r.unfactored_tip_capacity(c.row), 1e-9) << c.what << ", method " << m;
    for (int j = 1; j <= s.grid.row_count; ++j) {
      EXPECT_GE(r.unfactored_tip_capacity(j), 0.0) << c.what << ", method " << m << ", row " << j;
      EXPECT_GE(r.tip_capacity(j), 0.0) << c.what << ", method " << m << ", row " << j;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeRunFindingsTip, ::testing::ValuesIn(kTipCases),
                         [](const ::testing::TestParamInfo<TipFindingCase>& param) {
                           return "Case" + std::to_string(param.index);
                         });

// A closed 24 in pipe, 20 ft embedded in sand, rows every 0.1 ft, the four cone methods, on a CPT
// profile of 0 psf to 0.3 ft rising to 500000 psf at 10 ft. Segment 4 starts at 3 x 0.1 =
// 0.30000000000000004 ft, a hair below the point at 0.3 ft, where the look-up of the profile
// rounded to -5.8e-11 psf: ICP/MTD, Fugro and UWA took a unit friction of about -2e-16 ksf, a
// side resistance of -5e-17 kip and (ICP/MTD, UWA) a tip of -7e-14 kip at row 5 from it.
TEST(WholeRunFindingsCone, NoConeResistanceBelowZeroAHairBelowAPointOfNone) {
  InputFileBuilder b;
  b.pile_line = "0 0 24 0 29000000 20 0 0 0 0";
  b.pile_options = "0 0.1 1 0 7 1 0";
  b.method_flags = "0 0 0 0 0 1 1 1 1";
  b.depth_and_area = "35 0";
  b.soil = {"0 1 0 60 33 0", "0 0 0 20 0 0 0 0 0 1 1 0 0 0", "35 1 0 60 33 0",
            "0 0 0 20 0 0 0 0 0 1 1 0 0 0"};
  testing::PileRun run;
  run.write_input(b, "1 3\r\n0 0\r\n0.3 0\r\n10 500000\r\n");
  ASSERT_EQ(run.run(), 0) << run.errors.str();
  const State& s = *run.state;
  ASSERT_EQ(s.grid.row_count, 201);
  for (const int m : {method::NGI, method::ICP, method::FUGRO, method::UWA}) {
    const MethodResult& r = s.results.of(m);
    for (int j = 1; j <= s.grid.row_count; ++j) {
      EXPECT_GE(r.method_unit_friction(j), 0.0) << "method " << m << ", row " << j;
      EXPECT_GE(r.method_cumulative_side(j), 0.0) << "method " << m << ", row " << j;
      EXPECT_GE(r.unfactored_tip_capacity(j), 0.0) << "method " << m << ", row " << j;
    }
    // The rows below take the profile's rise: at 20 ft a tip of some hundred kip.
    EXPECT_GT(r.unfactored_tip_capacity(201), 1.0) << "method " << m;
  }
}

// The Revised Lambda table of a closed 12-in pipe (11-in bore, E 29000000 psi) embedded 50 ft in
// clay of 60 pcf: cu 6000 psf with a maximum unit friction of 800 psf to 20 ft, cu 200 psf without
// a maximum below. The maximum holds the side resistance at 19 * 0.8 * 3.14159 = 47.8 kip at
// 19 ft while the method's total is 163.4136 kip; the row at 20 ft catches up to the total,
// 169.8259 kip, and the rows below, whose totals stay under it, each add the method's own slope
// of that row, 169.8259 - 163.4136 = 6.412342 kip: 176.2382 kip at 21 ft and 169.8259 + 30 *
// 6.412342 = 362.1962 kip at 50 ft (3832.0 when they repeated the catch-up). In tension with the
// factor 0.7: 118.8781, 123.3667 and 253.5373 kip. (The totals are worked in the method's tests.)
TEST(WholeRunFindingsRevisedLambda, RowsBelowACatchUpRowDoNotRepeatIt) {
  struct Loading {
    const char* record;
    double factor;
  };
  for (const Loading& loading : {Loading{"2 1.0", 1.0}, Loading{"1 0.7", 0.7}}) {
    SCOPED_TRACE(loading.record);
    InputFileBuilder b;
    b.units_and_counts = "1 1 4 1";
    b.pile_line = "0 0 12 11 29000000 50 0";
    b.pile_options = "0 1 1 0 4 0 0";
    b.method_flags = "0 0 1 1 0 0 0 0 0";
    b.depth_and_area = "60 0";
    b.soil = {"0 2 0 60 0 0",  "800 0 6000 0 0 0 0 0 0 1 1 0 0 0",
              "20 2 0 60 0 0", "800 0 6000 0 0 0 0 0 0 1 1 0 0 0",
              "20 2 0 60 0 0", "0 0 200 0 0 0 0 0 0 1 1 0 0 0",
              "60 2 0 60 0 0", "0 0 200 0 0 0 0 0 0 1 1 0 0 0"};
    b.loading = loading.record;
    testing::PileRun run;
    run.write_input(b);
    ASSERT_EQ(run.run(), 0) << run.errors.str();
    const std::vector<double> side = side_column(run.report(), "*  LAMBDA 2 METHOD   *");
    ASSERT_EQ(side.size(), 51u);
    // F8.1: within half the last digit.
    EXPECT_NEAR(side[19], loading.factor * 47.75217, 0.05);
    EXPECT_NEAR(side[20], loading.factor * 169.8259, 0.05);
    EXPECT_NEAR(side[21], loading.factor * 176.2382, 0.05);
    EXPECT_NEAR(side[50], loading.factor * 362.1962, 0.05);
  }
}

}  // namespace
}  // namespace varno
