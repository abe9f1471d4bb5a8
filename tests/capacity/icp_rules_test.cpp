// ICP-05 unit side friction: the interface-angle chart, the clay rule with what its report lines
// say, the sand shear modulus with its held fit, and the sand rule in compression, tension, near
// the tip and in both unit systems.
#include "capacity/methods/icp_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/constants.h"

namespace varno {
namespace {

constexpr double KPA_PER_KSF = 47.88;  // the ratio of the two reference pressures

TEST(IcpInterfaceAngle, ChartPointsBetweenAndBeyond) {
  const std::vector<std::pair<double, float>> points = {
      {0, 34.0f},  {5, 32.0f},  {10, 29.0f}, {15, 27.0f}, {20, 24.5f}, {25, 22.5f},
      {30, 20.0f}, {35, 18.5f}, {40, 17.0f}, {45, 15.2f}, {50, 14.7f}, {55, 13.0f},
      {60, 12.3f}, {65, 11.5f}, {70, 10.0f}, {75, 9.2f},  {80, 8.5f}};
  for (const auto& [pi, angle] : points) {
    EXPECT_DOUBLE_EQ(lookup_icp_interface_angle(pi), sp(angle)) << pi;
  }
  EXPECT_DOUBLE_EQ(lookup_icp_interface_angle(12.5), 28.0);  // halfway between 29 and 27
  EXPECT_DOUBLE_EQ(lookup_icp_interface_angle(-5.0), 34.0);  // a missing PI
  EXPECT_DOUBLE_EQ(lookup_icp_interface_angle(95.0), sp(8.5f));
}

struct ClayCase {
  const char* name;
  double cu, cu_r, ysr, pi, p_top, p_bottom, distance_ratio;
  double top, bottom;  // ksf
  bool missing_pi, short_of_eight, no_sensitivity;
};

// cu = 2, cu,r = 1, YSR = 2: 2 - 0.625 log10(2) = 1.8118563, 2^0.42 = 1.3379275.
TEST(IcpClay, KcRuleAndItsReportConditions) {
  const std::vector<ClayCase> cases = {
      // PI 20: delta 24.5, tan = 0.4557261; h/R* = 20: 20^-0.2 = 0.5492803;
      // Kc = 1.8118563 x 1.3379275 x 0.5492803 = 1.3315281;
      // f = 0.8 x p' x 0.4557261 x 1.3315281 = 0.4854497 p' (p' = 1 and 2).
      {"regular", 2, 1, 2, 20, 1, 2, 20, 0.4854497, 0.9708993, false, false, false},
      // PI -1: delta 34, tan = 0.6745082: f = 0.8 x 0.6745082 x 1.3315281 = 0.7185013 p'.
      {"missing PI", 2, 1, 2, -1, 1, 2, 20, 0.7185013, 1.4370026, true, false, false},
      // h/R* = 3 is held at 8: 8^-0.2 = 0.6597540, Kc = 1.5993309, f = 0.5830855 p'.
      {"within 8 R*", 2, 1, 2, 20, 1, 2, 3, 0.5830855, 1.1661709, false, true, false},
      // Below the tip (h/R* negative): also held at 8 and reported.
      {"below the tip", 2, 1, 2, 20, 1, 2, -5, 0.5830855, 1.1661709, false, true, false},
      // No remolded strength: the sensitivity has no value, no friction, reported.
      {"no remolded strength", 2, 0, 2, 20, 1, 2, 20, 0, 0, false, false, true},
      {"no undrained strength", 0, 1, 2, 20, 1, 2, 20, 0, 0, false, false, true},
      // YSR of 0, or a negative one, gives Kc = 0 and no NaN.
      {"no yield stress ratio", 2, 1, 0, 20, 1, 2, 20, 0, 0, false, false, false},
      {"negative yield stress ratio", 2, 1, -1, 20, 1, 2, 20, 0, 0, false, false, false},
  };
  for (const auto& c : cases) {
    const IcpClayFriction f =
        compute_icp_clay_friction(c.cu, c.cu_r, c.ysr, c.pi, c.p_top, c.p_bottom, c.distance_ratio);
    EXPECT_NEAR(f.friction.top, c.top, 1e-7) << c.name;
    EXPECT_NEAR(f.friction.bottom, c.bottom, 1e-7) << c.name;
    EXPECT_EQ(f.missing_plasticity_index, c.missing_pi) << c.name;
    EXPECT_EQ(f.short_of_eight_radii, c.short_of_eight) << c.name;
    EXPECT_EQ(f.no_sensitivity, c.no_sensitivity) << c.name;
  }
}

TEST(IcpClay, SameRuleInBothUnitSystems) {
  // Kc is dimensionless: stresses scaled by 47.88 scale the friction alike.
  const IcpClayFriction en = compute_icp_clay_friction(2, 1, 2, 20, 1, 2, 20);
  const IcpClayFriction si = compute_icp_clay_friction(2 * KPA_PER_KSF, KPA_PER_KSF, 2, 20,
                                                       KPA_PER_KSF, 2 * KPA_PER_KSF, 20);
  EXPECT_NEAR(si.friction.top, en.friction.top * KPA_PER_KSF, 1e-9);
  EXPECT_NEAR(si.friction.bottom, en.friction.bottom * KPA_PER_KSF, 1e-9);
}

TEST(IcpShearModulus, FitHeldAtItsTurningValue) {
  const double pa = cone_side_reference_pressure_ksf_kpa(false);
  // qc = 100 ksf, p' = 2 ksf: eta = 100 / sqrt(2.0885546 x 2) = 48.928520,
  // G = 100 / (0.0203 + 48.928520 (0.00125 - 1.216e-6 x 48.928520)) = 1273.0818 ksf.
  EXPECT_NEAR(icp_shear_modulus(100.0, 2.0, pa), 1273.0818, 1e-4);
  // The quadratic turns at eta = 0.00125 / (2 x 1.216e-6) = 513.98026, where the divisor is
  // 0.0203 + 0.00125^2 / (4 x 1.216e-6) = 0.3415377: G = 100 / 0.3415377 = 292.79348. Every
  // larger eta (smaller p') keeps that value: the raw fit would give 1841.6 at eta = 1000 and
  // a negative modulus beyond eta = 1044; p' = 0 takes the same value instead of 100 / 0.
  const double held = 292.79348;
  EXPECT_NEAR(icp_shear_modulus(100.0, 0.0, pa), held, 1e-4);
  const double p_at_eta_1000 = (100.0 / 1000.0) * (100.0 / 1000.0) / pa;
  EXPECT_NEAR(icp_shear_modulus(100.0, p_at_eta_1000, pa), held, 1e-4);
  const double p_at_eta_2000 = (100.0 / 2000.0) * (100.0 / 2000.0) / pa;
  EXPECT_NEAR(icp_shear_modulus(100.0, p_at_eta_2000, pa), held, 1e-4);
  // No cone resistance: G = 0, also at p' = 0 (no 0 / 0).
  EXPECT_EQ(icp_shear_modulus(0.0, 2.0, pa), 0.0);
  EXPECT_EQ(icp_shear_modulus(0.0, 0.0, pa), 0.0);
}

// English open pipe D = 24 in, Di = 23 in: R = 12 in, R* = sqrt((576 - 529) / 4) = 3.4278273 in.
// qc = 200 ksf, p' = 1.0 (top) and 1.1 ksf (bottom), phi = 35: tan 30 = 0.5773500.
// G at p'b: eta = 200 / sqrt(2.0885546 x 1.1) = 131.89, G = 1219.0191 ksf;
// Delta sigma'rd = 2 x 1219.0191 x 0.0007874016 / 12 = 0.1599763 ksf.
struct SandCase {
  const char* name;
  bool tension, open_end;
  double h_in, phi;
  double top, bottom;  // ksf
};

TEST(IcpSand, CompressionTensionAndTheTip) {
  const std::vector<SandCase> cases = {
      // h = 100 in: h/R* = 29.172998, Fh = 29.172998^-0.38 = 0.2775283;
      // sigma'rc = 0.029 x 200 x (p' / 2.0885546)^0.13 x 0.2775283 = 1.4626999 (top),
      // 1.4809359 (bottom); f = (sigma'rc + 0.1599763) x 0.57735.
      {"compression", false, true, 100, 35, 0.9368521, 0.9473807},
      // Tension, open: 0.9 (0.8 sigma'rc + Delta sigma'rd) tan 30:
      // top 0.9 x (1.1701599 + 0.1599763) x 0.57735 = 0.6911587.
      {"tension open", true, true, 100, 35, 0.6911587, 0.6987393},
      // Tension, closed end: the 0.9 is dropped (same radii): 1.3301362 x 0.57735 = 0.7679541.
      {"tension closed", true, false, 100, 35, 0.7679541, 0.7763770},
      // h = 24 in: h/R* = 7.0 is held at 8, Fh = 8^-0.38 = 0.4537596, sigma'rc = 2.3915190 and
      // 2.4213350; f = 1.4731059 and 1.4903201.
      {"within 8 R*", false, true, 24, 35, 1.4731059, 1.4903201},
      // phi below 5: the interface carries nothing, never a negative friction.
      {"phi below 5", false, true, 100, 4, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    IcpSandPile pile = icp_sand_pile(24.0, 23.0, c.tension, false);
    pile.open_end = c.open_end;
    const UnitFrictionPair f = icp_sand_friction(pile, 200.0, 1.0, 1.1, c.h_in, c.phi);
    EXPECT_NEAR(f.top, c.top, 1e-6) << c.name;
    EXPECT_NEAR(f.bottom, c.bottom, 1e-6) << c.name;
  }
}

TEST(IcpSand, PileGeometryAndEnd) {
  const IcpSandPile open = icp_sand_pile(24.0, 23.0, false, false);
  EXPECT_DOUBLE_EQ(open.radius_in_mm, 12.0);
  EXPECT_NEAR(open.equivalent_radius_in_mm, 3.4278273, 1e-7);
  EXPECT_TRUE(open.open_end);
  const IcpSandPile closed = icp_sand_pile(24.0, 0.0, false, false);
  EXPECT_DOUBLE_EQ(closed.equivalent_radius_in_mm, 12.0);  // R* = R
  EXPECT_FALSE(closed.open_end);
  // Delta r = 0.02 mm, and as inches 0.02 / 25.4 held in single precision.
  EXPECT_DOUBLE_EQ(icp_sand_pile(609.6, 0.0, false, true).dilation_displacement_in_mm,
                   0.019999999552965164);
  EXPECT_DOUBLE_EQ(open.dilation_displacement_in_mm, 0.0007874015718698502);
}

TEST(IcpSand, EnglishAndSiAgreeAndZeroConeStaysFinite) {
  // The same pile in SI: D = 609.6 mm, Di = 584.2 mm, h = 2540 mm, stresses x 47.88.
  const UnitFrictionPair en =
      icp_sand_friction(icp_sand_pile(24.0, 23.0, false, false), 200.0, 1.0, 1.1, 100.0, 35.0);
  const UnitFrictionPair si =
      icp_sand_friction(icp_sand_pile(609.6, 584.2, false, true), 200.0 * KPA_PER_KSF, KPA_PER_KSF,
                        1.1 * KPA_PER_KSF, 2540.0, 35.0);
  EXPECT_NEAR(si.top, en.top * KPA_PER_KSF, 1e-6 * si.top);
  EXPECT_NEAR(si.bottom, en.bottom * KPA_PER_KSF, 1e-6 * si.bottom);
  // No cone resistance and no stress at the ground surface: finite, zero.
  const UnitFrictionPair zero =
      icp_sand_friction(icp_sand_pile(24.0, 23.0, false, false), 0.0, 0.0, 0.0, 100.0, 35.0);
  EXPECT_EQ(zero.top, 0.0);
  EXPECT_EQ(zero.bottom, 0.0);
}

}  // namespace
}  // namespace varno
