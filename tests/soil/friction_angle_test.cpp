#include "soil/friction_angle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace varno {
namespace {

struct SptCase {
  double n;
  double stress_psi;
  double expected;
  const char* why;
};

class FrictionAngleFromSpt : public ::testing::TestWithParam<SptCase> {};

TEST_P(FrictionAngleFromSpt, ChartLimitedByTheBlowCountCurve) {
  const SptCase& c = GetParam();
  EXPECT_NEAR(estimate_friction_angle_from_spt(c.n, c.stress_psi), c.expected, 1e-12) << c.why;
}

// Curves: C0, C20, C40 (chart at 0, 20, 40 psi), L0 and L40 (limit at 0 and 40 psi).
INSTANTIATE_TEST_SUITE_P(
    Cases, FrictionAngleFromSpt,
    ::testing::Values(
        // Lowest band (0 to 20 psi, 20 included): C0 + (s/20)(C20 - C0).
        SptCase{20.0, 0.0, 37.5, "chart C0(20) = 45; limit L0(20) = 35 + 10/20*5 = 37.5"},
        SptCase{10.0, 10.0, 33.75,
                "chart 38 + 0.5*(32 - 38) = 35; limit 35 - 0.25*(35 - 30) = 33.75"},
        SptCase{1.0, 0.0, 16.0, "chart between (0,0) and (2,32): 16; limit 30"},
        SptCase{1.0, 10.0, 23.0,
                "chart 16 + 0.5*(30 - 16) = 23; limit 30 - 0.25*5 = 28.75: chart governs"},
        SptCase{2.0, 10.0, 28.75, "chart 32 + 0.5*(30 - 32) = 31; limit 28.75"},
        SptCase{30.0, 20.0, 37.5,
                "20 psi is the lowest band: 45 + 1*(39 - 45) = 39; limit 40 - 0.5*5 = 37.5"},
        // Middle band (20 to 40 psi, both excluded).
        SptCase{30.0, 30.0, 36.25, "chart 39 + 0.5*(36 - 39) = 37.5; limit 40 - 0.75*5 = 36.25"},
        SptCase{5.0, 30.0, 28.75,
                "N <= 6 gives 30; limit L0(5) = 32.5, L40(5) = 27.5: 32.5 - 0.75*5 = 28.75"},
        SptCase{7.0, 21.0, 30.5, "6 < N < 10 takes C20 alone: 30.5; limit 33.5 - 0.525*5 = 30.875"},
        SptCase{60.0, 30.0, 39.25, "N > 55: 40 + 0.5*(45 - 40) = 42.5; limit 43 - 0.75*5 = 39.25"},
        // Highest band (40 psi and more).
        SptCase{15.0, 40.0, 31.25, "40 psi is the highest band: C40(15) = 32; L40(15) = 31.25"},
        SptCase{40.0, 50.0, 36.0, "C40(40) = 37; L40(40) = 35 + 10/30*3 = 36"},
        // Where the chart has no curve, the limit is the estimate.
        SptCase{5.0, 50.0, 27.5, "N <= 10 above 40 psi: L40(5) = 27.5"},
        SptCase{10.0, 40.0, 30.0, "N = 10 at 40 psi: L40(10) = 30"},
        SptCase{95.0, 50.0, 38.0, "N >= 90 above 40 psi: L40 held at 38"},
        SptCase{90.0, 30.0, 39.25, "N = 90 in the middle band: 43 - 0.75*5 = 39.25"},
        SptCase{150.0, 25.0, 39.875, "N > 90 in the middle band: 43 - 0.625*5 = 39.875"}));

TEST(FrictionAngleFromSpt, DefinedAndBoundedForEveryBlowCountAndStress) {
  // The estimate never exceeds the blow-count limit and is never undefined.
  for (double n = 0.25; n <= 200.0; n += 0.25) {
    for (double s = 0.0; s <= 80.0; s += 0.5) {
      const double phi = estimate_friction_angle_from_spt(n, s);
      ASSERT_TRUE(std::isfinite(phi)) << n << " " << s;
      ASSERT_GT(phi, 0.0) << n << " " << s;
      ASSERT_LE(phi, 43.0) << n << " " << s;
    }
  }
}

}  // namespace
}  // namespace varno
