// UWA-05: the effective area ratio, the shear modulus at and below the ground surface and the sand
// rule for closed and open ends, near the tip, in tension and in both unit systems; the side
// friction along a pile in sand, clay by the ICP/MTD rule; the unit end bearing of tip code 8.
#include "capacity/methods/uwa.h"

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
    EXPECT_NEAR(uwa_effective_area_ratio(c.d, c.di, c.si ? kSi : kEnglish), c.are, 1e-7)
        << c.d << " " << c.di;
  }
}

TEST(UwaShearModulus, FiniteAtTheSurfaceAndWithoutCone) {
  const double pa = cone_side_reference_pressure(kEnglish);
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
// G = 917.0 (top) and 950.4 ksf (bottom): 0.1203418 and 0.1247207 ksf.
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
      // Open, Di = 23 in: Are = 0.2394509, Are^0.3 = 0.6512758,
      // sigma'rc = 1.3416408 x 0.6512758 = 0.8737782; f = 0.9941200 x 0.57735 = 0.5739552.
      {"open", 23, 480, false, 35, 0.5739552, 0.5764834},
      // Tension: 0.75 times the compression values.
      {"tension", 0, 480, true, 35, 0.6330567, 0.6349529},
      {"phi below 5", 0, 480, false, 5, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    const UwaSandPile pile = uwa_sand_pile(24.0, c.di, c.tension, kEnglish);
    const UnitFrictionPair f = uwa_sand_friction(pile, 200.0, 1.0, 1.1, c.h_in, c.phi);
    EXPECT_NEAR(f.top, c.top, 1e-7) << c.name;
    EXPECT_NEAR(f.bottom, c.bottom, 1e-7) << c.name;
  }
}

TEST(UwaSand, EnglishAndSiAgreeAndZeroConeStaysFinite) {
  const UnitFrictionPair en =
      uwa_sand_friction(uwa_sand_pile(24.0, 23.0, false, kEnglish), 200.0, 1.0, 1.1, 480.0, 35.0);
  const UnitFrictionPair si =
      uwa_sand_friction(uwa_sand_pile(609.6, 584.2, false, kSi), 200.0 * PA_RATIO, PA_RATIO,
                        1.1 * PA_RATIO, 480.0 * 25.4, 35.0);
  EXPECT_NEAR(si.top, en.top * PA_RATIO, 1e-6 * si.top);
  EXPECT_NEAR(si.bottom, en.bottom * PA_RATIO, 1e-6 * si.bottom);
  // qc = 0 with p' = 0 at the surface: G = 0, no dilation term, no friction.
  const UnitFrictionPair zero =
      uwa_sand_friction(uwa_sand_pile(24.0, 0.0, false, kEnglish), 0.0, 0.0, 0.0, 480.0, 35.0);
  EXPECT_EQ(zero.top, 0.0);
  EXPECT_EQ(zero.bottom, 0.0);
}

// The open pipe in uniform sand (cone_sand_pipe): qc = 200 ksf, D = 24 in, Are = 0.2394509,
// Are^0.3 = 0.6512758, h/D of segment i = (20 - 5 (i - 1)) / 2 = 10, 7.5, 5, 2.5;
// sigma'rc = 0.03 x 200 x 0.6512758 / sqrt(h/D); Delta sigma'rd = G x 0.0031496063 / 24 with
// G = 185 x 200 / qc1N^0.75, qc1N = (200 / 2.0885546) / sqrt(max(1e-7, p' / 2.0885546)):
//   1: sigma'rc = 1.2357089; top (p' 0): G = 2.866247, f = (1.2357089 + 0.0003761) x 0.57735
//      = 0.7136538; bottom (p' 0.3): G = 583.83737, Delta = 0.0766191, f = 0.7576726
//   2: sigma'rc = 1.4268738, G(0.6) = 757.14339, Delta = 0.0993626, f = 0.8811726
//   3: sigma'rc = 1.7475563, G(0.9) = 881.47979, Delta = 0.1156798, f = 1.0757394
//   4: sigma'rc = 2.4714179, G(1.2) = 981.89350, Delta = 0.1288574, f = 1.5012690
// Rows 1 to 5: 0.7136538, 0.7576726, 0.8811726, 1.0757394, 1.5012690;
//   C(5) = 15.7079506 x (0.7136538 + 2 (0.7576726 + 0.8811726 + 1.0757394) + 1.5012690)
//        = 15.7079506 x 7.6440920 = 120.07302 kip.
TEST(UwaSideFriction, OpenPipeInSandEnglishAndSi) {
  auto en = testing::cone_sand_pipe(false);
  EXPECT_TRUE(testing::compute_side(*en, method::UWA).empty());
  const MethodResult& r = en->results.of(method::UWA);
  EXPECT_NEAR(r.method_unit_friction(1), 0.7136538, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(4), 1.0757394, 1e-7);
  EXPECT_NEAR(r.method_cumulative_side(5), 120.07302, 1e-4);
  EXPECT_DOUBLE_EQ(r.plug_segment_friction.bottom(4), en->side.segment_friction.bottom(4));

  auto si = testing::cone_sand_pipe(true);
  testing::compute_side(*si, method::UWA);
  testing::expect_si_rows_agree(*en, *si, method::UWA);
}

TEST(UwaEndBearing, EffectiveAreaRatio) {
  // SI, OD 1000 mm, qc 1000 kPa.
  //   Closed: IFR 0, Are 1, q = qc (0.15 + 0.45) = 600.
  //   Di 950 mm: IFR = (0.95 / 1.5)^0.2 = 0.9126967, Are = 1 - 0.9126967 * 0.9025 = 0.1762912,
  //   q0 = qc (0.15 + 0.45 * 0.1762912) = 229.33106, above 0.15 qc.
  //   The same with the plug forced (plug condition 1): max(q0, 0.3 qc) = 300.
  struct Case {
    int closed_end;
    double inside_diameter;
    int plug;
    double q;
  };
  const Case cases[]{
      {0, 0.0, 0, 600.0}, {0, 950.0, 0, 229.33106}, {0, 950.0, 1, 300.0}, {1, 950.0, 0, 600.0}};
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::UWA, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    s->seg.seg_cone_resistance(1) = 1000.0;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
    EXPECT_NEAR(testing::q_bottom(*s, 1), c.q, 1e-4);
  }
  // English, OD 24 in declared closed with its pipe's 23-in inside diameter: the full section,
  // 0.6 qc, not the 0.3 qc floor of the open section (Are = 1 - 0.8281215 (23/24)^2 = 0.2394509,
  // q0 = 0.2577529 qc).
  auto s = testing::end_bearing_column(tip_method::UWA, soil_type::SAND);
  s->pile.closed_end = pile_end::CLOSED;
  s->pile.end_section_inside_diameter = 23.0;
  s->seg.seg_cone_resistance(1) = 100000.0;
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_top(*s, 1), 60.0, 1e-5);
}

}  // namespace
}  // namespace varno
