// ICP-05: the interface-angle chart, the clay rule with its report lines, the sand shear modulus
// held at its fit's turning value and the sand rule, the side friction along a pile in sand and
// in clay, the unit end bearing of tip code 6 in sand and the clay end bearing of codes 6 to 8.
#include "capacity/methods/icp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/methods/cone_test_columns.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/unit_factors.h"

namespace varno {
namespace {

const UnitFactors kEnglish = make_unit_factors(unit_system::ENGLISH);
const UnitFactors kSi = make_unit_factors(unit_system::SI);

constexpr double PA_RATIO = 47.88;  // kPa per ksf between the two reference pressures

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
  bool missing_pi, short_of_eight, no_remolded;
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
      // No undrained strength: no friction (the clay has none); nothing to report.
      {"no undrained strength", 0, 1, 2, 20, 1, 2, 20, 0, 0, false, false, false},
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
    EXPECT_EQ(f.no_remolded_strength, c.no_remolded) << c.name;
  }
}

TEST(IcpClay, SameRuleInBothUnitSystems) {
  // Kc is dimensionless: stresses scaled by 47.88 scale the friction alike.
  const IcpClayFriction en = compute_icp_clay_friction(2, 1, 2, 20, 1, 2, 20);
  const IcpClayFriction si =
      compute_icp_clay_friction(2 * PA_RATIO, PA_RATIO, 2, 20, PA_RATIO, 2 * PA_RATIO, 20);
  EXPECT_NEAR(si.friction.top, en.friction.top * PA_RATIO, 1e-9);
  EXPECT_NEAR(si.friction.bottom, en.friction.bottom * PA_RATIO, 1e-9);
}

TEST(IcpShearModulus, FitHeldAtItsTurningValue) {
  const double pa = cone_side_reference_pressure(kEnglish);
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
    IcpSandPile pile = icp_sand_pile(24.0, 23.0, c.tension, kEnglish);
    pile.open_end = c.open_end;
    const UnitFrictionPair f = icp_sand_friction(pile, 200.0, 1.0, 1.1, c.h_in, c.phi);
    EXPECT_NEAR(f.top, c.top, 1e-6) << c.name;
    EXPECT_NEAR(f.bottom, c.bottom, 1e-6) << c.name;
  }
}

TEST(IcpSand, PileGeometryAndEnd) {
  const IcpSandPile open = icp_sand_pile(24.0, 23.0, false, kEnglish);
  EXPECT_DOUBLE_EQ(open.radius_in_mm, 12.0);
  EXPECT_NEAR(open.equivalent_radius_in_mm, 3.4278273, 1e-7);
  EXPECT_TRUE(open.open_end);
  const IcpSandPile closed = icp_sand_pile(24.0, 0.0, false, kEnglish);
  EXPECT_DOUBLE_EQ(closed.equivalent_radius_in_mm, 12.0);  // R* = R
  EXPECT_FALSE(closed.open_end);
  // Delta r = 0.02 mm, and as inches 0.02 / 25.4 held in single precision.
  EXPECT_DOUBLE_EQ(icp_sand_pile(609.6, 0.0, false, kSi).dilation_displacement_in_mm,
                   0.019999999552965164);
  EXPECT_DOUBLE_EQ(open.dilation_displacement_in_mm, 0.0007874015718698502);
}

TEST(IcpSand, EnglishAndSiAgreeAndZeroConeStaysFinite) {
  // The same pile in SI: D = 609.6 mm, Di = 584.2 mm, h = 2540 mm, stresses x 47.88.
  const UnitFrictionPair en =
      icp_sand_friction(icp_sand_pile(24.0, 23.0, false, kEnglish), 200.0, 1.0, 1.1, 100.0, 35.0);
  const UnitFrictionPair si =
      icp_sand_friction(icp_sand_pile(609.6, 584.2, false, kSi), 200.0 * PA_RATIO, PA_RATIO,
                        1.1 * PA_RATIO, 2540.0, 35.0);
  EXPECT_NEAR(si.top, en.top * PA_RATIO, 1e-6 * si.top);
  EXPECT_NEAR(si.bottom, en.bottom * PA_RATIO, 1e-6 * si.bottom);
  // No cone resistance and no stress at the ground surface: finite, zero.
  const UnitFrictionPair zero =
      icp_sand_friction(icp_sand_pile(24.0, 23.0, false, kEnglish), 0.0, 0.0, 0.0, 100.0, 35.0);
  EXPECT_EQ(zero.top, 0.0);
  EXPECT_EQ(zero.bottom, 0.0);
}

