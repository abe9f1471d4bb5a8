// The capacity charts against their published points, between the points and beyond the ends.
#include "capacity/charts.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/constants.h"

namespace varno {
namespace {

// The float matters: 1.4f differs from the double 1.4 by about 2.4e-8, far more than
// EXPECT_DOUBLE_EQ accepts (4 units in the last place), so an expected value typed as a double
// would fail.
struct ChartPoint {
  double x;
  float y;  // as published, held in single precision
};

using Lookup = double (*)(double);

// Takes the look-up as a plain function pointer, so it serves the charts of one argument; the
// Nordlund alpha_t curves need a second argument and have their own loop.
void expect_points(Lookup lookup, const std::vector<ChartPoint>& points) {
  for (const auto& p : points) {
    EXPECT_DOUBLE_EQ(lookup(p.x), sp(p.y)) << "at " << p.x;
  }
}

TEST(ApiCharts, FrictionLimitAndNqAtTheirPoints) {
  expect_points(lookup_api_friction_limit,
                {{15, 1.0f}, {20, 1.4f}, {25, 1.7f}, {30, 2.0f}, {35, 2.4f}});
  // These Nq values are whole numbers, which single precision holds exactly, so the f suffix makes
  // no difference here.
  expect_points(lookup_api_nq, {{15, 8}, {20, 12}, {25, 20}, {30, 40}, {35, 50}});
}

TEST(ApiCharts, HeldAtTheEndsAndLinearBetween) {
  // delta <= 15: 1.0 ksf; above 35: 2.4 ksf (single precision).
  EXPECT_DOUBLE_EQ(lookup_api_friction_limit(10.0), 1.0);
  EXPECT_DOUBLE_EQ(lookup_api_friction_limit(36.0), sp(2.4f));
  // 17.5: 1.4 - (20 - 17.5)(1.4 - 1.0)/5 = 1.2
  EXPECT_NEAR(lookup_api_friction_limit(17.5), 1.2, 1e-7);
  // Nq(14) = 8; Nq(22.5) = 20 - 2.5 * 8 / 5 = 16; Nq(40) = 50.
  EXPECT_DOUBLE_EQ(lookup_api_nq(14.0), 8.0);
  // Exact comparison works because 20, 12 and the step 2.5 * 8 / 5 = 4 have no rounding in binary.
  // The friction limit at 17.5 needs a tolerance because it starts from 1.4f.
  EXPECT_DOUBLE_EQ(lookup_api_nq(22.5), 16.0);
  EXPECT_DOUBLE_EQ(lookup_api_nq(40.0), 50.0);
}

// The points are unevenly spaced (5 degrees at first, 10 from 20 to 30, then 2, 4, 2, 1, 1, 5 and
// 5), so the interpolation has to divide by the width of the interval it is in. The check at 31
// covers a 2-degree interval.
TEST(UsaceNq, AtItsPointsAndBeyond) {
  expect_points(lookup_usace_nq, {{0, 1.0f},
                                  {5, 1.6f},
                                  {10, 2.7f},
                                  {15, 4.4f},
                                  {20, 7.4f},
                                  {30, 23.0f},
                                  {32, 30.0f},
                                  {36, 56.0f},
                                  {38, 68.0f},
                                  {39, 79.0f},
                                  {40, 88.0f},
                                  {45, 200.0f},
                                  {50, 415.1f}});
  // Beyond the ends the value is held, not extrapolated: carrying on the first slope to -3 would
  // give 1 - 3 * 0.6 / 5 = 0.64, and the last slope to 55 would give 630.2.
  EXPECT_DOUBLE_EQ(lookup_usace_nq(-3.0), 1.0);
  EXPECT_DOUBLE_EQ(lookup_usace_nq(55.0), sp(415.1f));
  // 31: 30 - (32 - 31)(30 - 23)/2 = 26.5
  EXPECT_DOUBLE_EQ(lookup_usace_nq(31.0), 26.5);
}

TEST(NordlundNq, AtItsPointsAndBeyond) {
  expect_points(lookup_nordlund_nq, {{15, 4.8f},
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
  // Carrying on the first slope would give 4.8 - 5 * 1.4 / 2.5 = 2.0 at 10 degrees; the chart
  // holds 4.8 instead.
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(10.0), sp(4.8f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(50.0), 475.0);
  // 36.25: 98 - (37.5 - 36.25)(98 - 64)/2.5 = 81
  EXPECT_DOUBLE_EQ(lookup_nordlund_nq(36.25), 81.0);
}

TEST(NordlundLimitTipResistance, AtItsPointsAndBeyond) {
  expect_points(lookup_nordlund_limit_tip_resistance, {{30, 6.66f},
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
  // Held at the first point: the slope of the first interval would give 6.66 - 4.59 / 1.25 = 2.988
  // at 29 degrees, and that of the last would give 418.8 at 45.
  EXPECT_DOUBLE_EQ(lookup_nordlund_limit_tip_resistance(29.0), sp(6.66f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_limit_tip_resistance(45.0), sp(368.8f));
  // 31.875 halfway between 11.25 and 20: 15.625
  EXPECT_NEAR(lookup_nordlund_limit_tip_resistance(31.875), 15.625, 1e-12);
}

// The three curves share the same values from 36.5 degrees up (0.7 to 0.8), so a mix-up between
// them can show only at smaller angles, for example 0.365, 0.256 and 0.177 at 20 degrees.
TEST(NordlundAlphaT, EachCurveAtItsPoints) {
  const std::vector<double> phi{20, 20.5, 22.5, 25, 27.5, 30, 32.5, 35, 36.5, 37.5, 40, 42.5, 45};
  const std::vector<float> r20{0.365f, 0.375f, 0.416f, 0.47f, 0.525f, 0.58f, 0.637f,
                               0.68f,  0.7f,   0.715f, 0.75f, 0.78f,  0.8f};
  const std::vector<float> r30{0.256f, 0.267f, 0.319f, 0.389f, 0.4f,  0.52f, 0.605f,
                               0.67f,  0.7f,   0.715f, 0.75f,  0.78f, 0.8f};
  const std::vector<float> r45{0.177f, 0.19f, 0.242f, 0.318f, 0.4f,  0.49f, 0.578f,
                               0.66f,  0.7f,  0.715f, 0.75f,  0.78f, 0.8f};
  // One index runs through all four lists, so a point added to phi needs a value at the same place
  // in r20, r30 and r45, or the loop reads past their ends.
  for (std::size_t k = 0; k < phi.size(); ++k) {
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 20.0), sp(r20[k])) << phi[k];
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 30.0), sp(r30[k])) << phi[k];
    EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(phi[k], 45.0), sp(r45[k])) << phi[k];
  }
}

// The blend is linear between neighbouring curves, with a width of 10 from D/b 20 to 30 and 15
// from 30 to 45. The cases cover both intervals, the middle curve itself and both held ends.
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
  // Carrying on the last blend to D/b = 80 would give 0.49 - 35 * 0.03 / 15 = 0.42.
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(30.0, 80.0), sp(0.49f));
  // phi held at 20 and 45 in every curve; (21.5, 20) halfway between 0.375 and 0.416.
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(15.0, 45.0), sp(0.177f));
  EXPECT_DOUBLE_EQ(lookup_nordlund_alpha_t(50.0, 20.0), sp(0.8f));
  // D/b = 20 lies on the first curve, so this checks the interpolation in phi alone: (0.375 +
  // 0.416) / 2 = 0.3955.
  EXPECT_NEAR(lookup_nordlund_alpha_t(21.5, 20.0), 0.3955, 1e-7);
}

