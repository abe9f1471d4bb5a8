/*
 * Checks how the embedded pile length is divided into result rows, which of them are printed, and
 * which positions are reported for them. The tests build a state with english_pile, adjust the run
 * options, call lay_penetration_grid and, where positions matter, compute_positions afterwards,
 * since that works on the rows already laid. Rows are numbered from 1 and the first lies at the
 * ground surface. Grids that cannot be used must stop the run with a message, which CapturedIo
 * collects.
 */
#include "soil/penetration_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/constants.h"
#include "common/errors.h"
#include "soil_fixture.h"

namespace varno {
namespace {

using testing::CapturedIo;
using testing::english_pile;

struct GridCase {
  double embedded;
  double dz;
  int printing_increment;
  int rows;
  std::vector<int> printed;
  const char* why;
};

class PenetrationGridRows : public ::testing::TestWithParam<GridCase> {};

TEST_P(PenetrationGridRows, RowCountDepthsAndPrintedRows) {
  const GridCase& c = GetParam();
  auto s = english_pile(c.embedded, c.dz, c.embedded + 5.0);
  // Must be set before the grid is laid, because lay_penetration_grid also fills printed_row_count
  // from it.
  s->run.printing_increment = c.printing_increment;
  lay_penetration_grid(*s);
  EXPECT_EQ(s->grid.row_count, c.rows) << c.why;
  EXPECT_EQ(printed_rows(c.rows, c.printing_increment), c.printed) << c.why;
  EXPECT_EQ(s->grid.printed_row_count, static_cast<int>(c.printed.size())) << c.why;
  for (int j = 1; j <= c.rows; ++j) {
    // Compared exactly, so each depth has to be the product (j - 1) * dz. Adding dz row by row
    // would round differently: six steps of 0.1 add up to 0.6, while 6 * 0.1 gives
    // 0.6000000000000001.
    EXPECT_EQ(s->grid.row_depth(j), static_cast<double>(j - 1) * c.dz) << j;
  }
}

// Printed rows are 1, 1 + i, 1 + 2i and so on, with the last row added if the steps miss it: with
// i = 3 and 21 rows they reach 19, and 21 is appended. In floating point 0.7 / 0.1 falls just
// below 7, so plain truncation would lose a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, PenetrationGridRows,
    ::testing::Values(
        GridCase{20.0, 1.0, 5, 21, {1, 6, 11, 16, 21}, "M = 20 / 1 + 1"},
        GridCase{20.0, 1.0, 3, 21, {1, 4, 7, 10, 13, 16, 19, 21}, "the last row added once"},
        GridCase{4.0, 1.0, 1, 5, {1, 2, 3, 4, 5}, "every row"},
        GridCase{4.0, 1.0, 7, 5, {1, 5}, "increment beyond M: first and last"},
        GridCase{0.6, 1.0, 2, 1, {1}, "shorter than one increment: the ground surface only"},
        GridCase{
            29.9999995, 1.0, 10, 31, {1, 11, 21, 31}, "29.9999995 + 1e-6 truncates to 30, not 29"},
        GridCase{0.7, 0.1, 2, 8, {1, 3, 5, 7, 8}, "0.7 / 0.1 counts 7 increments"}));

TEST(PenetrationGridRows, PrintedRowCountAgreesWithThePrintedRows) {
  for (int m = 1; m <= 60; ++m) {
    // Increments run past the largest grid of 60 rows, so the case where only the first and last
    // rows are printed is covered for every size, as is the single row that is both.
    for (int i = 1; i <= 70; ++i) {
      auto s = english_pile(static_cast<double>(m - 1), 1.0, 100.0);
      s->run.printing_increment = i;
      lay_penetration_grid(*s);
      ASSERT_EQ(s->grid.row_count, m);
      const auto rows = printed_rows(m, i);
      ASSERT_EQ(s->grid.printed_row_count, static_cast<int>(rows.size())) << m << " " << i;
      ASSERT_EQ(rows.front(), 1);
      ASSERT_EQ(rows.back(), m);
    }
  }
}

TEST(PenetrationGridLimits, FiveHundredRowsProceed) {
  auto s = english_pile(49.9, 0.1, 60.0);  // 49.9 / 0.1 = 499.00000000000006
  lay_penetration_grid(*s);
  // 500 is the largest count accepted: 499 increments plus the row at the surface.
  EXPECT_EQ(s->grid.row_count, 500);
}

TEST(PenetrationGridLimits, MoreThan500RowsStop) {
  auto s = english_pile(60.0, 0.1, 70.0);  // 601 rows
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { lay_penetration_grid(*s); }));
  // The message has to reach both the report and the console, with the length, the increment and
  // the resulting row count filled in.
  for (const std::string& text : {out.report(), out.console()}) {
    EXPECT_NE(text.find("THE EMBEDDED PILE LENGTH OF 60.00 FT. WITH A LENGTH INCREMENT OF "
                        "0.100 FT."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("GIVES 601 RESULT ROWS, MORE THAN THE 500"), std::string::npos);
  }
}

