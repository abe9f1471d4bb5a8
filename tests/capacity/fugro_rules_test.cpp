// Fugro-05 unit side friction in sand: compression away from and near the tip, tension, and the
// two unit systems.
#include "capacity/methods/fugro_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "capacity/methods/cone_rules.h"

namespace varno {
namespace {

constexpr double KPA_PER_KSF = 47.88;  // the ratio of the two reference pressures

// qc = 200 ksf, p' = 2 ksf, pa = 2.0885546 ksf:
//   compression 0.08 x 200 x (2 / 2.0885546)^0.05 = 16 x 0.9978361 = 15.9653771
//   tension 0.045 x 200 x (2 / 2.0885546)^0.15 = 9 x 0.9935223 = 8.9417011
TEST(FugroSand, CompressionAndTensionAgainstTheDistanceRatio) {
  struct Case {
    double hr;
    bool tension;
    double f;  // ksf
  };
  const std::vector<Case> cases = {
      {10, false, 2.0099220},   // 15.9653771 x 10^-0.9 = 15.9653771 x 0.1258925
      {4, false, 4.5848508},    // both branches meet: 15.9653771 x 4^-0.9 = x 0.2871746
      {2, false, 2.2924254},    // 15.9653771 x 4^-0.9 x 2 / 4: half the value at 4
      {0.5, false, 0.5731063},  // x 0.5 / 4, on to zero at the tip
      {10, true, 1.2630488},    // 8.9417011 x 10^-0.85 = 8.9417011 x 0.1412537
      {4, true, 2.7521313},     // 8.9417011 x 4^-0.85 = 8.9417011 x 0.3077861
      {2, true, 2.7521313},     // max(4, 2) = 4
  };
  const double pa = cone_side_reference_pressure_ksf_kpa(false);
  for (const auto& c : cases) {
    EXPECT_NEAR(fugro_sand_unit_friction(200.0, 2.0, pa, c.hr, c.tension), c.f, 1e-7)
        << c.hr << (c.tension ? " tension" : " compression");
  }
  // Just either side of hR = 4 the compression friction is continuous.
  EXPECT_NEAR(fugro_sand_unit_friction(200.0, 2.0, pa, 4.0 + 1e-9, false),
              fugro_sand_unit_friction(200.0, 2.0, pa, 4.0 - 1e-9, false), 1e-8);
  // No effective stress: no friction in either direction.
  EXPECT_EQ(fugro_sand_unit_friction(200.0, 0.0, pa, 10, false), 0.0);
  EXPECT_EQ(fugro_sand_unit_friction(200.0, 0.0, pa, 10, true), 0.0);
}

TEST(FugroSand, EnglishAndSiAgree) {
  const double pa_en = cone_side_reference_pressure_ksf_kpa(false);
  const double pa_si = cone_side_reference_pressure_ksf_kpa(true);
  for (bool tension : {false, true}) {
    const double en = fugro_sand_unit_friction(200.0, 2.0, pa_en, 10, tension);
    const double si =
        fugro_sand_unit_friction(200.0 * KPA_PER_KSF, 2.0 * KPA_PER_KSF, pa_si, 10, tension);
    EXPECT_NEAR(si, en * KPA_PER_KSF, 1e-7 * si) << tension;
  }
}

}  // namespace
}  // namespace varno