// The SI values are a ladder of their own, not the English one times a single factor: 67.0 / 1.4 =
// 47.86 but 83.1 / 1.7 = 48.88. A change to one ladder therefore leaves the other untested unless
// both columns are checked.
TEST(ApiDefaultMaxUnitFriction, EnglishAndSiLadders) {
  struct Case {
    double phi;
    double ksf;
    double kpa;
  };
  // Within a band: base + (phi - phi_low) * rise / 5.
  const std::vector<Case> cases{
      {18.0, 1.0, 47.8},                         // held below 20
      {20.0, 1.0, 47.8},   {22.5, 1.2, 57.4},    // 1.0 + 2.5*0.4/5 ; 47.8 + 2.5*19.2/5
      {25.0, 1.4, 67.0},                         // 1.0 + 0.4 ; 47.8 + 19.2
      {27.5, 1.55, 75.05},                       // 1.4 + 2.5*0.3/5 ; 67.0 + 2.5*16.1/5
      {30.0, 1.7, 83.1},   {32.5, 1.85, 89.3},   // 1.7 + 0.15 ; 83.1 + 2.5*12.4/5
      {35.0, 2.0, 95.5},   {37.5, 2.2, 105.15},  // 2.0 + 2.5*0.4/5 ; 95.5 + 2.5*19.3/5
      {40.0, 2.4, 114.8},  {45.0, 2.4, 114.8},   // held above 40
  };
  for (const auto& c : cases) {
    // The kPa tolerance is wider because single-precision rounding grows with the value: up to
    // about 4e-6 between 64 and 128, against about 1e-7 for the ksf values.
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, false), c.ksf, 1e-6) << c.phi;
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, true), c.kpa, 1e-5) << c.phi;
    // The English ladder is the friction-limit chart at delta = phi - 5.
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, false),
                lookup_api_friction_limit(c.phi - 5.0), 1e-6)
        << c.phi;
  }
}

// The English values checked from Nq 8 to 50 all equal 5 Nq, so they cannot reveal a wrong
// interval. The SI ones can: 1900 / 8 = 237.5, but 2900 / 12 = 241.7 and 7200 / 30 = 240.
TEST(ApiEndBearingLimit, LadderInNq) {
  // Nq 8 -> 40 ksf / 1900 kPa; 30 -> 100 + (30-20)/20*100 = 150 / 4800 + 0.5*4800 = 7200;
  // 60 -> 250 / 12000; 10 -> 40 + 2/4*20 = 50 / 1900 + 0.5*1000 = 2400; 5 -> 40 / 1900.
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(8.0, false), 40.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(8.0, true), 1900.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(30.0, false), 150.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(30.0, true), 7200.0);
  // The limit stays at its last value above Nq = 50; at 5 per unit of Nq it would reach 300 here.
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(60.0, false), 250.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(60.0, true), 12000.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(10.0, false), 50.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(10.0, true), 2400.0);
  // Held at the first value, where 5 Nq would give only 25.
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(5.0, false), 40.0);
  // Nq = 12 ends the first interval, 1900 + 1000 = 2900, so the intervals on both sides must agree
  // here.
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(12.0, true), 2900.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(50.0, false), 250.0);
}

}  // namespace
}  // namespace varno
