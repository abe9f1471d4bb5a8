// UWA-05 unit side friction in sand: the effective area ratio, the shear modulus at and below
// the ground surface, and the sand rule for closed and open ends, near the tip, in tension and
// in both unit systems.
#include "capacity/methods/uwa_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace varno {
namespace {

constexpr double KPA_PER_KSF = 47.88;  // the ratio of the two reference pressures

TEST(UwaAreaRatio, ClosedOpenAndFullFilling) {
  struct Case {
    double d, di;
    bool si;
    double are;
  };
  const std::vector<Case> cases = {
      {24, 0, false, 1.0},  // closed end: IFR = 0
      // Di = 60 in = 1.524 m: (1.524 / 1.5)^0.2 > 1, IFR = 1, Are = 1 - (60 / 72)^2 = 0.3055556
      {72, 60, false, 0.3055556},
      {1828.8, 1524, true, 0.3055556},  // the same pile in mm
      // Di = 23 in = 0.5842 m: IFR = 0.3894667^0.2 = 0.8281215,
      // Are = 1 - 0.8281215 x (23 / 24)^2 = 1 - 0.8281215 x 0.9184028 = 0.2394509
      {24, 23, false, 0.2394509},
      {609.6, 584.2, true, 0.2394509},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(uwa_effective_area_ratio(c.d, c.di, c.si), c.are, 1e-7) << c.d << " " << c.di;
  }
}

TEST(UwaShearModulus, FiniteAtTheSurfaceAndWithoutCone) {
  const double pa = cone_side_reference_pressure_ksf_kpa(false);
  // qc = 200 ksf, p' = 2 ksf: qc1N = (200 / 2.0885546) / sqrt(0.9576) = 95.760 / 0.9785704
  //   = 97.857041; G = 185 x 200 / 97.857041^0.75 = 37000 / 31.113 = 1189.2076 ksf.
  EXPECT_NEAR(uwa_shear_modulus(200.0, 2.0, pa), 1189.2076, 1e-4);
  // p' = 0: p' / pa taken as 1e-7, qc1N = 95.760 / 3.1623e-4 = 302819.7,
  //   G = 37000 / 302819.7^0.75 = 2.866247 ksf.
  EXPECT_NEAR(uwa_shear_modulus(200.0, 0.0, pa), 2.866247, 1e-6);
  // qc = 0: G = 0 (the limit), not 0 / 0.
  EXPECT_EQ(uwa_shear_modulus(0.0, 2.0, pa), 0.0);
  EXPECT_EQ(uwa_shear_modulus(0.0, 0.0, pa), 0.0);
}

// qc = 200 ksf, p' = 1.0 (top) and 1.1 ksf (bottom), phi = 35 (tan 30 = 0.5773500), 24-in pile.
// Dilation 4 Delta r = 0.0031496063 in: Delta sigma'rd = G(p') x 0.0031496063 / 24, with
// G = 916.9 (top) and 950.3 ksf (bottom): 0.1203418 and 0.1247207 ksf.
struct SandCase {
  const char* name;
  double di, h_in;
  bool tension;
  double phi;
  double top, bottom;  // ksf
};

TEST(UwaSand, ClosedOpenNearTheTipAndTension) {
  const std::vector<SandCase> cases = {
      // Closed, h = 480 in = 20 D: sigma'rc = 0.03 x 200 x 1 / sqrt(20) = 1.3416408;
      // f = (1.3416408 + 0.1203418) x 0.57735 = 0.8440757, bottom 0.8466039.
      {"closed", 0, 480, false, 35, 0.8440757, 0.8466039},
      // h = 24 in = 1 D is held at 2 D: sigma'rc = 6 / sqrt(2) = 4.2426406;
      // f = (4.2426406 + 0.1203418) x 0.57735 = 2.5189680.
      {"within 2 D", 0, 24, false, 35, 2.5189680, 2.5214962},
      // Open, Di = 23 in: Are = 0.2394509, Are^0.3 = 0.6512680,
      // sigma'rc = 1.3416408 x 0.6512680 = 0.8737782; f = 0.9941200 x 0.57735 = 0.5739552.
      {"open", 23, 480, false, 35, 0.5739552, 0.5764834},
      // Tension: 0.75 times the compression values.
      {"tension", 0, 480, true, 35, 0.6330567, 0.6349529},
      {"phi below 5", 0, 480, false, 5, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    const UwaSandPile pile = uwa_sand_pile(24.0, c.di, c.tension, false);
    const UnitFrictionPair f = uwa_sand_friction(pile, 200.0, 1.0, 1.1, c.h_in, c.phi);
    EXPECT_NEAR(f.top, c.top, 1e-7) << c.name;
    EXPECT_NEAR(f.bottom, c.bottom, 1e-7) << c.name;
  }
}

TEST(UwaSand, EnglishAndSiAgreeAndZeroConeStaysFinite) {
  const UnitFrictionPair en =
      uwa_sand_friction(uwa_sand_pile(24.0, 23.0, false, false), 200.0, 1.0, 1.1, 480.0, 35.0);
  const UnitFrictionPair si =
      uwa_sand_friction(uwa_sand_pile(609.6, 584.2, false, true), 200.0 * KPA_PER_KSF, KPA_PER_KSF,
                        1.1 * KPA_PER_KSF, 480.0 * 25.4, 35.0);
  EXPECT_NEAR(si.top, en.top * KPA_PER_KSF, 1e-6 * si.top);
  EXPECT_NEAR(si.bottom, en.bottom * KPA_PER_KSF, 1e-6 * si.bottom);
  // qc = 0 with p' = 0 at the surface: G = 0, no dilation term, no friction.
  const UnitFrictionPair zero =
      uwa_sand_friction(uwa_sand_pile(24.0, 0.0, false, false), 0.0, 0.0, 0.0, 480.0, 35.0);
  EXPECT_EQ(zero.top, 0.0);
  EXPECT_EQ(zero.bottom, 0.0);
}

}  // namespace
}  // namespace varno
