// Fugro-05: the sand rule in compression away from and near the tip and in tension, in both unit
// systems; the side friction along a pile in sand, clay by the ICP/MTD rule; the unit end bearing
// of tip code 7.
#include "capacity/methods/fugro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/cone_side_inputs.h"
#include "capacity/methods/cone_test_columns.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/unit_factors.h"

namespace varno {
namespace {

const UnitFactors kEnglish = make_unit_factors(unit_system::ENGLISH);
const UnitFactors kSi = make_unit_factors(unit_system::SI);

constexpr double PA_RATIO = 47.88;  // kPa per ksf between the two reference pressures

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
  const double pa = cone_side_reference_pressure(kEnglish);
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
  const double pa_en = cone_side_reference_pressure(kEnglish);
  const double pa_si = cone_side_reference_pressure(kSi);
  for (bool tension : {false, true}) {
    const double en = fugro_sand_unit_friction(200.0, 2.0, pa_en, 10, tension);
    const double si =
        fugro_sand_unit_friction(200.0 * PA_RATIO, 2.0 * PA_RATIO, pa_si, 10, tension);
    EXPECT_NEAR(si, en * PA_RATIO, 1e-7 * si) << tension;
  }
}

// The open pipe in uniform sand (cone_sand_pipe): qc = 200 ksf, R* = 3.4278273 in,
// f = 0.08 x 200 x (p' / 2.0885546)^0.05 x (h/R*)^-0.9 at the segment bottoms:
//   1: p' 0.3, (p'/pa)^0.05 = 0.9075358, h/R* = 70.015196, ^-0.9 = 0.0218437, f = 0.3171836
//   2: p' 0.6, 0.9395400, h/R* = 52.511397, 0.0282990, f = 0.4254094
//   3: p' 0.9, 0.9587819, h/R* = 35.007598, 0.0407619, f = 0.6253077
//   4: p' 1.2, 0.9726728, h/R* = 17.503799, 0.0760643, f = 1.1837710
// Row 1 (p' = 0) has none; C(5) = 15.7079506 x (2 (0.3171836 + 0.4254094 + 0.6253077) +
// 1.1837710) = 15.7079506 x 3.9195724 = 61.568448 kip.
TEST(FugroSideFriction, OpenPipeInSandEnglishAndSi) {
  auto en = testing::cone_sand_pipe(false);
  EXPECT_TRUE(testing::compute_side(*en, method::FUGRO).empty());
  const MethodResult& r = en->results.of(method::FUGRO);
  EXPECT_EQ(r.method_unit_friction(1), 0.0);
  EXPECT_NEAR(r.method_unit_friction(2), 0.3171836, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(5), 1.1837710, 1e-7);
  EXPECT_NEAR(r.method_cumulative_side(5), 61.568448, 1e-5);
  EXPECT_DOUBLE_EQ(r.plug_segment_friction.bottom(4), en->side.segment_friction.bottom(4));

  auto si = testing::cone_sand_pipe(true);
  testing::compute_side(*si, method::FUGRO);
  testing::expect_si_rows_agree(*en, *si, method::FUGRO);
}

TEST(FugroSideFriction, TensionTakesTheRuleAndNoReductionFactor) {
  // In tension the rule's own form holds and the accumulation applies no reduction factor (0.5
  // given): row 5, the bottom of segment 4, p' = 1.2 ksf, h/R* = 60 / 3.4278273 = 17.503799:
  //   f = 0.045 x 200 x (1.2 / 2.0885546)^0.15 x 17.503799^-0.85
  //     = 9 x 0.9202383 x 0.0877683 = 0.7269095 ksf
  auto s = testing::cone_sand_pipe(false);
  s->run.loading_type = loading::TENSION;
  s->run.tension_reduction_factor = 0.5;
  testing::compute_side(*s, method::FUGRO);
  EXPECT_NEAR(s->results.of(method::FUGRO).method_unit_friction(5), 0.7269095, 1e-7);
}

TEST(FugroEndBearing, AreaRatio) {
  // SI, qc = 10000 kPa, pa = 100: q = 8.5 * 100 * Ar^0.25 * sqrt(100) = 8500 Ar^0.25.
  //   Closed (Di 0): 8500. Di 500 of 1000 mm: Ar = 0.75, 0.75^0.25 = 0.9306049: 7910.1413.
  //   Declared closed with Di 500: full section, 8500.
  struct Case {
    int closed_end;
    double inside_diameter;
    double q;
  };
  const Case cases[]{{0, 0.0, 8500.0}, {0, 500.0, 7910.1413}, {1, 500.0, 8500.0}};
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::FUGRO, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->seg.seg_cone_resistance(1) = 10000.0;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
  }
  // No cone resistance bears nothing; a negative CPT reading at the segment too (no NaN).
  auto s = testing::end_bearing_column(tip_method::FUGRO, soil_type::SAND, 1, true);
  s->pile.outside_diameter = 1000.0;
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  s->cpt.cpt_point_count = 1;
  s->cpt.cpt_cone_resistance(1) = -50.0;
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
}

}  // namespace
}  // namespace varno
