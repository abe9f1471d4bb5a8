// A battered pile whose soil column needs more vertical increments than length increments: the
// column reaches the soil depth, so the tip window below the pile tip reads the soil that is
// there.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

// An English open pipe 24 in by 23 in, 99.8 ft long without stick-up, at a batter of 30
// degrees, in 0.2 ft increments, with the tip averaged over 3 diameters: soft clay
// (su 1000 psf) to 88 ft over `below` to 100 ft.
std::unique_ptr<State> run_battered_pile(const std::string& below_top,
                                         const std::string& below_values) {
  testing::InputFileBuilder b;
  b.units_and_counts = "1 100 4 0";
  b.pile_line = "0 0 24 23 29000000 99.8 0 0 0 2";
  b.end_section = "0 0 30";
  b.pile_options = "0 0.2 1 0 4 0 0";
  b.depth_and_area = "100 0";
  const std::string soft = "0 0 1000 1000 1 20 0 0 0 1 1 0 0 0";
  b.soil = {"0 2 0 110 0 0",   soft,         "88 2 0 110 0 0",   soft,
            "88 " + below_top, below_values, "100 " + below_top, below_values};
  testing::PileRun run;
  run.write_input(b);
  EXPECT_EQ(run.run(), 0) << run.errors.str();
  return std::move(run.state);
}

TEST(BatteredColumn, TheTipWindowReadsTheLayerBelowTheSoftClay) {
  const auto stiff = run_battered_pile("2 0 110 0 0", "0 0 8000 8000 1 20 0 0 0 1 1 0 0 0");
  const auto sand = run_battered_pile("1 0 120 40 0", "0 0 0 0 30 0 0 0 0 1 1 0 0 0");
  const auto soft = run_battered_pile("2 0 110 0 0", "0 0 1000 1000 1 20 0 0 0 1 1 0 0 0");

  // 100 / 0.2 = 500 length increments pass the segment limit; the vertical increment is
  // 0.2 cos 30 = 0.17320508 ft, and 100 / 0.17320508 = 577.35: 577 segments to 99.94 ft.
  const State& s = *stiff;
  ASSERT_EQ(s.seg.segment_count, 577);
  EXPECT_NEAR(s.seg.seg_bottom_depth(577), 577 * 0.17320508, 1e-6);
  const int m = s.grid.row_count;
  ASSERT_EQ(m, 500);  // 99.8 / 0.2 + 1

  // The annulus, 0.7853975 (2^2 - (23/12)^2) = 0.256345 ft2, bears 9 su: 2.30710 kip in the soft
  // clay and 18.4568 kip in the stiff clay, whose first segment starts at 509 x 0.17320508 =
  // 88.1614 ft. The tip lies at 499 x 0.17320508 = 86.4293 ft; the window of 3 x 2 ft each
  // side spans 80.4293 to 92.4293 ft: (2.30710 x 7.7321 + 18.4568 x 4.2679) / 12 = 8.0509 kip.
  EXPECT_NEAR(s.tip.row_annulus_tip(m), 8.0509, 5e-4);

  // Soft clay throughout: the plugged tip governs, 9 x 1 ksf over 0.7853975 x 2^2 =
  // 3.14159 ft2 = 28.274 kip. A stiffer layer below carries more, and sand differently again.
  EXPECT_NEAR(soft->results.of(method::API).tip_capacity(m), 28.274, 5e-4);
  EXPECT_GT(stiff->results.of(method::API).tip_capacity(m), 28.3);
  EXPECT_GT(sand->results.of(method::API).tip_capacity(m), 28.3);
  EXPECT_GT(std::abs(sand->results.of(method::API).tip_capacity(m) -
                     stiff->results.of(method::API).tip_capacity(m)),
            1.0);
}

}  // namespace
}  // namespace varno
