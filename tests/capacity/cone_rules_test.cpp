// Inputs shared by the cone-based side-friction rules: the cone resistance of a segment from its
// three sources, the soil class, the interface friction of sand and the distances to the tip.
#include "capacity/methods/cone_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/codes.h"

namespace varno {
namespace {

TEST(ConeSideConeResistance, SegmentProfileOrBlowCount) {
  CptProfile profile;
  profile.cpt_point_count = 2;
  profile.cpt_depth(1) = 0.0;
  profile.cpt_depth(2) = 10.0;
  profile.cpt_cone_resistance(1) = 1000.0;  // psf in English, kPa in SI
  profile.cpt_cone_resistance(2) = 3000.0;
  CptProfile empty;
  CptProfile negative;
  negative.cpt_point_count = -1;
  struct Case {
    const char* name;
    double own;
    const CptProfile* cpt;
    bool si;
    double qc;  // ksf / kPa
  };
  const std::vector<Case> cases = {
      {"own English psf to ksf", 2500.0, &profile, false, 2.5},
      {"own SI kPa", 2500.0, &profile, true, 2500.0},
      // At 5 ft the profile gives 2000 psf, 2.0 ksf; in SI 2000 kPa.
      {"profile English", 0.0, &profile, false, 2.0},
      {"profile SI", 0.0, &profile, true, 2000.0},
      // Empty profile, N = 20: 20 x 2.8 x 2.0885546 = 116.9590568 ksf; 20 x 2.8 x 100 kPa.
      {"blow count English", 0.0, &empty, false, 116.9590568},
      {"blow count SI", 0.0, &empty, true, 5599.9999046},
      // A negative count leaves the segment's own value (below 1e-5 psf, to ksf).
      {"negative count", 5e-6, &negative, false, 5e-9},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(cone_side_cone_resistance_ksf_kpa(c.own, *c.cpt, 5.0, 20.0, c.si), c.qc, 1e-6)
        << c.name;
  }
  // The estimate per blow is the same pressure in both systems, to single precision:
  // 5.8479528 ksf x 47.88 = 280 kPa.
  EXPECT_NEAR(cone_side_resistance_per_blow_ksf_kpa(false) * 47.88,
              cone_side_resistance_per_blow_ksf_kpa(true), 1e-7 * 280.0);
}

TEST(ConeSideSoilClass, SandOnlyAtTypeOne) {
  EXPECT_TRUE(cone_side_takes_sand_rule(soil_type::SAND, false));
  EXPECT_TRUE(cone_side_takes_sand_rule(soil_type::SAND, true));
  EXPECT_FALSE(cone_side_takes_sand_rule(soil_type::CLAY, false));
  EXPECT_FALSE(cone_side_takes_sand_rule(soil_type::SILT, true));  // silt takes the clay rule
}

TEST(ConeSandInterfaceFriction, PhiLessFiveNeverNegative) {
  EXPECT_NEAR(cone_sand_interface_friction(35.0), 0.5773500, 1e-7);  // tan 30
  EXPECT_EQ(cone_sand_interface_friction(5.0), 0.0);
  EXPECT_EQ(cone_sand_interface_friction(3.0), 0.0);  // tan(-2) would be negative
}

TEST(ConeDistances, AboveTheTipAndEquivalentRadius) {
  // L = 40 ft, s = 38 ft: 2 ft = 24 in; SI 12.192 - 11.5824 m = 609.6 mm; at or below the tip
  // the smallest distance 1e-5.
  EXPECT_NEAR(cone_distance_above_tip_in_mm(40.0, 38.0, false), 24.0, 1e-12);
  EXPECT_NEAR(cone_distance_above_tip_in_mm(12.192, 11.5824, true), 609.6, 1e-9);
  EXPECT_NEAR(cone_distance_above_tip_in_mm(40.0, 41.0, false), 1e-5, 1e-12);
  // D = 24, Di = 23 in: R* = sqrt((576 - 529) / 4) = sqrt(11.75) = 3.4278273 in; 2 ft above the
  // tip h / R* = 24 / 3.4278273 = 7.0 (held at 8 by the rules); closed R* = R = 12 in.
  EXPECT_NEAR(equivalent_radius_in_mm(24.0, 23.0), 3.4278273, 1e-7);
  EXPECT_NEAR(24.0 / equivalent_radius_in_mm(24.0, 23.0), 7.0015, 1e-4);
  EXPECT_DOUBLE_EQ(equivalent_radius_in_mm(24.0, 0.0), 12.0);
}

}  // namespace
}  // namespace varno
