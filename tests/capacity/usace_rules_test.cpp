// USACE unit side friction: the soil part of a segment, delta by pile type, K with and without
// API RP-2A, the sand rule with its batter correction, the clay adhesion bands, the long-pile
// rule with its length factor, silt, the soil-plug pairs and the critical depth by stress.
#include "capacity/methods/usace_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/codes.h"
#include "common/constants.h"

namespace varno::usace {
namespace {

// tan(22.5 / 57.2958) = 0.4142134, delta of a steel pipe in phi = 30 sand (0.75 * 30).
constexpr double TAN_22_5 = 0.4142134;

TEST(UsaceRules, SoilPartBySoilTypeCode) {
  struct Case {
    double type;
    bool si;
    SoilPart part;
  };
  const std::vector<Case> cases{
      {1.0, false, SoilPart::SAND},          {1.0, true, SoilPart::SAND},
      {0.5, false, SoilPart::SAND},        // any code of 1 or less is sand
      {1.0000005, false, SoilPart::CLAY},  // English: only 1 or less is sand
      {1.0000005, true, SoilPart::SAND},   // SI: within 1e-6 of 1
      {2.0, false, SoilPart::CLAY},          {2.9, true, SoilPart::CLAY},
      {3.0, false, SoilPart::SAND_AND_CLAY}, {3.0, true, SoilPart::SAND_AND_CLAY},
      {4.0, false, SoilPart::CLAY},  // an unknown code takes the clay part
  };
  for (const auto& c : cases) EXPECT_EQ(soil_part(c.type, c.si), c.part) << c.type << " " << c.si;
}

TEST(UsaceRules, InterfaceAngleByPileType) {
  struct Case {
    int pile_type;
    double delta;
  };
  const std::vector<Case> cases{
      {pile_type::STEEL_PIPE, 22.5},               // 0.75 * 30
      {pile_type::TIMBER, 26.99999928},            // 0.8999999762 * 30
      {pile_type::PRECAST_CONCRETE, 28.49999964},  // 0.9499999881 * 30
      {pile_type::RAYMOND_STEP_TAPER, 22.5},       // 0.75 * 30
      {pile_type::RAYMOND_UNIFORM_TAPER, 22.5},    // 0.75 * 30
      {pile_type::H_PILE, 26.25},                  // 0.875 * 30
      {pile_type::MONOTUBE_TAPERED, 22.5},         // 0.75 * 30
      {8, 22.5},                                   // above 7: 0.75 * 30
      {0, 25.0},                                   // below 1: 30 - 5
      {-3, 25.0},                                  // 30 - 5
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(interface_angle_deg(c.pile_type, 30.0), c.delta, 1e-8) << c.pile_type;
  }
}

TEST(UsaceRules, SandFrictionOfTheSteelPipeInPhi30Sand) {
  // phi = 30 sand on a steel pipe, K = 0.8, p'c = 1.0 ksf at the top and 1.2 ksf at the
  // bottom: delta = 22.5, t = 0.4142134.
  SegmentSoil sand{soil_type::SAND, 30.0, 0.8, 0.0, 0.0, {1.0, 1.2}};
  struct Case {
    const char* what;
    bool api_selected;
    bool tension;
    double batter_rad;
    double top;
    double bottom;
  };
  const std::vector<Case> cases{
      // 0.8 * 1.0 * t = 0.3313707, 0.8 * 1.2 * t = 0.3976449
      {"vertical", false, false, 0.0, 0.8 * TAN_22_5, 0.96 * TAN_22_5},
      // the soil's K holds in tension when API RP-2A is not selected
      {"tension", false, true, 0.0, 0.8 * TAN_22_5, 0.96 * TAN_22_5},
      // API selected: K = 1.25, 1.25 * t = 0.5177668, whatever the soil's K
      {"API compression", true, false, 0.0, 1.25 * TAN_22_5, 1.5 * TAN_22_5},
      // API selected, tension: K = 0.6000000238, 0.6 * t = 0.2485281
      {"API tension", true, true, 0.0, 0.6000000238 * TAN_22_5, 0.7200000286 * TAN_22_5},
      // batter 10 deg: t (0.8 cos + sin) = 0.4142134 * (0.7878462 + 0.1736482) = 0.3982639
      {"batter", false, false, 0.17453293, 0.3982639, 1.2 * 0.3982639},
      // a negative batter gets no correction
      {"negative batter", false, false, -0.17453293, 0.8 * TAN_22_5, 0.96 * TAN_22_5},
  };
  for (const auto& c : cases) {
    const PileContext pile{
        pile_type::STEEL_PIPE, c.batter_rad, 40.0, c.api_selected, c.tension, false, false};
    const SegmentFriction f = segment_friction(sand, pile);
    EXPECT_NEAR(f.side.top, c.top, 2e-7) << c.what;
    EXPECT_NEAR(f.side.bottom, c.bottom, 2e-7) << c.what;
    // The plug pair of sand is the side pair.
    EXPECT_EQ(f.plug.top, f.side.top) << c.what;
    EXPECT_EQ(f.plug.bottom, f.side.bottom) << c.what;
    EXPECT_TRUE(f.sand_part);
  }
  // The same sand in SI (p'c in kPa) gives the same friction in kPa: f is linear in p'c.
  sand.critical_stress_ksf_or_kpa = {47.880259, 57.456311};
  const SegmentFriction si =
      segment_friction(sand, {pile_type::STEEL_PIPE, 0.0, 40.0, false, false, false, true});
  EXPECT_NEAR(si.side.top, 0.8 * TAN_22_5 * 47.880259, 1e-5);
}

TEST(UsaceRules, ClayAdhesionByStrength) {
  struct Case {
    double cu;
    bool si;
    double alpha;
  };
  const std::vector<Case> cases{
      {0.4, false, 1.0},    // at or below 0.5 ksf
      {0.5, false, 1.0},    // the band starts above 0.5
      {1.0, false, 0.75},   // 1 - 0.5 (1.0 - 0.5)
      {1.5, false, 0.5},    // 1 - 0.5 (1.5 - 0.5)
      {2.0, false, 0.5},    // above 1.5
      {20.0, true, 1.0},    // at or below 24 kPa
      {48.0, true, 0.75},   // 1 - 0.5 (48 - 24) / 48
      {60.0, true, 0.625},  // 1 - 0.5 (60 - 24) / 48
      {72.0, true, 0.5},    // 1 - 0.5 (72 - 24) / 48
      {100.0, true, 0.5},   // above 72
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(clay_alpha(c.cu, c.si), c.alpha, 1e-12) << c.cu;
    // A clay segment gets (alpha cu, alpha cu) and its plug (alpha cu_r, alpha cu_r).
    const SegmentSoil clay{soil_type::CLAY, 0.0, 0.8, c.cu, 0.5 * c.cu, {1.0, 2.0}};
    const SegmentFriction f =
        segment_friction(clay, {pile_type::STEEL_PIPE, 0.0, 40.0, true, false, false, c.si});
    EXPECT_NEAR(f.side.top, c.alpha * c.cu, 1e-12) << c.cu;
    EXPECT_NEAR(f.side.bottom, c.alpha * c.cu, 1e-12) << c.cu;
    EXPECT_NEAR(f.plug.top, c.alpha * 0.5 * c.cu, 1e-12) << c.cu;
    EXPECT_FALSE(f.sand_part);
  }
}

TEST(UsaceRules, LongPileStrengthAndLengthFactors) {
  struct PsiCase {
    double cu;
    double stress;
    double alpha_prime;
  };
  const std::vector<PsiCase> psi_cases{
      {0.2, 1.0, 1.0},        // psi = 0.2
      {0.35, 1.0, 1.0},       // psi = 0.35: still full adhesion
      {1.0, 2.0, 0.8666667},  // psi = 0.5: 1 - (0.5 - 0.35) * 0.4 / 0.45 = 1 - 0.1333333
      {0.8, 1.0, 0.6},        // psi = 0.8: 1 - 0.45 * 0.4 / 0.45
      {1.0, 1.0, 0.6},        // psi = 1.0: held at 0.6
      {1.0, 0.0, 0.6},        // no stress: the ratio's limit, held at 0.6
  };
  for (const auto& c : psi_cases) {
    EXPECT_NEAR(long_pile_strength_factor(c.cu, c.stress), c.alpha_prime, 1e-7) << c.cu;
  }
  struct LengthCase {
    double slenderness;
    double factor;
  };
  const std::vector<LengthCase> length_cases{
      {10.0, 1.0},  {50.0, 1.0},  {85.0, 0.85},  // halfway: 1 - 0.3 * 35 / 70
      {120.0, 0.7}, {200.0, 0.7},
  };
  for (const auto& c : length_cases) {
    EXPECT_NEAR(long_pile_length_factor(c.slenderness), c.factor, 1e-7) << c.slenderness;
  }
  // L / D: 40 ft over 12 in, and 12.192 m over 304.8 mm, are both 40.
  EXPECT_DOUBLE_EQ(slenderness(40.0, 12.0, false), 40.0);
  EXPECT_NEAR(slenderness(12.192, 304.8, true), 40.0, 1e-12);
}

TEST(UsaceRules, LongPileOptionOnlyInTheMiddleBand) {
  // cu = 1.0 ksf with p'c 2.0 ksf at the bottom: alpha' = 0.8666667.
  struct Case {
    double cu;
    double slenderness;
    bool option;
    double alpha;
  };
  const std::vector<Case> cases{
      {1.0, 40.0, true, 0.8666667},   // L / D = 40: F = 1
      {1.0, 150.0, true, 0.6066667},  // L / D = 150: 0.8666667 * 0.7
      {1.0, 85.0, true, 0.7366667},   // 0.8666667 * 0.85
      {1.0, 150.0, false, 0.75},      // option off: the band rule
      {2.0, 150.0, true, 0.5},        // above the band: unchanged
      {0.4, 150.0, true, 1.0},        // below the band: unchanged
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(clay_adhesion_factor(c.cu, 2.0, c.slenderness, c.option, false), c.alpha, 1e-7)
        << c.cu << " " << c.slenderness;
  }
  // The ratio reads the bottom of the segment's limited stress: top 1.0, bottom 2.0 give psi
  // 0.5, so f = 0.8666667 * 1.0 on the side and 0.8666667 * 0.4 = 0.3466667 in the plug.
  const SegmentSoil clay{soil_type::CLAY, 0.0, 0.8, 1.0, 0.4, {1.0, 2.0}};
  const SegmentFriction f =
      segment_friction(clay, {pile_type::STEEL_PIPE, 0.0, 40.0, false, false, true, false});
  EXPECT_NEAR(f.side.top, 0.8666667, 1e-7);
  EXPECT_NEAR(f.plug.bottom, 0.3466667, 1e-7);
  // SI: cu = 47.88 kPa lies in the band (24 to 72); psi = 47.88 / 95.76 = 0.5 as in English.
  EXPECT_NEAR(clay_adhesion_factor(47.88, 95.76, 150.0, true, true), 0.6066667, 1e-7);
}

TEST(UsaceRules, SiltAddsTheSandAndTheClayParts) {
  // phi = 60 on a steel pipe: delta = 45, tan(45 / 57.2958) = 1.0000004; with K = 1 the sand
  // part is 0.3 and 0.4 ksf at p'c 0.3 and 0.4. cu = 0.5 ksf: alpha = 1, clay part 0.5 ksf.
  // Side: (0.8, 0.9). Plug from the clay rule alone: alpha cu_r = 1 * 0.25.
  const SegmentSoil silt{soil_type::SILT, 60.0, 1.0, 0.5, 0.25, {0.3, 0.4}};
  const SegmentFriction f =
      segment_friction(silt, {pile_type::STEEL_PIPE, 0.0, 40.0, false, false, false, false});
  EXPECT_NEAR(f.side.top, 0.8, 1e-6);
  EXPECT_NEAR(f.side.bottom, 0.9, 1e-6);
  EXPECT_DOUBLE_EQ(f.plug.top, 0.25);
  EXPECT_DOUBLE_EQ(f.plug.bottom, 0.25);
  EXPECT_TRUE(f.sand_part);  // silt takes part in the critical depth by stress
}

TEST(UsaceRules, CriticalDepthByStress) {
  struct Case {
    double stress;
    double critical_depth;
    bool si;
    bool sets;
  };
  const std::vector<Case> cases{
      {3.4, 0.0, false, false},   // below 3.5 ksf
      {3.5, 0.0, false, false},   // must exceed 3.5
      {3.6, 0.0, false, true},    // first past the limit
      {3.8, 21.0, false, false},  // already set
      {3.8, 9e-6, false, true},   // below 1e-5 counts as not set
      {167.9, 0.0, true, false},  // past the soil column's 167.58 kPa, not past 168
      {168.1, 0.0, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sets_critical_depth(c.stress, c.critical_depth, c.si), c.sets) << c.stress;
  }
}

}  // namespace
}  // namespace varno::usace
