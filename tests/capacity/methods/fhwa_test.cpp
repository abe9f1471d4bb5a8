// FHWA: the Nordlund and Tomlinson charts at their published points and between them, the sand
// and clay rules worked by hand, the side friction of the method along the pile, and the unit
// end bearing of tip code 1.
#include "capacity/methods/fhwa.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/method_run.h"
#include "capacity/method_table.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"
#include "common/unit_factors.h"

namespace varno {
namespace {

const UnitFactors ENGLISH = make_unit_factors(unit_system::ENGLISH);
const UnitFactors SI = make_unit_factors(unit_system::SI);
const UnitFactors& units(bool si) { return si ? SI : ENGLISH; }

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

// ---- Nordlund charts --------------------------------------------------------------------

TEST(NordlundDeltaRatio, EveryCurveAtItsPoints) {
  const std::array<float, 13> volume{0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.52f, 0.6f,
                                     0.8f,  1.0f, 1.2f, 1.4f, 1.6f, 1.9f};
  const std::array<std::array<float, 13>, 7> ratio{{
      {0.342f, 0.342f, 0.342f, 0.342f, 0.41f, 0.476f, 0.516f, 0.593f, 0.652f, 0.697f, 0.733f,
       0.763f, 0.798f},
      {0.404f, 0.404f, 0.404f, 0.404f, 0.466f, 0.527f, 0.562f, 0.637f, 0.693f, 0.734f, 0.766f,
       0.793f, 0.825f},
      {0.466f, 0.466f, 0.466f, 0.466f, 0.525f, 0.59f, 0.63f, 0.708f, 0.767f, 0.813f, 0.848f, 0.877f,
       0.914f},
      {0.571f, 0.571f, 0.571f, 0.571f, 0.637f, 0.699f, 0.736f, 0.814f, 0.873f, 0.917f, 0.953f,
       0.985f, 1.024f},
      {0.801f, 0.801f, 0.801f, 0.801f, 0.845f, 0.895f, 0.925f, 0.994f, 1.053f, 1.11f, 1.159f,
       1.207f, 1.27f},
      {0.727f, 0.747f, 0.827f, 0.8875f, 0.933f, 0.972f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f,
       0.98f},
      {0.643f, 0.643f, 0.643f, 0.643f, 0.696f, 0.757f, 0.792f, 0.86f, 0.916f, 0.958f, 0.994f,
       1.024f, 1.062f},
  }};
  for (int type = 1; type <= 7; ++type) {
    for (std::size_t k = 0; k < volume.size(); ++k) {
      EXPECT_DOUBLE_EQ(lookup_nordlund_delta_ratio(sp(volume[k]), type),
                       sp(ratio[static_cast<std::size_t>(type - 1)][k]))
          << "type " << type << " V " << volume[k];
    }
  }
}

TEST(NordlundDeltaRatio, BetweenAndBeyondThePoints) {
  struct Case {
    double volume;
    int type;
    double ratio;
  };
  const Case cases[]{
      {0.35, pile_type::STEEL_PIPE, 0.376},      // 0.342 + (0.35 - 0.3)/0.1 * (0.41 - 0.342)
      {0.09, pile_type::H_PILE, 0.737},          // midway between 0.727 and 0.747
      {5.0, pile_type::H_PILE, 0.98},            // beyond 1.9: the last value
      {0.01, pile_type::TIMBER, 0.404},          // below 0.08: the first value
      {1.1, pile_type::PRECAST_CONCRETE, 0.79},  // midway between 0.767 and 0.813
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(lookup_nordlund_delta_ratio(c.volume, c.type), c.ratio, 1e-6) << c.volume;
  }
}

TEST(NordlundDeltaRatio, PileTypeWithoutACurveIsRefused) {
  EXPECT_THROW(lookup_nordlund_delta_ratio(1.0, 0), InternalError);
  EXPECT_THROW(lookup_nordlund_delta_ratio(1.0, 8), InternalError);
}

struct KDeltaChartPoints {
  double (*lookup)(double, double);
  std::vector<float> taper;
  std::vector<float> small;   // V = 0.1
  std::vector<float> medium;  // V = 1.0
  std::vector<float> large;   // V = 10.0
};

TEST(NordlundKDelta, EveryChartAtItsPoints) {
  const KDeltaChartPoints charts[]{
      {lookup_nordlund_k_delta_25,
       {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f},
       {0.7f, 0.739f, 0.817f, 0.922f, 1.042f, 1.194f, 1.4f, 1.808f, 2.322f, 2.917f},
       {0.85f, 0.902f, 0.992f, 1.085f, 1.206f, 1.353f, 1.536f, 1.886f, 2.337f, 2.917f},
       {1.0f, 1.05f, 1.136f, 1.237f, 1.349f, 1.478f, 1.646f, 1.944f, 2.316f, 2.917f}},
      {lookup_nordlund_k_delta_30,
       {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 1.9f},
       {0.85f, 1.043f, 1.26f, 1.551f, 2.017f, 2.56f, 3.18f, 4.332f, 5.36f, 5.934f, 6.244f, 6.399f,
        6.487f, 6.494f},
       {1.15f, 1.408f, 1.629f, 1.958f, 2.435f, 2.928f, 3.444f, 4.421f, 5.36f, 5.934f, 6.244f,
        6.399f, 6.487f, 6.494f},
       {1.45f, 1.745f, 1.978f, 2.339f, 2.746f, 3.18f, 3.638f, 4.499f, 5.36f, 5.934f, 6.244f, 6.399f,
        6.487f, 6.494f}},
      {lookup_nordlund_k_delta_35,
       {0.0f, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.88f, 1.0f, 1.11f, 2.0f},
       {1.15f, 1.47f, 2.0f, 2.32f, 2.9f, 4.18f, 5.42f, 6.81f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f},
       {1.75f, 2.01f, 2.59f, 2.98f, 3.56f, 4.66f, 5.65f, 6.85f, 8.55f, 9.75f, 10.18f, 10.34f,
        10.34f},
       {2.35f, 2.76f, 3.37f, 3.72f, 4.26f, 5.19f, 6.08f, 7.12f, 8.55f, 9.75f, 10.18f, 10.34f,
        10.34f}},
      {lookup_nordlund_k_delta_40,
       {0.0f, 0.1f, 0.15f, 0.22f, 0.3f, 0.4f, 0.43f, 0.5f, 0.56f, 2.0f},
       {1.7f, 5.12f, 7.36f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
       {3.0f, 6.352f, 8.0f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
       {4.3f, 7.04f, 8.48f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f}},
  };
  int phi = 25;
  for (const auto& chart : charts) {
    ASSERT_EQ(chart.taper.size(), chart.small.size());
    for (std::size_t k = 0; k < chart.taper.size(); ++k) {
      const double w = sp(chart.taper[k]);
      EXPECT_DOUBLE_EQ(chart.lookup(w, sp(0.1f)), sp(chart.small[k])) << phi << " " << w;
      EXPECT_DOUBLE_EQ(chart.lookup(w, 1.0), sp(chart.medium[k])) << phi << " " << w;
      EXPECT_DOUBLE_EQ(chart.lookup(w, 10.0), sp(chart.large[k])) << phi << " " << w;
    }
    phi += 5;
  }
}

TEST(NordlundKDelta, LinearInTheVolumeAndHeldBeyondTheColumns) {
  struct Case {
    double (*lookup)(double, double);
    double taper;
    double volume;
    double k;
  };
  const Case cases[]{
      // 1.15 + (1 - 0.55)(0.85 - 1.15)/0.9 = 0.85 + (0.55 - 0.1)(1.15 - 0.85)/0.9 = 1.0
      {lookup_nordlund_k_delta_30, 0.0, 0.55, 1.0},
      // 1.45 + (10 - 5.5)(1.15 - 1.45)/9 = 1.3 (linear in V, not in log V)
      {lookup_nordlund_k_delta_30, 0.0, 5.5, 1.3},
      // V = 20 takes the column 10.0 alone: 1.0 + 0.5 (1.05 - 1.0) = 1.025
      {lookup_nordlund_k_delta_25, 0.05, 20.0, 1.025},
      // V = 0.05 takes the column 0.1 alone: (2.0 + 2.32)/2 = 2.16 at omega 0.225
      {lookup_nordlund_k_delta_35, 0.225, 0.05, 2.16},
      // omega = 3 beyond the last row: 17.54 in every column
      {lookup_nordlund_k_delta_40, 3.0, 0.05, 17.54},
      {lookup_nordlund_k_delta_40, 3.0, 0.5, 17.54},
      {lookup_nordlund_k_delta_40, 3.0, 5.0, 17.54},
      {lookup_nordlund_k_delta_40, 3.0, 50.0, 17.54},
      // omega = 3 on the 25-degree chart: 2.917, its last row
      {lookup_nordlund_k_delta_25, 3.0, 1.0, 2.917},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.lookup(c.taper, c.volume), c.k, 1e-5) << c.taper << " " << c.volume;
  }
}

TEST(NordlundKDelta, BlendedBetweenTheFrictionAngleCharts) {
  struct Case {
    double phi;
    double taper;
    double volume;
    double k;
  };
  const Case cases[]{
      {20.0, 0.0, 0.1, 0.7},    // below 25: the 25-degree chart alone
      {10.0, 0.0, 10.0, 1.0},   // likewise
      {25.0, 0.0, 0.1, 0.7},    // 25 opens the 25-30 band: K25
      {27.5, 0.0, 0.1, 0.775},  // 0.7 + (0.85 - 0.7)(27.5 - 25)/5
      {30.0, 0.0, 1.0, 1.15},   // K30
      // The 24/23-in pipe, plugged: V = 3.14159, phi = 32.
      //   K30 = 1.45 + (10 - 3.14159)(1.15 - 1.45)/9 = 1.2213863
      //   K35 = 2.35 + (10 - 3.14159)(1.75 - 2.35)/9 = 1.8927727
      //   K = 1.2213863 + (32 - 30)(1.8927727 - 1.2213863)/5 = 1.4899409
      {32.0, 0.0, PI_PERIMETER, 1.4899409},
      {36.0, 0.0, 0.1, 1.26},  // 1.15 + (1.7 - 1.15)(36 - 35)/5
      {40.0, 0.0, 0.1, 1.7},   // from 40 on: K40
      {48.0, 0.1, 10.0, 7.04},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(nordlund_k_delta(c.phi, c.taper, c.volume), c.k, 1e-6) << c.phi;
  }
}

TEST(NordlundCorrectionFactor, EveryRowAtItsPoints) {
  const std::array<double, 9> phi{14, 18, 22, 26, 30, 34, 38, 42, 45};
  const std::array<float, 7> ratio{0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f};
  const std::array<std::array<float, 7>, 9> cf{{
      {0.83f, 0.9f, 0.95f, 0.99f, 1.0f, 1.01f, 1.02f},
      {0.77f, 0.85f, 0.92f, 0.98f, 1.0f, 1.02f, 1.03f},
      {0.71f, 0.8f, 0.89f, 0.97f, 1.0f, 1.02f, 1.03f},
      {0.64f, 0.74f, 0.85f, 0.95f, 1.0f, 1.02f, 1.04f},
      {0.58f, 0.69f, 0.82f, 0.94f, 1.0f, 1.03f, 1.06f},
      {0.5f, 0.63f, 0.77f, 0.92f, 1.0f, 1.05f, 1.08f},
      {0.42f, 0.56f, 0.72f, 0.9f, 1.0f, 1.07f, 1.1f},
      {0.32f, 0.49f, 0.66f, 0.87f, 1.0f, 1.09f, 1.13f},
      {0.24f, 0.43f, 0.62f, 0.84f, 1.0f, 1.12f, 1.16f},
  }};
  for (std::size_t r = 0; r < phi.size(); ++r) {
    for (std::size_t c = 0; c < ratio.size(); ++c) {
      EXPECT_NEAR(lookup_nordlund_correction_factor(sp(ratio[c]), phi[r]), sp(cf[r][c]), 1e-12)
          << phi[r] << " " << ratio[c];
    }
  }
}

TEST(NordlundCorrectionFactor, BetweenAndBeyondTheRowsAndColumns) {
  struct Case {
    double ratio;
    double phi;
    double cf;
  };
  const Case cases[]{
      {1.3, 30.0, 1.045},  // midway between 1.03 and 1.06
      {0.7, 10.0, 0.97},   // the 14-degree row: midway between 0.95 and 0.99
      {0.7, 50.0, 0.73},   // the 45-degree row: midway between 0.62 and 0.84
      {0.1, 30.0, 0.58},   // below the column 0.2: that column
      {2.0, 30.0, 1.06},   // beyond the column 1.4: that column
      {0.6, 32.0, 0.795},  // between the rows 30 and 34: (0.82 + 0.77)/2
      // The 24/23-in pipe: delta/phi = 0.798 at phi = 32:
      //   column 0.6: 0.795, column 0.8: (0.94 + 0.92)/2 = 0.93
      //   0.795 + (0.798 - 0.6)(0.93 - 0.795)/0.2 = 0.92865
      {0.798, 32.0, 0.92865},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(lookup_nordlund_correction_factor(c.ratio, c.phi), c.cf, 1e-6)
        << c.ratio << " " << c.phi;
  }
}

// ---- Tomlinson charts -------------------------------------------------------------------

TEST(TomlinsonAdhesion, EveryCurveAtItsPoints) {
  const std::array<double, 10> cu{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};
  struct CurvePoints {
    double (*lookup)(double, double);
    double ratio;  // an embedment ratio at which the curve stands alone
    std::array<float, 10> alpha;
  };
  const CurvePoints curves[]{
      {lookup_tomlinson_alpha_case1, 5.0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {lookup_tomlinson_alpha_case1,
       20.0,
       {1.0f, 1.0f, 1.0f, 1.0f, 0.95f, 0.875f, 0.75f, 0.75f, 0.75f, 0.75f}},
      {lookup_tomlinson_alpha_case1,
       40.0,
       {1.0f, 1.0f, 0.9f, 0.815f, 0.68f, 0.5f, 0.44f, 0.4f, 0.4f, 0.4f}},
      {lookup_tomlinson_alpha_case2,
       10.0 - 1e-9,
       {0.7f, 0.519f, 0.398f, 0.334f, 0.298f, 0.272f, 0.246f, 0.226f, 0.206f, 0.186f}},
      {lookup_tomlinson_alpha_case2,
       20.0,
       {0.97f, 0.84f, 0.746f, 0.694f, 0.675f, 0.656f, 0.626f, 0.599f, 0.568f, 0.54f}},
      {lookup_tomlinson_alpha_case3,
       10.0,
       {1.0f, 0.984f, 0.923f, 0.829f, 0.688f, 0.443f, 0.303f, 0.245f, 0.238f, 0.238f}},
      {lookup_tomlinson_alpha_case3,
       40.0,
       {1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.701f, 0.502f, 0.388f, 0.315f, 0.299f}},
  };
  for (const auto& curve : curves) {
    for (std::size_t k = 0; k < cu.size(); ++k) {
      EXPECT_DOUBLE_EQ(curve.lookup(cu[k], curve.ratio), sp(curve.alpha[k]))
          << "r " << curve.ratio << " cu " << cu[k];
    }
  }
}

TEST(TomlinsonAdhesion, BlendedInTheEmbedmentRatio) {
  struct Case {
    int adhesion_case;
    double cu_ksf;
    double ratio;
    double alpha;
  };
  const Case cases[]{
      {3, 0.0, 25.0, 1.0},    // cu = 0: the first ordinate of both curves
      {3, 6.0, 40.0, 0.299},  // beyond 4.5 ksf: the last ordinate
      {3, 6.0, 5.0, 0.238},
      {3, 2.5, 25.0, 0.572},  // 0.443 + (25 - 10)(0.701 - 0.443)/30
      // A: 0.398 - (1.5 - 1.25)(0.398 - 0.334)/0.5 = 0.366; B: 0.746 - 0.25 (0.052)/0.5 = 0.72;
      // A + (15 - 10)(B - A)/10 = 0.543.
      {2, 1.25, 15.0, 0.543},
      {2, 1.0, 25.0, 0.746},   // from 20 on: curve B
      {1, 3.0, 30.0, 0.595},   // 0.44 + (40 - 30)(0.75 - 0.44)/20
      {1, 2.5, 15.0, 0.9375},  // 0.875 + (20 - 15)(1.0 - 0.875)/10
      {1, 2.5, 10.0, 1.0},     // 10 opens the 10-20 band: B + 10 (A - B)/10 = A
      {1, 2.5, 60.0, 0.5},     // from 40 on: curve C
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(lookup_tomlinson_alpha(c.adhesion_case, c.cu_ksf, c.ratio), c.alpha, 1e-6)
        << "case " << c.adhesion_case << " cu " << c.cu_ksf << " r " << c.ratio;
  }
  EXPECT_THROW(lookup_tomlinson_alpha(adhesion_case::NONE, 1.0, 10.0), InternalError);
  EXPECT_THROW(lookup_tomlinson_alpha(4, 1.0, 10.0), InternalError);
}

TEST(TomlinsonAdhesion, StrengthInKsfFromKpaBySinglePrecision4788) {
  // The divisor is 47.880001068115234: that value is exactly 1 ksf, 47.88 kPa a little less.
  EXPECT_EQ(stress_in_ksf(KPA_PER_KSF_FHWA, SI), 1.0);
  EXPECT_NEAR(stress_in_ksf(47.88, SI), 0.99999998, 1e-8);
  EXPECT_LT(stress_in_ksf(47.88, SI), 1.0);
  EXPECT_EQ(stress_in_ksf(1.25, ENGLISH), 1.25);
}

// ---- Nordlund sand rule -----------------------------------------------------------------

// The open steel pipe of 24 in outside and 23 in inside diameter, in English or SI units.
NordlundPile open_pipe(bool si) {
  NordlundPile p;
  p.outside_diameter_in_or_mm = si ? 609.6 : 24.0;
  p.inside_diameter_in_or_mm = si ? 584.2 : 23.0;
  p.end_section_length_ft_or_m = si ? 30.0 : 100.0;  // no end section: the whole pile
  p.end_section_inside_diameter_in_or_mm = p.inside_diameter_in_or_mm;
  p.pile_type = pile_type::STEEL_PIPE;
  return p;
}

TEST(NordlundDisplacedArea, RulesInTheirOrder) {
  // The annulus: 0.7853975 (24^2 - 23^2)/144 = 0.7853975 * 47/144 = 0.2563450 ft2;
  //   SI: 0.7853975 (609.6^2 - 584.2^2)/1000/1000 = 0.7853975 * 30322.52e-6 = 0.0238152 m2.
  // Plugged: 0.7853975 * 576/144 = 3.14159 ft2; SI 0.7854 * 609.6^2 / 1e6 = 0.2918642 m2.
  const double annulus_ft2 = 0.2563450;
  const double annulus_m2 = 0.0238152;
  struct Case {
    const char* rule;
    bool si;
    double tip_area;
    int plug;
    double area;
  };
  const Case cases[]{
      {"a: the annulus", false, 0.0, 0, annulus_ft2},
      {"a: the annulus", true, 0.0, 0, annulus_m2},
      {"b: a given tip area", false, 0.5, 0, 0.5},
      {"b: a given tip area", true, 0.05, 0, 0.05},
      {"c: plugged", false, 0.5, plug_state::PLUGGED, 3.1415901},
      {"c: plugged", true, 0.05, plug_state::PLUGGED, 0.2918642},
      {"d: unplugged", false, 0.5, plug_state::UNPLUGGED, annulus_ft2},
      // In SI too an unplugged row displaces the annulus, not the given tip area.
      {"d: unplugged", true, 0.05, plug_state::UNPLUGGED, annulus_m2},
  };
  for (const auto& c : cases) {
    NordlundPile pile = open_pipe(c.si);
    pile.tip_area_ft2_or_m2 = c.tip_area;
    EXPECT_NEAR(nordlund_displaced_area(pile, c.plug, 5.0, units(c.si)), c.area, 1e-7)
        << c.rule << (c.si ? " SI" : " English");
  }
}

TEST(NordlundDisplacedArea, ClosedEndSectionAndHPile) {
  // A 12-in pile with a closed end section 10 ft long.
  NordlundPile pile;
  pile.outside_diameter_in_or_mm = 12.0;
  pile.inside_diameter_in_or_mm = 11.0;
  pile.end_section_length_ft_or_m = 10.0;
  pile.end_section_inside_diameter_in_or_mm = 0.0;
  pile.pile_type = pile_type::STEEL_PIPE;
  // f: untapered, the full section whatever the plug state: 0.7854 * 144/144.
  for (int plug : {0, plug_state::PLUGGED, plug_state::UNPLUGGED}) {
    EXPECT_DOUBLE_EQ(nordlund_displaced_area(pile, plug, 5.0, ENGLISH), PI_OVER_4_SECTION) << plug;
  }
  // e: taper 0.5 degrees, stick-up 2 ft, segment bottom at 8 ft: tan(0.5 * 0.01745) =
  // 0.0087252210, D_z = 1 - 2 * 0.0087252210 * (2 + 8) = 0.8254956 ft,
  // A = 0.7853975 * 0.8254956^2 = 0.5352036 ft2.
  pile.taper_angle_deg = 0.5;
  pile.stickup_length_ft_or_m = 2.0;
  EXPECT_NEAR(nordlund_displaced_area(pile, plug_state::UNPLUGGED, 8.0, ENGLISH), 0.5352036, 1e-7);
  // An end section of 0.001 ft or less, or one left open, does not count: the annulus,
  // 0.7853975 (144 - 121)/144 = 0.1254454 ft2.
  pile.end_section_length_ft_or_m = 0.001;
  EXPECT_NEAR(nordlund_displaced_area(pile, plug_state::UNPLUGGED, 8.0, ENGLISH), 0.1254454, 1e-7);
  pile.end_section_length_ft_or_m = 10.0;
  pile.end_section_inside_diameter_in_or_mm = 1e-5;
  EXPECT_NEAR(nordlund_displaced_area(pile, plug_state::UNPLUGGED, 8.0, ENGLISH), 0.1254454, 1e-7);

  // g: an H-pile with a given tip area displaces it, plugged and closed as it is.
  NordlundPile h;
  h.outside_diameter_in_or_mm = 14.0;
  h.tip_area_ft2_or_m2 = 0.1;
  h.end_section_length_ft_or_m = 60.0;
  h.pile_type = pile_type::H_PILE;
  EXPECT_EQ(nordlund_displaced_area(h, plug_state::PLUGGED, 5.0, ENGLISH), 0.1);
  // Without a tip area, closed as it is, it displaces its full section: 0.7854 * 196/144 =
  // 1.0690166 ft2.
  h.tip_area_ft2_or_m2 = 0.0;
  EXPECT_NEAR(nordlund_displaced_area(h, plug_state::PLUGGED, 5.0, ENGLISH), 1.0690166, 1e-7);
}

TEST(NordlundDisplacedVolume, SquareFeetPerFoot) {
  EXPECT_EQ(nordlund_displaced_volume(3.0, ENGLISH), 3.0);
  // 0.2918642 m2 / 0.0929 = 3.1417027 ft3/ft
  EXPECT_NEAR(nordlund_displaced_volume(0.2918642, SI), 3.1417027, 1e-6);
  EXPECT_EQ(nordlund_displaced_volume(sp(0.0929f), SI), 1.0);
}

TEST(NordlundUnitFriction, HandWorkedSandSegments) {
  struct Case {
    const char* pile;
    double phi;
    double taper;
    double volume;
    int type;
    double ratio, delta, cf, k;  // the factors
    double f_per_stress;         // f / p'
  };
  const Case cases[]{
      // 24/23-in pipe plugged: V = 3.14159 beyond 1.9, delta/phi = 0.798, delta = 25.536;
      // C_F = 0.92865, K = 1.4899409; f/p' = 0.92865 * 1.4899409 * sin(25.536 deg) = 0.5964539.
      {"open pipe", 32.0, 0.0, PI_PERIMETER, pile_type::STEEL_PIPE, 0.798, 25.536, 0.92865,
       1.4899409, 0.5964539},
      // H-pile V = 0.1: delta/phi = 0.747, delta = 26.892; C_F: column 0.6 at 36 = 0.745,
      // column 0.8 = 0.91, 0.745 + 0.147 * 0.165/0.2 = 0.866275; K = 1.26;
      // f/p' = 0.866275 * 1.26 * sin(26.892 deg) = 0.4936993.
      {"H-pile", 36.0, 0.0, 0.1, pile_type::H_PILE, 0.747, 26.892, 0.866275, 1.26, 0.4936993},
      // Timber, taper 0.5 deg, V = 1.0: delta/phi = 0.693, delta = 20.79; C_F = 0.82 +
      // 0.093 * 0.12/0.2 = 0.8758; K = the 30-degree chart at V = 1.0, omega 0.5: 2.928;
      // f/p' = 0.8758 * 2.928 * sin(20.79 + 0.5 deg) / cos(0.5 deg) = 0.9311187.
      {"tapered timber", 30.0, 0.5, 1.0, pile_type::TIMBER, 0.693, 20.79, 0.8758, 2.928, 0.9311187},
  };
  for (const auto& c : cases) {
    const NordlundFactors f = nordlund_factors(c.phi, c.taper, c.volume, c.type);
    EXPECT_NEAR(f.delta_ratio, c.ratio, 1e-6) << c.pile;
    EXPECT_NEAR(f.delta_deg, c.delta, 1e-5) << c.pile;
    EXPECT_NEAR(f.correction_factor, c.cf, 1e-6) << c.pile;
    EXPECT_NEAR(f.k_delta, c.k, 1e-6) << c.pile;
    EXPECT_NEAR(nordlund_unit_friction(1.0, f), c.f_per_stress, 1e-6) << c.pile;
  }
  // The pipe with p' = 1.0 and 1.1 ksf at the top and the bottom: 0.596 and 0.656 ksf; the H-pile
  // with p' = 2.0 ksf: 0.987 ksf.
  const NordlundFactors pipe = nordlund_factors(32.0, 0.0, PI_PERIMETER, pile_type::STEEL_PIPE);
  EXPECT_NEAR(nordlund_unit_friction(1.0, pipe), 0.596, 5e-4);
  EXPECT_NEAR(nordlund_unit_friction(1.1, pipe), 0.656, 5e-4);
  const NordlundFactors h = nordlund_factors(36.0, 0.0, 0.1, pile_type::H_PILE);
  EXPECT_NEAR(nordlund_unit_friction(2.0, h), 0.987, 5e-4);
  // phi = 20 takes the 25-degree chart alone: for the pipe K = 1.0 + (10 - 3.14159)(0.85 -
  // 1.0)/9 = 0.8856932.
  EXPECT_NEAR(nordlund_factors(20.0, 0.0, PI_PERIMETER, pile_type::STEEL_PIPE).k_delta, 0.8856932,
              1e-6);
}

// ---- Tomlinson clay rule ----------------------------------------------------------------

TEST(ProfileLayer, FirstPairHoldingTheDepth) {
  // Two layers, 0-10 and 10-30 ft: points 1, 2 and 3, 4.
  const std::vector<double> points{0.0, 10.0, 10.0, 30.0};
  struct Case {
    double depth;
    int first_point;  // 0: none
  };
  const Case cases[]{
      {0.0, 0},         // the ground surface lies on no layer (top < depth)
      {5.0, 1},         //
      {10.0, 1},        // a layer bottom belongs to the layer above
      {10.0000009, 1},  // within 1e-6 below it too
      {10.5, 3},        // the zero-thickness pair (10, 10) holds nothing
      {30.0, 3},        //
      {30.01, 0},       // below the last point
  };
  for (const auto& c : cases) {
    const auto layer = find_profile_layer(points, c.depth);
    EXPECT_EQ(layer ? layer->first_point : 0, c.first_point) << c.depth;
  }
  const auto deep = find_profile_layer(points, 12.0);
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->top_ft_or_m, 10.0);
  EXPECT_EQ(deep->bottom_ft_or_m, 30.0);
  EXPECT_FALSE(find_profile_layer(std::vector<double>{0.0}, 0.0));
  EXPECT_FALSE(find_profile_layer(std::vector<double>{}, 1.0));
}

// The embedment ratios of the clay segments whose bottoms lie at increments of `increment` from
// `from` to `to` (English), through the layer references carried down.
std::vector<double> clay_ratios(const std::vector<double>& points, double from, double to,
                                double increment, double embedded, TomlinsonWork& work) {
  std::vector<double> ratios;
  const int n = static_cast<int>(std::lround((to - from) / increment));
  for (int k = 1; k <= n; ++k) {
    const double z = from + k * increment;
    advance_clay_layer(work, find_profile_layer(points, z), z, ENGLISH);
    ratios.push_back(tomlinson_embedment_ratio(work, embedded, 1.0, 0.0, 0.0));
  }
  return ratios;
}

TEST(TomlinsonEmbedment, SameRatioThroughTheLayerWithTheEmbeddedLength) {
  // Clay 10-30 ft below sand, embedded length 25 ft, 12-in pile: r = (0 + 25 - 10)/1 = 15 above
  // the layer's last 0.95 ft; from there on T = 30 and the clay thickness 20:
  // r = (20 + 25 - 30)/1 = 15 again.
  const std::vector<double> points{0.0, 10.0, 10.0, 30.0};
  for (double increment : {1.0, 0.5, 0.25}) {
    TomlinsonWork work;
    for (double r : clay_ratios(points, 10.0, 30.0, increment, 25.0, work)) {
      EXPECT_DOUBLE_EQ(r, 15.0) << increment;
    }
    EXPECT_DOUBLE_EQ(work.clay_thickness_ft_or_m, 20.0) << increment;  // counted once
  }
}

TEST(TomlinsonEmbedment, EachLayerCountsOnceWhateverTheIncrement) {
  // Clay 0-10 and 10-30 ft, embedded 25 ft, 12-in pile. In the second layer, above its last
  // 0.95 ft, r = (10 + 25 - 10)/1 = 25 with 1-ft and with 0.5-ft increments, though the 0.5-ft
  // column has two segment bottoms (9.5 and 10) within 0.95 ft of the first layer's bottom.
  const std::vector<double> points{0.0, 10.0, 10.0, 30.0};
  for (double increment : {1.0, 0.5}) {
    TomlinsonWork work;
    clay_ratios(points, 0.0, 10.0, increment, 25.0, work);
    EXPECT_DOUBLE_EQ(work.clay_thickness_ft_or_m, 10.0) << increment;
    const auto second = clay_ratios(points, 10.0, 20.0, increment, 25.0, work);
    for (double r : second) EXPECT_DOUBLE_EQ(r, 25.0) << increment;
  }
}

TEST(TomlinsonEmbedment, LayerBottomReachInEachUnitSystem) {
  // A 0-10 m layer: a segment bottom 0.2 m above its bottom measures from the bottom (reach
  // 0.28956 m), one 0.3 m above from the top. In feet the reach is 0.95.
  const std::vector<double> points{0.0, 10.0};
  struct Case {
    bool si;
    double z;
    double top;  // T after the segment
    double thickness;
  };
  const Case cases[]{
      {true, 9.8, 10.0, 10.0},
      {true, 9.7, 0.0, 0.0},
      {false, 9.1, 10.0, 10.0},
      {false, 9.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    TomlinsonWork work;
    advance_clay_layer(work, find_profile_layer(points, c.z), c.z, units(c.si));
    EXPECT_EQ(work.layer_top_ft_or_m, c.top) << c.z;
    EXPECT_EQ(work.layer_bottom_ft_or_m, 10.0) << c.z;
    EXPECT_EQ(work.clay_thickness_ft_or_m, c.thickness) << c.z;
  }
}

TEST(TomlinsonEmbedment, SegmentWithoutALayerKeepsThePreviousReferences) {
  // In both unit systems: below the last profile point the references of the clay segment
  // before stay, and so does the ratio.
  const std::vector<double> points{0.0, 10.0, 10.0, 30.0};
  for (bool si : {false, true}) {
    TomlinsonWork work;
    advance_clay_layer(work, find_profile_layer(points, 12.0), 12.0, units(si));
    const double before = tomlinson_embedment_ratio(work, 25.0, 1.0, 0.0, 0.0);
    advance_clay_layer(work, find_profile_layer(points, 31.0), 31.0, units(si));
    EXPECT_EQ(work.layer_top_ft_or_m, 10.0);
    EXPECT_EQ(work.layer_bottom_ft_or_m, 25.0);  // B limited to the embedded length
    EXPECT_EQ(tomlinson_embedment_ratio(work, 25.0, 1.0, 0.0, 0.0), before);
  }
}

TEST(TomlinsonEmbedment, TaperedMeanDiameter) {
  // Layer 10-30 ft, embedded 25 ft, 12-in pile, taper 0.5 deg, stick-up 2 ft:
  // D_avg = 1 - tan(0.5 * 0.01745)(10 + 30 + 2 * 2) = 1 - 0.0087252210 * 44 = 0.6160903;
  // r = (0 + 25 - 10)/0.6160903 = 24.347081.
  TomlinsonWork work;
  work.layer_top_ft_or_m = 10.0;
  work.layer_bottom_ft_or_m = 30.0;
  EXPECT_NEAR(tomlinson_embedment_ratio(work, 25.0, 1.0, 0.5, 2.0), 24.347081, 1e-5);
  EXPECT_EQ(work.layer_bottom_ft_or_m, 25.0);
}

TEST(TomlinsonEmbedment, TaperPastZeroBelowTheTipTakesTheDiametersAtTheTip) {
  // Layer 10-100 ft, embedded 25 ft, 12-in pile, taper 1 deg: the mean diameter at T and B,
  // 1 - tan(0.01745)(10 + 100) = 1 - 0.0174518 * 110 = -0.9196948, is no diameter. With T and B
  // limited to the embedded length, 1 - 0.0174518 * (10 + 25) = 0.3891880 and
  // r = (25 - 10)/0.3891880 = 38.541782.
  TomlinsonWork work;
  work.layer_top_ft_or_m = 10.0;
  work.layer_bottom_ft_or_m = 100.0;
  EXPECT_NEAR(tomlinson_embedment_ratio(work, 25.0, 1.0, 1.0, 0.0), 38.541782, 1e-5);
  // A taper that leaves no diameter within the pile is refused.
  work.layer_top_ft_or_m = 10.0;
  work.layer_bottom_ft_or_m = 100.0;
  EXPECT_THROW(tomlinson_embedment_ratio(work, 60.0, 1.0, 1.0, 0.0), InternalError);
}

TEST(TomlinsonAdhesionCase, ChosenAtTheStratumTopAndCarriedDown) {
  constexpr double SAND = soil_type::SAND;
  constexpr double CLAY = soil_type::CLAY;
  constexpr int NONE = adhesion_case::NONE;
  constexpr int BEYOND = adhesion_case::BEYOND_CHARTS;
  struct Case {
    const char* what;
    int carried;                     // the case coming down from the segment above
    std::optional<SoilAbove> above;  // empty for segment 1 or a column of one or two segments
    double given;                    // seg_adhesion_case
    double own_cu_ksf;
    int chart;          // the chart the segment takes
    int carried_after;  // the case carried to the next segment
  };
  const Case cases[]{
      {"below sand", NONE, SoilAbove{SAND, 0.0}, 0.0, 1.0, 1, 1},
      {"sand type just above 1", NONE, SoilAbove{1.0 + 1e-11, 0.0}, 0.0, 1.0, 1, 1},
      {"below soft clay", NONE, SoilAbove{CLAY, 0.5}, 0.0, 1.0, 2, 2},
      // 0.8 lies below the single-precision threshold 0.800000011920929.
      {"below clay of 0.8 ksf", NONE, SoilAbove{CLAY, 0.8}, 0.0, 1.0, 2, 2},
      {"below stiff clay", NONE, SoilAbove{CLAY, 1.0}, 0.0, 0.5, 3, 3},
      // 38.304 kPa / 47.880001 = 0.79999998 ksf: case 2; 38.3041 kPa = 0.8000021 ksf: case 3.
      {"below 38.304 kPa", NONE, SoilAbove{CLAY, stress_in_ksf(38.304, SI)}, 0.0, 1.0, 2, 2},
      {"below 38.3041 kPa", NONE, SoilAbove{CLAY, stress_in_ksf(38.3041, SI)}, 0.0, 1.0, 3, 3},
      // Within the stratum the case stays, whatever the strengths.
      {"carried case 1", 1, SoilAbove{CLAY, 0.5}, 0.0, 3.0, 1, 1},
      {"carried case 3", 3, SoilAbove{CLAY, 0.2}, 0.0, 0.2, 3, 3},
      // A given case replaces it, truncated.
      {"given 2.9", 3, SoilAbove{CLAY, 1.0}, 2.9, 1.0, 2, 2},
      {"given 1", NONE, SoilAbove{CLAY, 1.0}, 1.0, 1.0, 1, 1},
      {"given 9e-7 is none", 3, SoilAbove{CLAY, 1.0}, 9e-7, 0.2, 3, 3},
      // No case 1 to 3: the segment's own strength gives the chart, as the clay above would,
      // and the case carried on is the one the segment had.
      {"first segment, soft", NONE, std::nullopt, 0.0, 0.5, 2, NONE},
      {"first segment, stiff", NONE, std::nullopt, 0.0, 0.8000001, 3, NONE},
      {"given 4.5", 2, SoilAbove{CLAY, 0.2}, 4.5, 1.2, 3, BEYOND},
      {"carried beyond the charts", BEYOND, SoilAbove{CLAY, 1.2}, 0.0, 0.3, 2, BEYOND},
      {"given 0.5 truncates to 0", NONE, SoilAbove{SAND, 0.0}, 0.5, 0.3, 2, NONE},
      {"given 1e30", 1, std::nullopt, 1e30, 0.3, 2, BEYOND},
  };
  for (const auto& c : cases) {
    TomlinsonWork work;
    work.adhesion_case = c.carried;
    EXPECT_EQ(choose_adhesion_case(work, c.above, c.given, c.own_cu_ksf), c.chart) << c.what;
    EXPECT_EQ(work.adhesion_case, c.carried_after) << c.what;
  }
}

TEST(TomlinsonAdhesionCase, ColumnOfTwoSegmentsTakesEachSegmentsOwnStrength) {
  // With at most two segments the soil above never decides: 0.5 ksf gives case 2, the 2.0 ksf
  // segment below it case 3.
  TomlinsonWork work;
  EXPECT_EQ(choose_adhesion_case(work, std::nullopt, 0.0, 0.5), 2);
  EXPECT_EQ(choose_adhesion_case(work, std::nullopt, 0.0, 2.0), 3);
}

TEST(TomlinsonAdhesionCase, StratumBelowSandKeepsCaseOneThroughAStrengthChange) {
  // Sand, then clay of 0.5 ksf and, lower in the same stratum, of 2.0 ksf: case 1 throughout.
  TomlinsonWork work;
  const SoilAbove sand{soil_type::SAND, 0.0};
  const SoilAbove soft{soil_type::CLAY, 0.5};
  EXPECT_EQ(choose_adhesion_case(work, sand, 0.0, 0.5), 1);
  EXPECT_EQ(choose_adhesion_case(work, soft, 0.0, 0.5), 1);
  EXPECT_EQ(choose_adhesion_case(work, soft, 0.0, 2.0), 1);
  // The alpha of the stiff segment then follows the case-1 chart: at r = 30, 2.0 ksf:
  // 0.68 + (40 - 30)(0.95 - 0.68)/20 = 0.815.
  EXPECT_NEAR(lookup_tomlinson_alpha(work.adhesion_case, 2.0, 30.0), 0.815, 1e-6);
}

// ---- The FHWA side friction along the pile ----------------------------------------------

using testing::KN_PER_KIP;
using testing::KPA_PER_KSF;
using testing::M_PER_FT;

// The FHWA method on a state as pass 1 runs it: the tip of code 1 that opens the pass (whose
// plug state the sand rule reads), the side friction with its accumulation, then its own tip.
const MethodResult& run_fhwa(State& s) {
  const MethodRow& row = method_row(method::FHWA);
  compute_method_tip(s, row);
  testing::compute_side(s, method::FHWA);
  compute_method_tip(s, row);
  return s.results.of(method::FHWA);
}

// A closed 12-in (304.8-mm) steel pipe embedded 20 ft (6.096 m), 1-ft (0.3048-m) increments,
// in 30 ft of one uniform soil from the ground surface: one profile layer, effective stress
// 60 pcf deep (9.42524 kPa per m), the soil values given in English units and converted.
std::unique_ptr<State> closed_pipe_in(bool si, double type, double phi, double cu_ksf) {
  const double ft = si ? M_PER_FT : 1.0;
  return testing::closed_pipe_12in(si, 20.0, 30,
                                   [=](PileSegments& seg, int i, double stress) {
                                     seg.seg_soil_type(i) = type;
                                     seg.seg_friction_angle(i) = phi;
                                     seg.seg_undrained_strength(i) = cu_ksf * stress;
                                     seg.seg_remolded_strength(i) = cu_ksf * stress;
                                   })
      .profile_layer(0.0, 30.0 * ft, {{soil_col::SOIL_TYPE, type}})
      .deepest_soil_depth(30.0 * ft)
      .build();
}

TEST(FhwaSideFriction, ClosedPipeInUniformClayEnglishAndSi) {
  // cu = 1 ksf from the ground surface: segment 1 has no soil above and no given case, so its
  // own strength (not below 0.8 ksf) gives case 3, which segment 2 on takes from the clay above.
  // Layer 0-30 ft, L = 20 ft, D = 1 ft: r = (0 + 20 - 0)/1 = 20, and from the layer's last
  // 0.95 ft on (30 + 20 - 30)/1 = 20 again.
  // alpha = 0.923 + (20 - 10)(1.0 - 0.923)/30 = 0.9486667; f = 0.9486667 ksf on every row.
  // C(11), 10 ft: 10 * 3.14159 * 1 * 0.9486667 = 29.803218 kip; C(21), 20 ft: 59.606436 kip.
  // Tip: 9 cu over the closed section, 9 * 0.7853975 * 1^2 = 7.0685778 kip, plugged.
  auto english = closed_pipe_in(false, soil_type::CLAY, 0.0, 1.0);
  const MethodResult& e = run_fhwa(*english);
  EXPECT_NEAR(e.method_unit_friction(1), 0.9486667, 1e-7);
  EXPECT_NEAR(e.method_unit_friction(21), 0.9486667, 1e-7);
  EXPECT_NEAR(e.method_cumulative_side(11), 29.803218, 1e-5);
  EXPECT_NEAR(e.method_cumulative_side(21), 59.606436, 1e-5);
  EXPECT_NEAR(e.unfactored_tip_capacity(21), 7.0685778, 1e-6);
  EXPECT_EQ(e.plug_flag(21), plug_state::PLUGGED);
  // The soil plug pairs: alpha times the remoulded strength.
  EXPECT_NEAR(english->results.of(method::FHWA).plug_segment_friction.top(5), 0.9486667, 1e-7);

  // SI: 47.880259 kPa is 1.0000054 ksf by the charts' 47.88, which moves alpha by less than
  // 1e-6; the side and the tip agree after conversion.
  auto si = closed_pipe_in(true, soil_type::CLAY, 0.0, 1.0);
  const MethodResult& m = run_fhwa(*si);
  for (int j : {11, 21}) {
    EXPECT_NEAR(m.method_cumulative_side(j), e.method_cumulative_side(j) * KN_PER_KIP,
                1e-5 * m.method_cumulative_side(j))
        << j;
  }
  EXPECT_NEAR(m.method_unit_friction(21), 0.9486667 * KPA_PER_KSF, 1e-6 * 45.4);
  EXPECT_NEAR(m.unfactored_tip_capacity(21), 7.0685778 * KN_PER_KIP, 1e-5);
}

TEST(FhwaSideFriction, ClosedPipeInUniformSandEnglishAndSi) {
  // phi = 32, closed and so plugged at every row: A = 0.7853975 * 144/144 = 0.7853975 ft2 = V.
  //   delta/phi = 0.593 - (0.8 - 0.7853975)(0.593 - 0.516)/0.2 = 0.5873780, delta = 18.796097
  //   C_F: column 0.4 at 32 = (0.69 + 0.63)/2 = 0.66, column 0.6 = 0.795;
  //        0.66 + (0.5873780 - 0.4)(0.795 - 0.66)/0.2 = 0.7864801
  //   K30 = 1.15 + (1 - 0.7853975)(0.85 - 1.15)/0.9 = 1.0784658
  //   K35 = 1.75 + (1 - 0.7853975)(1.15 - 1.75)/0.9 = 1.6069317
  //   K = 1.0784658 + 0.4 (1.6069317 - 1.0784658) = 1.2898522
  //   f/p' = 0.7864801 * 1.2898522 * sin(18.796097 deg) = 0.3268547
  // p' = 0.06 x: f grows linearly, C(x) = 3.14159 * 0.3268547 * 0.06 * x^2 / 2:
  //   C(11), 10 ft: 3.0805304 kip; C(21), 20 ft: 12.322122 kip.
  // Tip, Nordlund: r = 20/1, alpha_t(32) = 0.58 + 2 (0.637 - 0.58)/2.5 = 0.6256, N'q(32) = 40.4,
  //   q = 0.6256 * 40.4 * 1.2 = 30.329089 ksf, below 2 qL = 2 * 16.5 = 33 ksf;
  //   tip = 30.329089 * 0.7853975 = 23.820391 kip.
  auto english = closed_pipe_in(false, soil_type::SAND, 32.0, 0.0);
  const MethodResult& e = run_fhwa(*english);
  EXPECT_NEAR(english->side.segment_friction.bottom(1), 0.3268547 * 0.06, 1e-8);
  EXPECT_NEAR(e.method_unit_friction(21), 0.3268547 * 1.2, 1e-6);
  EXPECT_NEAR(e.method_cumulative_side(11), 3.0805304, 1e-6);
  EXPECT_NEAR(e.method_cumulative_side(21), 12.322122, 1e-5);
  EXPECT_NEAR(e.unfactored_tip_capacity(21), 23.820391, 1e-5);
  // The plug pairs of tip code 1 are the sand values themselves.
  EXPECT_EQ(e.plug_segment_friction.bottom(7), english->side.segment_friction.bottom(7));

  // SI: the plugged section is 0.7854 * 304.8^2 / 1e6 m2 and V = that / 0.0929 = 0.7854257
  // ft3/ft, 3.6e-5 above the English V; the friction follows within 1e-4.
  auto si = closed_pipe_in(true, soil_type::SAND, 32.0, 0.0);
  const MethodResult& m = run_fhwa(*si);
  for (int j : {11, 21}) {
    EXPECT_NEAR(m.method_cumulative_side(j), e.method_cumulative_side(j) * KN_PER_KIP,
                1e-4 * m.method_cumulative_side(j))
        << j;
  }
  EXPECT_NEAR(m.unfactored_tip_capacity(21), 23.820391 * KN_PER_KIP, 1e-6 * 106.0);
}

TEST(FhwaSideFriction, SandTakesThePlugStateOfTheRowAtTheSegmentTop) {
  // An open 24/23-in pipe with a given tip area of 0.5 ft2 in phi 32 sand, p' = 0.1 ksf per ft.
  // Rows 1-3 unplugged, rows 4 on plugged: segment 2 displaces the annulus (0.2563450 ft2; in SI
  // as in English, not the given area), segment 5 the full section (3.14159 ft2).
  //   annulus: delta/phi 0.342, delta 10.944; C_F = 0.54 + (0.342 - 0.2)(0.66 - 0.54)/0.2 = 0.6252;
  //     K30 = 1.15 - 0.743655 * 0.3/0.9 = 0.9021150, K35 = 1.75 - 0.743655 * 0.6/0.9 = 1.2542300,
  //     K = 0.9021150 + 0.4 * 0.3521150 = 1.0429610;
  //     f/p' = 0.6252 * 1.0429610 * sin(10.944 deg) = 0.1237931
  //   full section: f/p' = 0.5964539 (the plugged 24/23-in pipe of the rules above)
  for (bool si : {false, true}) {
    const double ft = si ? M_PER_FT : 1.0;
    const double stress = si ? KPA_PER_KSF : 1.0;
    testing::StateBuilder b;
    if (si) b.si();
    auto s = b.pipe(si ? 609.6 : 24.0, si ? 584.2 : 23.0)
                 .embedded(8.0 * ft)
                 .increment(ft)
                 .segments(10, ft)
                 .each_segment([](PileSegments& seg, int i) {
                   seg.seg_soil_type(i) = soil_type::SAND;
                   seg.seg_friction_angle(i) = 32.0;
                 })
                 .stress_gradient(0.1 * stress / ft)
                 .with([si](State& st) { st.pile.tip_area = si ? 0.5 * 0.09290304 : 0.5; })
                 .build();
    MethodResult& own = s->results.of(method::FHWA);
    for (int j = 1; j <= 9; ++j)
      own.plug_flag(j) = j <= 3 ? plug_state::UNPLUGGED : plug_state::PLUGGED;
    testing::compute_side(*s, method::FHWA);
    const double p2 = 0.2 * stress;  // the bottom of segment 2
    const double p5 = 0.5 * stress;
    EXPECT_NEAR(s->side.segment_friction.bottom(2) / p2, 0.1237931, 1e-5) << si;
    EXPECT_NEAR(s->side.segment_friction.bottom(5) / p5, 0.5964539, 1e-5) << si;
  }
}

// Sand 0-5 ft, then clay of 0.5 ksf 5-10 ft and silt of 2.0 ksf 10-20 ft; a 6-in pipe embedded
// 12 ft, 1-ft segments.
std::unique_ptr<State> clay_below_sand(double si_scale_ft, double si_scale_stress, bool si) {
  const double ft = si_scale_ft;
  testing::StateBuilder b;
  if (si) b.si();
  return b.pipe(si ? 152.4 : 6.0, si ? 127.0 : 5.0)
      .closed_end()
      .embedded(12.0 * ft)
      .increment(ft)
      .segments(20, ft)
      .profile_layer(0.0, 5.0 * ft, {{soil_col::SOIL_TYPE, soil_type::SAND}})
      .profile_layer(5.0 * ft, 10.0 * ft, {{soil_col::SOIL_TYPE, soil_type::CLAY}})
      .profile_layer(10.0 * ft, 20.0 * ft, {{soil_col::SOIL_TYPE, soil_type::SILT}})
      .each_segment([=](PileSegments& seg, int i) {
        seg.seg_soil_type(i) = i <= 5    ? soil_type::SAND
                               : i <= 10 ? soil_type::CLAY
                                         : soil_type::SILT;
        seg.seg_friction_angle(i) = i <= 5 ? 30.0 : 0.0;
        seg.seg_undrained_strength(i) = (i <= 5 ? 0.0 : i <= 10 ? 0.5 : 2.0) * si_scale_stress;
        seg.seg_remolded_strength(i) = (i <= 10 ? 0.0 : 1.0) * si_scale_stress;
      })
      .stress_gradient(0.06 * si_scale_stress / ft)
      .build();
}

TEST(FhwaSideFriction, ClayBelowSandKeepsCaseOneThroughAStrengthChangeAndSiltTakesTheClayRule) {
  // Segment 6, the first below the sand: case 1. Carried through the whole stratum, also into
  // the 2.0-ksf silt below 10 ft (clay rule, no new case at the change of strength).
  // Segment 12 (bottom 12 ft, layer 10-20): the 5-ft clay layer was added at segment 10;
  // r = (5 + min(12, 20) - 10)/0.5 = 14; case 1 at 2.0 ksf: 0.95 + (20 - 14)(1.0 - 0.95)/10
  // = 0.98, f = 1.96 ksf (case 3 would give 0.688 + 4 (0.9 - 0.688)/30 = 0.7162667); the plug:
  // 0.98 * 1.0 ksf remoulded.
  // Segment 6 (layer 5-10): r = (0 + 10 - 5)/0.5 = 10; case 1 at 0.5 ksf: 1.0, f = 0.5 ksf.
  for (bool si : {false, true}) {
    const double stress = si ? KPA_PER_KSF : 1.0;
    auto s = clay_below_sand(si ? M_PER_FT : 1.0, stress, si);
    testing::compute_side(*s, method::FHWA);
    const auto& pairs = s->side.segment_friction;
    EXPECT_NEAR(pairs.top(6), 0.5 * stress, 1e-6 * stress) << si;
    EXPECT_NEAR(pairs.top(12), 1.96 * stress, 1e-5 * stress) << si;
    EXPECT_EQ(pairs.top(12), pairs.bottom(12));
    EXPECT_NEAR(s->results.of(method::FHWA).plug_segment_friction.top(12), 0.98 * stress,
                1e-5 * stress)
        << si;
  }
}

TEST(FhwaSideFriction, ClayThicknessDoesNotDependOnTheLengthIncrement) {
  // Clay of 1 ksf in two layers, 0-10 and 10-30 ft; a 12-in pipe embedded 25 ft. At 15 ft
  // (layer 10-30) r = (10 + 25 - 10)/1 = 25 whether the increment is 1 ft or 0.5 ft (where two
  // segment bottoms, 9.5 and 10 ft, lie within 0.95 ft of the first layer's bottom):
  // case 3, alpha = 0.923 + (25 - 10)(1.0 - 0.923)/30 = 0.9615.
  for (double h : {1.0, 0.5}) {
    const int n = static_cast<int>(30.0 / h);
    auto s =
        testing::StateBuilder()
            .pipe(12.0, 11.0)
            .closed_end()
            .embedded(25.0)
            .increment(h)
            .segments(n, h)
            .profile_layer(0.0, 10.0, {{soil_col::SOIL_TYPE, soil_type::CLAY}})
            .profile_layer(10.0, 30.0, {{soil_col::SOIL_TYPE, soil_type::CLAY}})
            .each_segment([](PileSegments& seg, int i) { seg.seg_undrained_strength(i) = 1.0; })
            .stress_gradient(0.06)
            .build();
    testing::compute_side(*s, method::FHWA);
    const int at_15_ft = static_cast<int>(15.0 / h);
    EXPECT_NEAR(s->side.segment_friction.bottom(at_15_ft), 0.9615, 1e-6) << h;
  }
}

TEST(FhwaSideFriction, ClayFromTheSurfaceTakesItsCaseFromTheTopSegment) {
  // Segment 1 of 0.8 ksf (just below the threshold 0.800000011920929) over clay of 2.0 ksf:
  // case 2 for the stratum; at segment 5 (layer 0-30, L = 20, D = 1: r = 20) case 2 at 2.0 ksf
  // is its curve B, 0.675, f = 1.35 ksf; 0.81 ksf gives case 3:
  // 0.688 + (20 - 10)(0.9 - 0.688)/30 = 0.7586667.
  // In SI the threshold is 0.800000011920929 * 47.880001 = 38.304002 kPa: 38.304 kPa gives case 2,
  // 38.31 kPa case 3. The 2.0 ksf are 95.760518 kPa = 2.0000108 ksf by the charts' 47.88:
  //   case 2: 0.675 - 0.0000108 (0.675 - 0.656)/0.5 = 0.6749996
  //   case 3: A = 0.688 - 0.0000108 (0.688 - 0.443)/0.5 = 0.6879947,
  //     B = 0.9 - 0.0000108 (0.9 - 0.701)/0.5 = 0.8999957,
  //     A + (20 - 10)(B - A)/30 = 0.7586617.
  struct Case {
    bool si;
    double top_cu;  // ksf / kPa
    double alpha;
  };
  const Case cases[]{{false, 0.8, 0.675},
                     {false, 0.81, 0.7586667},
                     {true, 38.304, 0.6749996},
                     {true, 38.31, 0.7586617}};
  for (const auto& c : cases) {
    auto s = closed_pipe_in(c.si, soil_type::CLAY, 0.0, 2.0);
    s->seg.seg_undrained_strength(1) = c.top_cu;
    testing::compute_side(*s, method::FHWA);
    const double cu = s->seg.seg_undrained_strength(5);
    EXPECT_NEAR(s->side.segment_friction.top(5) / cu, c.alpha, 1e-6) << c.top_cu;
  }
}

TEST(FhwaSideFriction, GivenAdhesionCaseTruncated) {
  // seg_adhesion_case 2.9 on segment 3 gives case 2 for it and the segments below: with
  // 2.0-ksf clay and r = 20, 0.675 (case 3 from the surface would give 0.7586667).
  auto s = closed_pipe_in(false, soil_type::CLAY, 0.0, 2.0);
  s->seg.seg_adhesion_case(3) = 2.9;
  testing::compute_side(*s, method::FHWA);
  EXPECT_NEAR(s->side.segment_friction.top(2), 2.0 * 0.7586667, 1e-6);
  EXPECT_NEAR(s->side.segment_friction.top(3), 2.0 * 0.675, 1e-6);
  EXPECT_NEAR(s->side.segment_friction.top(9), 2.0 * 0.675, 1e-6);
}

TEST(FhwaSideFriction, SandBelowTheLastRowHasNoPlugState) {
  // A column of 600 sand segments under a pile of 11 rows (a battered pile's column holds up to
  // 1000): the segments below the last row read no plug state and displace the annulus,
  // 0.7853975 (144 - 121)/144 = 0.1254454 ft2; those of the rows, plugged, 0.7853975 ft2
  // (f/p' = 0.3268547, the closed pipe in sand above).
  //   annulus: delta/phi 0.342, delta 10.944, C_F 0.6252 (as for the 24/23-in annulus);
  //   K30 = 1.15 - (1 - 0.1254454) 0.3/0.9 = 0.8584818, K35 = 1.75 - 0.8745546 * 0.6/0.9 =
  //   1.1669636, K = 0.8584818 + 0.4 * 0.3084818 = 0.9818745;
  //   f/p' = 0.6252 * 0.9818745 * sin(10.944 deg) = 0.1165425.
  auto s = testing::StateBuilder()
               .pipe(12.0, 11.0)
               .closed_end()
               .embedded(10.0)
               .increment(1.0)
               .segments(600, 1.0)
               .each_segment([](PileSegments& seg, int i) {
                 seg.seg_soil_type(i) = soil_type::SAND;
                 seg.seg_friction_angle(i) = 32.0;
               })
               .stress_gradient(0.06)
               .build();
  const MethodResult& own = run_fhwa(*s);
  EXPECT_EQ(own.plug_flag(11), plug_state::PLUGGED);
  const auto ratio = [&](int i) { return s->side.segment_friction.bottom(i) / (0.06 * i); };
  EXPECT_NEAR(ratio(11), 0.3268547, 1e-7);
  EXPECT_NEAR(ratio(12), 0.1165425, 1e-7);
  EXPECT_NEAR(ratio(600), 0.1165425, 1e-7);
}

}  // namespace
}  // namespace varno