// The open pipe in uniform sand (cone_sand_pipe): qc = 200 ksf, phi 35 (tan 30 = 0.5773500),
// R = 12 in, R* = 3.4278273 in, h of segment i = (20 - 5 (i - 1)) x 12 in. Per segment, with
// G at the bottom stress and Delta sigma'rd = 2 G x 0.0007874016 / 12:
//   1: h/R* = 70.015196, Fh = 0.1989880, eta = 200 / sqrt(2.0885546 x 0.3) = 252.66,
//      G = 773.68603, Delta sigma'rd = 0.1015336; top (p' 0): f = 0.1015336 x 0.57735 =
//      0.0586204; bottom: sigma'rc = 0.029 x 200 x (0.3 / 2.0885546)^0.13 x 0.1989880 =
//      0.8968106, f = 0.9983442 x 0.57735 = 0.5763940
//   2: h/R* = 52.511397, sigma'rc(0.6) = 1.0947409, Delta = 0.1281501, f = 0.7060361
//   3: h/R* = 35.007598, sigma'rc(0.9) = 1.3462257, Delta = 0.1484800, f = 0.8629684
//   4: h/R* = 17.503799, sigma'rc(1.2) = 1.8186591, Delta = 0.1652725, f = 1.1454230
// Rows 1 to 5: 0.0586204, 0.5763940, 0.7060361, 0.8629684, 1.1454230; at the tip
//   C(5) = 15.7079506 x (0.0586204 + 2 (0.5763940 + 0.7060361 + 0.8629684) + 1.1454230)
//        = 15.7079506 x 5.4948404 = 86.312684 kip.
TEST(IcpSideFriction, OpenPipeInSandEnglishAndSi) {
  auto en = testing::cone_sand_pipe(false);
  EXPECT_TRUE(testing::compute_side(*en, method::ICP).empty());
  const MethodResult& r = en->results.of(method::ICP);
  EXPECT_NEAR(r.method_unit_friction(1), 0.0586204, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(3), 0.7060361, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(5), 1.1454230, 1e-7);
  EXPECT_NEAR(r.method_cumulative_side(5), 86.312684, 1e-5);
  EXPECT_DOUBLE_EQ(r.plug_segment_friction.bottom(4), en->side.segment_friction.bottom(4));

  auto si = testing::cone_sand_pipe(true);
  testing::compute_side(*si, method::ICP);
  testing::expect_si_rows_agree(*en, *si, method::ICP);
}

// A closed pipe in uniform clay (cone_clay_pipe): R* = R = 12 in, so h/R* = h in ft: 20, 15, 10
// and 5 (held at 8) for segments 1 to 4. delta_f(PI 30) = 20, tan = 0.3639701; St = 2:
// 2 - 0.625 log10 2 = 1.8118563; 2^0.42 = 1.3379275. f = 0.8 p' tan 20 Kc at the bottoms
// p' = 0.25 i:
//   1: Kc = 1.8118563 x 1.3379275 x 20^-0.2 (0.5492803) = 1.3315281, f = 0.0969273
//   2: 15^-0.2 = 0.5818108, Kc = 1.4103863, f = 0.2053354
//   3: 10^-0.2 = 0.6309573, Kc = 1.5295241, f = 0.3340206
//   4: 8^-0.2 = 0.6597540, Kc = 1.5993309, f = 0.4656869
// Rows 1 to 5 (row 1 the top of segment 1, p' = 0): 0, 0.0969273, 0.2053354, 0.3340206,
// 0.4656869; C(5) = 15.7079506 x (2 (0.0969273 + 0.2053354 + 0.3340206) + 0.4656869)
//                 = 15.7079506 x 1.7382535 = 27.304400 kip.
// Segments 4 (h/R* = 5), 5 (at the tip) and 6 (below it) each give the h/R line.
TEST(IcpSideFriction, ClosedPipeInClayWithItsReportLines) {
  auto closed = [](bool si) {
    auto s = testing::cone_clay_pipe(si);
    s->pile.closed_end = pile_end::CLOSED;
    return s;
  };
  auto en = closed(false);
  const MethodWarnings warnings = testing::compute_side(*en, method::ICP);
  const MethodResult& r = en->results.of(method::ICP);
  EXPECT_EQ(r.method_unit_friction(1), 0.0);
  EXPECT_NEAR(r.method_unit_friction(2), 0.0969273, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(5), 0.4656869, 1e-7);
  EXPECT_NEAR(r.method_cumulative_side(5), 27.304400, 1e-5);
  ASSERT_EQ(warnings.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(warnings[k].kind, MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII);
    EXPECT_DOUBLE_EQ(warnings[k].depth, 15.0 + 5.0 * static_cast<double>(k));
  }

  auto si = closed(true);
  EXPECT_EQ(testing::compute_side(*si, method::ICP).size(), 3u);
  testing::expect_si_rows_agree(*en, *si, method::ICP, 1e-9);
}