TEST(PenetrationGridLimits, PrintingIncrementBelowOneStops) {
  auto s = english_pile(20.0, 1.0, 30.0);
  s->run.printing_increment = 0;
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { lay_penetration_grid(*s); }));
  EXPECT_NE(out.report().find("THE PRINTING INCREMENT 0 IS LESS THAN 1"), std::string::npos);
  // Called directly, printed_rows treats an increment below 1 as an internal error, while the grid
  // reports the same value as an input error and stops the run.
  EXPECT_THROW(printed_rows(21, 0), InternalError);
}

// --- Positions printed for the rows ---

TEST(Positions, DepthAndLengthAlongABatteredPile) {
  auto s = english_pile(5.0, 1.0, 10.0);
  s->pile.batter_angle = 10.0 * PI_SINGLE / 180.0;
  lay_penetration_grid(*s);
  compute_positions(*s);
  const double c = std::cos(s->pile.batter_angle);  // 0.98481
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(s->grid.depth_position(j), (j - 1) * c) << j;  // vertical depth
    EXPECT_EQ(s->grid.plot_position(j), j - 1.0) << j;       // along the pile
  }
  EXPECT_NEAR(s->grid.depth_position(6), 4.92404, 1e-5);
}

TEST(Positions, ElevationsBelowTheReference) {
  auto s = english_pile(6.0, 2.0, 10.0);
  // Option 1 turns both positions into elevations counted down from the reference: row 3 lies at
  // 100 - 2 * 2 = 96.
  s->run.elevation_output_option = 1;
  s->run.reference_elevation = 100.0;
  lay_penetration_grid(*s);
  compute_positions(*s);
  const std::vector<double> expected{100.0, 98.0, 96.0, 94.0};
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(s->grid.depth_position(j), expected[j - 1]) << j;
    EXPECT_EQ(s->grid.plot_position(j), expected[j - 1]) << j;
  }

  // Battered 30 degrees, reference 50 m: 50 - (x - x1) cos 30 in both positions.
  const std::vector<double> x{0.0, 2.0, 4.0};
  const double b = 30.0 * PI_SINGLE / 180.0;
  const auto depth = compute_depth_or_elevation(x, b, 50.0, 1);
  const auto plot = compute_pile_length_or_elevation(x, b, 50.0, 1);
  EXPECT_NEAR(depth[2], 50.0 - 4.0 * 0.8660254, 1e-6);
  // With elevations the plot position also uses the vertical distance, not the length along the
  // battered pile, so the two results are identical.
  EXPECT_EQ(depth, plot);
}

TEST(Positions, MeasuredFromTheFirstPosition) {
  // The depth is taken from x(1), the plot position keeps x itself (depth option 0 and 2).
  const std::vector<double> x{5.0, 6.0, 8.0};
  // With these options the reference of 100 has no effect on either result.
  for (const int option : {0, 2}) {
    EXPECT_EQ(compute_depth_or_elevation(x, 0.0, 100.0, option),
              (std::vector<double>{0.0, 1.0, 3.0}));
    EXPECT_EQ(compute_pile_length_or_elevation(x, 0.0, 100.0, option), x);
  }
  // Option 1 is measured from the first position, so an empty list must be handled before x(1) is
  // read.
  EXPECT_TRUE(compute_depth_or_elevation({}, 0.0, 0.0, 1).empty());
}

}  // namespace
}  // namespace varno
