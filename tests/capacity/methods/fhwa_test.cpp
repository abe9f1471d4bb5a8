// FHWA (Nordlund): the end-bearing charts against their published points and the unit end
// bearing of tip code 1.
#include "capacity/methods/fhwa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(NordlundNq, AtItsPointsAndBeyond) {
  testing::expect_chart_points(lookup_nordlund_nq, {{15, 4.8f},
                                                    {17.5, 6.2f},
                                                    {20, 8.2f},
                                                    {22.5, 12.0f},
                                                    {25, 15.0f},
                                                    {27.5, 21.0f},
                                                    {30, 30.0f},
                                                    {32.5, 43.0f},
                                                    {35, 64.0f},
                                                    {37.5, 98.0f},
                                                    {40, 160.0f},
                                                    {42.5, 265.0f},
                                                    {45, 475.0f}});
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(10.0), sp(4.8f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(50.0), 475.0);
  // 36.25: 98 - (37.5 - 36.25)(98 - 64)/2.5 = 81
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(36.25), 81.0);
}

TEST(NordlundLimitTipResistance, AtItsPointsAndBeyond) {
  testing::expect_chart_points(lookup_nordlund_limit_tip_resistance, {{30, 6.66f},
                                                                      {31.25, 11.25f},
                                                                      {32.5, 20.0f},
                                                                      {33.75, 32.5f},
                                                                      {35, 53.8f},
                                                                      {36.25, 81.3f},
                                                                      {37.5, 117.5f},
                                                                      {38.75, 159.5f},
                                                                      {40, 208.8f},
                                                                      {41.25, 262.5f},
                                                                      {42.5, 318.8f},
                                                                      {43.75, 368.8f}});
  EXPECT_DOUBLE_EQ(lookup_nordlund_limit_tip_resistance(29.0), sp(6.66f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_limit_tip_resistance(45.0), sp(368.8f));
  // 31.875 halfway between 11.25 and 20: 15.625
  EXPECT_NEAR(lookup_nordlund_limit_tip_resistance(31.875), 15.625, 1e-12);
}

TEST(NordlundAlphaT, EachCurveAtItsPoints) {
  const std::vector<double> phi{20, 20.5, 22.5, 25, 27.5, 30, 32.5, 35, 36.5, 37.5, 40, 42.5, 45};
  const std::vector<float> r20{0.365f, 0.375f, 0.416f, 0.47f, 0.525f, 0.58f, 0.637f,
                               0.68f,  0.7f,   0.715f, 0.75f, 0.78f,  0.8f};
  const std::vector<float> r30{0.256f, 0.267f, 0.319f, 0.389f, 0.4f,  0.52f, 0.605f,
                               0.67f,  0.7f,   0.715f, 0.75f,  0.78f, 0.8f};
  const std::vector<float> r45{0.177f, 0.19f, 0.242f, 0.318f, 0.4f,  0.49f, 0.578f,
                               0.66f,  0.7f,  0.715f, 0.75f,  0.78f, 0.8f};
  for (std::size_t k = 0; k < phi.size(); ++k) {
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 20.0), sp(r20[k])) << phi[k];
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 30.0), sp(r30[k])) << phi[k];
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 45.0), sp(r45[k])) << phi[k];
  }
}

TEST(NordlundAlphaT, BlendedInTheEmbedmentRatioAndHeldOutside) {
  // (42.5, 30): the D/b = 30 curve alone, 0.78.
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(42.5, 30.0), sp(0.78f));
  // (30, 25): halfway between 0.58 (D/b 20) and 0.52 (D/b 30) = 0.55.
  EXPECT_NEAR(lookup_nordlund_alpha_t(30.0, 25.0), 0.55, 1e-7);
  // (30, 37.5): halfway between 0.52 (D/b 30) and 0.49 (D/b 45) = 0.505.
  EXPECT_NEAR(lookup_nordlund_alpha_t(30.0, 37.5), 0.505, 1e-7);
  // (30, 42): 0.49 + (45 - 42)(0.52 - 0.49)/15 = 0.496.
  EXPECT_NEAR(lookup_nordlund_alpha_t(30.0, 42.0), 0.496, 1e-7);
  // D/b at or below 20: the first curve; at or above 45: the last.
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(30.0, 5.0), sp(0.58f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(30.0, 80.0), sp(0.49f));
  // phi held at 20 and 45 in every curve; (21.5, 20) halfway between 0.375 and 0.416.
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(15.0, 45.0), sp(0.177f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(50.0, 20.0), sp(0.8f));
  EXPECT_NEAR(lookup_nordlund_alpha_t(21.5, 20.0), 0.3955, 1e-7);
}

TEST(FhwaEndBearing, Nordlund) {
  // OD 12 in, embedded 20 ft: D/b = 20, the first alpha_t curve.
  // phi 40: alpha_t 0.75, N'q 160, F = 120; limit 2 * 208.8 = 417.6 ksf.
  //   p' 1 ksf: 120; p' 4 ksf is capped at 3.1328320 ksf: 375.93984 ksf.
  // SI, OD 304.8 mm, 6.096 m: p' 100 kPa: 12000; 200 kPa capped at 150: 18000 kPa, below
  //   the limit 417.6 * 47.88 = 19994.69 kPa.
  for (bool si : {false, true}) {
    auto s = testing::end_bearing_column(tip_method::FHWA, soil_type::SAND, 1, si);
    s->pile.outside_diameter = si ? 304.8 : 12.0;
    s->pile.pile_length = si ? 6.096 : 20.0;
    s->seg.seg_friction_angle(1) = 40.0;
    testing::set_stress(*s, 1, si ? 100.0 : 1.0, si ? 200.0 : 4.0);
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), si ? 12000.0 : 120.0, 1e-9);
    EXPECT_NEAR(testing::q_bottom(*s, 1), si ? 18000.0 : 375.93984, 1e-5);
  }
  // phi 30: F = 0.58 * 30 = 17.4; limit 2 * 6.66 = 13.32 ksf (637.76 kPa); p' 1 ksf (50 kPa)
  // gives 17.4 (870) -> the limit. A user maximum of 5 lowers the limit; the FHWA rule takes
  // the user's value whatever its size.
  for (bool si : {false, true}) {
    auto s = testing::end_bearing_column(tip_method::FHWA, soil_type::SAND, 1, si);
    s->pile.outside_diameter = si ? 304.8 : 12.0;
    s->pile.pile_length = si ? 6.096 : 20.0;
    s->seg.seg_friction_angle(1) = 30.0;
    testing::set_stress(*s, 1, si ? 50.0 : 1.0, si ? 50.0 : 1.0);
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), si ? 637.76160 : 13.32, 1e-4);
    s->seg.seg_max_unit_bearing(1) = 5.0;
    testing::compute_end_bearing(*s);
    EXPECT_DOUBLE_EQ(testing::q_top(*s, 1), 5.0);
  }
}

}  // namespace
}  // namespace varno