TEST(IcpSideFriction, ReportLinesOfTheClayRuleInTheirOrder) {
  // Segment 2 without a plasticity index (ERROR, delta_f 34), segment 3 without a remolded
  // strength (no friction there), and the h/R lines of segments 4 to 6, in segment order with
  // the depths of the segments' tops.
  auto s = testing::cone_clay_pipe(false);
  s->pile.closed_end = pile_end::CLOSED;
  s->seg.seg_plasticity_index(2) = -1.0;
  s->seg.seg_remolded_strength(3) = 0.0;
  const MethodWarnings warnings = testing::compute_side(*s, method::ICP);
  const std::vector<std::pair<MethodWarningKind, double>> expected = {
      {MethodWarningKind::NO_PLASTICITY_INDEX, 5.0},
      {MethodWarningKind::CLAY_WITHOUT_REMOLDED_STRENGTH, 10.0},
      {MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 15.0},
      {MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 20.0},
      {MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 25.0}};
  ASSERT_EQ(warnings.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(warnings[k].kind, expected[k].first) << k;
    EXPECT_DOUBLE_EQ(warnings[k].depth, expected[k].second) << k;
  }
  // Segment 3 carries nothing: row 4 (its bottom) is 0, the rows around it keep their values.
  EXPECT_EQ(s->results.of(method::ICP).method_unit_friction(4), 0.0);
  EXPECT_NEAR(s->results.of(method::ICP).method_unit_friction(5), 0.4656869, 1e-7);
}

TEST(IcpClay, FugroAndUwaTakeTheClayRuleUnchanged) {
  // On the closed clay pipe, with silt in segment 2 and no plasticity index in segment 3, Fugro
  // 2004 and UWA give the pairs and report lines of ICP/MTD: the ERROR line of segment 3, the h/R
  // lines of segments 4 to 6, and 0.4656869 ksf at the bottom of segment 4 (worked above).
  auto column = [] {
    auto s = testing::cone_clay_pipe(false);
    s->pile.closed_end = pile_end::CLOSED;
    s->seg.seg_soil_type(2) = soil_type::SILT;
    s->seg.seg_plasticity_index(3) = -1.0;
    return s;
  };
  auto icp = column();
  const MethodWarnings icp_lines = testing::compute_side(*icp, method::ICP);
  EXPECT_EQ(icp_lines.size(), 4u);
  for (int m : {method::FUGRO, method::UWA}) {
    auto own = column();
    const MethodWarnings own_lines = testing::compute_side(*own, m);
    ASSERT_EQ(own_lines.size(), icp_lines.size()) << m;
    for (std::size_t k = 0; k < icp_lines.size(); ++k) {
      EXPECT_EQ(own_lines[k].kind, icp_lines[k].kind) << m << " " << k;
      EXPECT_EQ(own_lines[k].depth, icp_lines[k].depth) << m << " " << k;
    }
    for (int i = 1; i <= 6; ++i) {
      EXPECT_EQ(own->side.segment_friction.top(i), icp->side.segment_friction.top(i)) << m << i;
      EXPECT_EQ(own->side.segment_friction.bottom(i), icp->side.segment_friction.bottom(i))
          << m << i;
      EXPECT_EQ(own->results.of(m).plug_segment_friction.bottom(i),
                own->side.segment_friction.bottom(i));
    }
    EXPECT_NEAR(own->results.of(m).method_unit_friction(5), 0.4656869, 1e-7) << m;
  }
}

TEST(IcpEndBearing, SandByDiameterAndEnd) {
  // q/qc: closed 1 - 0.5 log10(Dmm / 36), open 0.5 - 0.25 log10(Dmm / 36), floors above 900 mm.
  //   OD 36 in = 914.4 mm: log10(25.4) = 1.4048337; closed 0.2975831 -> floor 0.3;
  //   open 0.1487916 -> floor 0.15.
  //   OD 30 in = 762 mm: log10(21.1667) = 1.3256525; closed 0.3371738, open 0.1685869.
  struct Case {
    double od;
    int closed_end;
    double inside_diameter;
    int plug;
    double ratio;
  };
  const Case cases[]{
      {36.0, 0, 0.0, 0, 0.3},        {36.0, 0, 34.0, 0, 0.15}, {30.0, 0, 0.0, 0, 0.3371738},
      {30.0, 0, 28.0, 0, 0.1685869}, {30.0, 0, 28.0, 2, 1.0},  // open and unplugged: q = qc
      {30.0, 1, 28.0, 0, 0.3371738},                           // declared closed
      {30.0, 1, 28.0, 2, 0.3371738},  // declared closed: the unplugged rule is for open ends
  };
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::ICP, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;  // 100 ksf
    s->pile.outside_diameter = c.od;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), 100.0 * c.ratio, 1e-5) << c.od << " " << c.inside_diameter;
    EXPECT_NEAR(testing::q_bottom(*s, 1), 100.0 * c.ratio, 1e-5);
  }
}

TEST(IcpEndBearing, ClayRuleOfIcpFugroAndUwa) {
  // qc = 100 ksf (100000 psf given), cu = 2 ksf (9 cu = 18 ksf).
  struct Case {
    const char* name;
    int closed_end;
    double inside_diameter;
    int plug;
    int drained;
    double q;
  };
  const Case cases[]{
      {"closed drained", 0, 0.0, 0, 1, 130.0},             // 1.3 qc
      {"closed undrained", 0, 0.0, 0, 0, 80.0},            // 0.8 qc
      {"closed unplugged", 0, 0.0, 2, 1, 130.0},           // a closed end with any plug but 1
      {"plugged drained", 0, 23.0, 1, 1, 65.0},            // 0.65 qc, closed or open
      {"plugged undrained", 0, 0.0, 1, 0, 40.0},           // 0.4 qc
      {"open unplugged drained", 0, 23.0, 2, 1, 160.0},    // 1.6 qc
      {"open unplugged undrained", 0, 23.0, 2, 0, 100.0},  // qc
      {"open computed plug", 0, 23.0, 0, 1, 18.0},         // 9 cu stays
      {"other drainage code", 0, 0.0, 0, 5, 18.0},         // 9 cu stays
      // A pile declared closed-ended is closed whatever its end section's inside diameter.
      {"declared closed", 1, 23.0, 0, 1, 130.0},
      {"declared closed undrained", 1, 23.0, 2, 0, 80.0},
  };
  for (int code : {tip_method::ICP, tip_method::FUGRO, tip_method::UWA}) {
    for (const auto& c : cases) {
      auto s = testing::end_bearing_column(code, soil_type::CLAY);
      s->seg.seg_undrained_strength(1) = 2.0;
      s->seg.seg_cone_resistance(1) = 100000.0;
      s->pile.closed_end = c.closed_end;
      s->pile.end_section_inside_diameter = c.inside_diameter;
      s->run.plug_condition = c.plug;
      s->run.icp_clay_drained = c.drained;
      testing::compute_end_bearing(*s);
      EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-5) << c.name << " code " << code;
      EXPECT_NEAR(testing::q_bottom(*s, 1), c.q, 1e-5) << c.name << " code " << code;
    }
  }
}

}  // namespace
}  // namespace varno
