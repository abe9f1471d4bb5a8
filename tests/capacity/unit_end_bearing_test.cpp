// Unit end bearing at the segment points for every tip code, and the CPT profile look-up.
#include "capacity/unit_end_bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/codes.h"
#include "common/constants.h"
#include "support/test_support.h"

namespace varno {
namespace {

// A column of `n` segments of height h from the ground surface, all of one soil type, no user
// limits, no CPT profile; a 24-in (609.6-mm) pile embedded 40 ft (12.192 m), open-ended only
// where a test gives an inside diameter.
std::unique_ptr<State> column(int code, double type, int n = 1, bool si = false, double h = 1.0) {
  auto s = std::make_unique<State>();
  s->run.unit_system = si ? unit_system::SI : unit_system::ENGLISH;
  s->analysis.tip_method_code = code;
  s->pile.outside_diameter = si ? 609.6 : 24.0;
  s->pile.pile_length = si ? 12.192 : 40.0;
  testing::stack_segments(s->seg, n, h);
  for (int i = 1; i <= n; ++i) {
    s->seg.seg_soil_type(i) = type;
    s->seg.seg_max_unit_bearing(i) = NO_USER_LIMIT;
  }
  return s;
}

void set_stress(State& s, int i, double top, double bottom) {
  s.seg.seg_effective_stress.top(i) = top;
  s.seg.seg_effective_stress.bottom(i) = bottom;
}

double q_top(const State& s, int i) { return s.tip.point_unit_end_bearing.top(i); }
double q_bottom(const State& s, int i) { return s.tip.point_unit_end_bearing.bottom(i); }

// ---------------------------------------------------------------------------------------------
// Cohesive soil

TEST(UnitEndBearing, CohesiveNineCuCappedByTheUserMaximum) {
  // 9 * 1.5 = 13.5 ksf at both points for every code without a cone clay rule.
  for (int code : {1, 2, 3, 4, 5, 9}) {
    auto s = column(code, soil_type::CLAY);
    s->seg.seg_undrained_strength(1) = 1.5;
    compute_unit_end_bearing(*s);
    EXPECT_DOUBLE_EQ(q_top(*s, 1), 13.5) << code;
    EXPECT_DOUBLE_EQ(q_bottom(*s, 1), 13.5) << code;
    s->seg.seg_max_unit_bearing(1) = 10.0;
    compute_unit_end_bearing(*s);
    EXPECT_DOUBLE_EQ(q_top(*s, 1), 10.0) << code;
    // A cohesive cap applies whatever its size when it is not the no-limit marker.
    s->seg.seg_max_unit_bearing(1) = 0.0005;
    compute_unit_end_bearing(*s);
    EXPECT_DOUBLE_EQ(q_bottom(*s, 1), 0.0005) << code;
  }
}

TEST(UnitEndBearing, CohesiveConeRuleOfIcpFugroUwa) {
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
      auto s = column(code, soil_type::CLAY);
      s->seg.seg_undrained_strength(1) = 2.0;
      s->seg.seg_cone_resistance(1) = 100000.0;
      s->pile.closed_end = c.closed_end;
      s->pile.end_section_inside_diameter = c.inside_diameter;
      s->run.plug_condition = c.plug;
      s->run.icp_clay_drained = c.drained;
      compute_unit_end_bearing(*s);
      EXPECT_NEAR(q_top(*s, 1), c.q, 1e-5) << c.name << " code " << code;
      EXPECT_NEAR(q_bottom(*s, 1), c.q, 1e-5) << c.name << " code " << code;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Cohesionless soil

TEST(UnitEndBearing, MissingNqTakesTheApiChartAndKeepsIt) {
  // Nq 0 with phi 35: Nq = LOOKUP_API_NQ(30) = 40. Under code 4 with p' 1 and 2 ksf: 40 and
  // 80 ksf, below the limit 200 ksf that the ladder gives at Nq 40.
  auto s = column(tip_method::API, soil_type::SAND);
  s->seg.seg_friction_angle(1) = 35.0;
  set_stress(*s, 1, 1.0, 2.0);
  compute_unit_end_bearing(*s);
  EXPECT_EQ(s->seg.seg_bearing_capacity_factor(1), 40.0);
  EXPECT_DOUBLE_EQ(q_top(*s, 1), 40.0);
  EXPECT_DOUBLE_EQ(q_bottom(*s, 1), 80.0);
  // p' 6 ksf: 240 > 200, the ladder limit.
  set_stress(*s, 1, 6.0, 6.0);
  compute_unit_end_bearing(*s);
  EXPECT_DOUBLE_EQ(q_top(*s, 1), 200.0);
}

TEST(UnitEndBearing, ApiRuleForCodesThreeAndFour) {
  // Nq 30: English limit 150 ksf, p' 10 ksf gives 300 -> 150; SI limit 7200 kPa, p' 500 kPa
  // gives 15000 -> 7200. p' 2 ksf gives 60 ksf, below the limit.
  for (int code : {tip_method::REVISED_LAMBDA, tip_method::API}) {
    for (bool si : {false, true}) {
      auto s = column(code, soil_type::SAND, 1, si);
      s->seg.seg_bearing_capacity_factor(1) = 30.0;
      set_stress(*s, 1, si ? 40.0 : 2.0, si ? 500.0 : 10.0);
      compute_unit_end_bearing(*s);
      EXPECT_DOUBLE_EQ(q_top(*s, 1), si ? 1200.0 : 60.0);
      EXPECT_DOUBLE_EQ(q_bottom(*s, 1), si ? 7200.0 : 150.0);
      // A user maximum, however small, is the API limit.
      s->seg.seg_max_unit_bearing(1) = 0.0005;
      compute_unit_end_bearing(*s);
      EXPECT_DOUBLE_EQ(q_top(*s, 1), 0.0005);
    }
  }
}

TEST(UnitEndBearing, FhwaNordlund) {
  // OD 12 in, embedded 20 ft: D/b = 20, the first alpha_t curve.
  // phi 40: alpha_t 0.75, N'q 160, F = 120; limit 2 * 208.8 = 417.6 ksf.
  //   p' 1 ksf: 120; p' 4 ksf is capped at 3.1328320 ksf: 375.93984 ksf.
  // SI, OD 304.8 mm, 6.096 m: p' 100 kPa: 12000; 200 kPa capped at 150: 18000 kPa, below
  //   the limit 417.6 * 47.88 = 19994.69 kPa.
  for (bool si : {false, true}) {
    auto s = column(tip_method::FHWA, soil_type::SAND, 1, si);
    s->pile.outside_diameter = si ? 304.8 : 12.0;
    s->pile.pile_length = si ? 6.096 : 20.0;
    s->seg.seg_friction_angle(1) = 40.0;
    set_stress(*s, 1, si ? 100.0 : 1.0, si ? 200.0 : 4.0);
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), si ? 12000.0 : 120.0, 1e-9);
    EXPECT_NEAR(q_bottom(*s, 1), si ? 18000.0 : 375.93984, 1e-5);
  }
  // phi 30: F = 0.58 * 30 = 17.4; limit 2 * 6.66 = 13.32 ksf (637.76 kPa); p' 1 ksf (50 kPa)
  // gives 17.4 (870) -> the limit. A user maximum of 5 lowers the limit; the FHWA rule takes
  // the user's value whatever its size.
  for (bool si : {false, true}) {
    auto s = column(tip_method::FHWA, soil_type::SAND, 1, si);
    s->pile.outside_diameter = si ? 304.8 : 12.0;
    s->pile.pile_length = si ? 6.096 : 20.0;
    s->seg.seg_friction_angle(1) = 30.0;
    set_stress(*s, 1, si ? 50.0 : 1.0, si ? 50.0 : 1.0);
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), si ? 637.76160 : 13.32, 1e-4);
    s->seg.seg_max_unit_bearing(1) = 5.0;
    compute_unit_end_bearing(*s);
    EXPECT_DOUBLE_EQ(q_top(*s, 1), 5.0);
  }
}

// USACE: 25 one-foot segments (0.3048 m in SI) of sand, p' = 0.06 ksf per foot, the stresses
// limited at the critical depth equal to the effective stresses.
std::unique_ptr<State> usace_column(double phi, bool si = false) {
  const double length = si ? 0.3048 : 1.0;
  const double stress = si ? 47.880259 : 1.0;
  auto s = column(tip_method::USACE, soil_type::SAND, 25, si, length);
  s->pile.outside_diameter = si ? 304.8 : 12.0;
  for (int i = 1; i <= 25; ++i) {
    s->seg.seg_friction_angle(i) = phi;
    set_stress(*s, i, 0.06 * (i - 1) * stress, 0.06 * i * stress);
    s->seg.seg_critical_effective_stress.top(i) = 0.06 * (i - 1) * stress;
    s->seg.seg_critical_effective_stress.bottom(i) = 0.06 * i * stress;
  }
  return s;
}

TEST(UnitEndBearing, UsaceLooseSandLimitedBelowTenDiametersPlusOneFoot) {
  // OD 12 in, phi 30: Nq 23, d10 = 10 * 1 + 1 = 11 ft. Segment 12 (top at 11 ft) is not yet
  // limited: 23 * 0.66 = 15.18 and 23 * 0.72 = 16.56. Segment 13 (top 12 ft) fixes
  // sigma_L = 0.78 ksf, its own bottom stress: 16.56 and 17.94. Every deeper segment:
  // 23 * 0.78 = 17.94 at both points.
  auto s = usace_column(30.0);
  compute_unit_end_bearing(*s);
  EXPECT_NEAR(q_top(*s, 12), 15.18, 1e-9);
  EXPECT_NEAR(q_bottom(*s, 12), 16.56, 1e-9);
  EXPECT_NEAR(q_top(*s, 13), 16.56, 1e-9);
  EXPECT_NEAR(q_bottom(*s, 13), 17.94, 1e-9);
  for (int i : {14, 20, 25}) {
    EXPECT_NEAR(q_top(*s, i), 17.94, 1e-9) << i;
    EXPECT_NEAR(q_bottom(*s, i), 17.94, 1e-9) << i;
  }
  // The same pile in SI: d10 = 10 * 0.3048 + 0.3048 = 3.3528 m, the same depth, so the same
  // segments are limited (segment 12's top, summed from 0.3048-m increments, lies on d10 within
  // rounding and is still free): in kPa, 47.880259 times the English values.
  auto si = usace_column(30.0, true);
  compute_unit_end_bearing(*si);
  constexpr double kpa = 47.880259;
  EXPECT_NEAR(q_bottom(*si, 12), 16.56 * kpa, 1e-6);
  EXPECT_NEAR(q_top(*si, 13), 16.56 * kpa, 1e-6);
  EXPECT_NEAR(q_bottom(*si, 13), 17.94 * kpa, 1e-6);
  EXPECT_NEAR(q_top(*si, 14), 17.94 * kpa, 1e-6);
  EXPECT_NEAR(q_bottom(*si, 20), 17.94 * kpa, 1e-6);
}

TEST(UnitEndBearing, UsaceMediumAndDenseSand) {
  // phi 35: Nq = 30 + (35 - 32)(56 - 30)/4 = 49.5; d15 = 16 ft. Segment 18 (top 17) fixes
  // sigma_15 = 1.08 ksf; segment 19 and below: 49.5 * 1.08 = 53.46.
  auto medium = usace_column(35.0);
  compute_unit_end_bearing(*medium);
  EXPECT_NEAR(q_bottom(*medium, 17), 49.5 * 1.02, 1e-9);
  EXPECT_NEAR(q_bottom(*medium, 18), 49.5 * 1.08, 1e-9);
  EXPECT_NEAR(q_top(*medium, 19), 53.46, 1e-9);
  EXPECT_NEAR(q_bottom(*medium, 25), 53.46, 1e-9);
  // phi 38: Nq 68. Past d15 the stored sigma_15 stays 0 (only phi <= 36 sets it), so nothing
  // limits until d20 = 21 ft: segment 23 (top 22) fixes sigma_20 = 1.38; deeper: 68 * 1.38 =
  // 93.84. Segment 18 is free: 68 * 1.08 = 73.44.
  auto dense = usace_column(38.0);
  compute_unit_end_bearing(*dense);
  EXPECT_NEAR(q_bottom(*dense, 18), 73.44, 1e-9);
  EXPECT_NEAR(q_bottom(*dense, 23), 68.0 * 1.38, 1e-9);
  EXPECT_NEAR(q_top(*dense, 24), 93.84, 1e-9);
  EXPECT_NEAR(q_bottom(*dense, 25), 93.84, 1e-9);
}

TEST(UnitEndBearing, UsaceGivenCriticalDepthAndCap) {
  // Critical-depth option 2 with 5 ft: all three depths are 5 ft, nothing added. Segment 7
  // (top 6) fixes sigma_L = 0.42; segment 8 on: 23 * 0.42 = 9.66.
  auto s = usace_column(30.0);
  s->run.critical_depth_option = critical_depth_option::USER_DEPTH;
  s->run.critical_depth = 5.0;
  compute_unit_end_bearing(*s);
  EXPECT_NEAR(q_bottom(*s, 6), 23.0 * 0.36, 1e-9);
  EXPECT_NEAR(q_bottom(*s, 8), 9.66, 1e-9);
  // The cohesionless cap: 0.0005 is ignored, 9 applies.
  s->seg.seg_max_unit_bearing(8) = 0.0005;
  s->seg.seg_max_unit_bearing(9) = 9.0;
  compute_unit_end_bearing(*s);
  EXPECT_NEAR(q_bottom(*s, 8), 9.66, 1e-9);
  EXPECT_DOUBLE_EQ(q_bottom(*s, 9), 9.0);
}

TEST(UnitEndBearing, NgiRelativeDensity) {
  // English, qc = 100 ksf, p' = 1 ksf: Dr = 0.4 ln(100 / (22 sqrt(2.1168))) = 0.4 ln(3.1241) =
  // 0.4556700, Dr^2 = 0.2076351. Closed: 0.8 * 100 / 1.2076351 = 66.245175 ksf; open:
  // 0.7 * 100 / 1.6229054 = 43.132519 ksf.
  struct Case {
    int closed_end;
    double inside_diameter;
    double q;
  };
  const Case cases[]{{0, 0.0, 66.245175}, {0, 23.0, 43.132519}, {1, 23.0, 66.245175}};
  for (const auto& c : cases) {
    auto s = column(tip_method::NGI, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    set_stress(*s, 1, 1.0, 1.0);
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), c.q, 1e-5) << c.closed_end << " " << c.inside_diameter;
  }
  // SI, p' = 100 kPa, qc = 2200 e^2.5 = 26801.487 kPa: Dr = 0.4 * 2.5 = 1. Closed 0.8 qc / 2 =
  // 10720.595 kPa; open 0.7 qc / 4 = 4690.260 kPa.
  auto si = column(tip_method::NGI, soil_type::SAND, 1, true);
  si->seg.seg_cone_resistance(1) = 26801.487;
  set_stress(*si, 1, 100.0, 100.0);
  compute_unit_end_bearing(*si);
  EXPECT_NEAR(q_top(*si, 1), 10720.595, 1e-2);
  si->pile.end_section_inside_diameter = 580.0;
  compute_unit_end_bearing(*si);
  EXPECT_NEAR(q_top(*si, 1), 4690.260, 1e-2);
}

TEST(UnitEndBearing, NgiWithoutConeResistanceOrStressBearsNothing) {
  // At the ground surface (p' = 0) and without any cone resistance (no cone value, no profile,
  // blow count 0) the bearing is 0 and finite at every combination.
  auto s = column(tip_method::NGI, soil_type::SAND, 2);
  set_stress(*s, 1, 0.0, 0.5);  // segment 1: qc 0, p' 0 then 0.5
  s->seg.seg_cone_resistance(2) = 50000.0;
  set_stress(*s, 2, 0.0, 1.0);  // segment 2: qc 50 ksf, p' 0 at its top
  compute_unit_end_bearing(*s);
  EXPECT_EQ(q_top(*s, 1), 0.0);
  EXPECT_EQ(q_bottom(*s, 1), 0.0);
  EXPECT_EQ(q_top(*s, 2), 0.0);
  EXPECT_TRUE(std::isfinite(q_bottom(*s, 2)));
  EXPECT_GT(q_bottom(*s, 2), 0.0);
}

TEST(UnitEndBearing, IcpSandByDiameterAndEnd) {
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
    auto s = column(tip_method::ICP, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;  // 100 ksf
    s->pile.outside_diameter = c.od;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), 100.0 * c.ratio, 1e-5) << c.od << " " << c.inside_diameter;
    EXPECT_NEAR(q_bottom(*s, 1), 100.0 * c.ratio, 1e-5);
  }
}

TEST(UnitEndBearing, FugroAreaRatio) {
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
    auto s = column(tip_method::FUGRO, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->seg.seg_cone_resistance(1) = 10000.0;
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
  }
  // No cone resistance bears nothing; a negative CPT reading at the segment too (no NaN).
  auto s = column(tip_method::FUGRO, soil_type::SAND, 1, true);
  s->pile.outside_diameter = 1000.0;
  compute_unit_end_bearing(*s);
  EXPECT_EQ(q_top(*s, 1), 0.0);
  s->cpt.cpt_point_count = 1;
  s->cpt.cpt_cone_resistance(1) = -50.0;
  compute_unit_end_bearing(*s);
  EXPECT_EQ(q_top(*s, 1), 0.0);
}

TEST(UnitEndBearing, UwaEffectiveAreaRatio) {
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
    auto s = column(tip_method::UWA, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    s->seg.seg_cone_resistance(1) = 1000.0;
    compute_unit_end_bearing(*s);
    EXPECT_NEAR(q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
    EXPECT_NEAR(q_bottom(*s, 1), c.q, 1e-4);
  }
  // English, OD 24 in declared closed with its pipe's 23-in inside diameter: the full section,
  // 0.6 qc, not the 0.3 qc floor of the open section (Are = 1 - 0.8281215 (23/24)^2 = 0.2394509,
  // q0 = 0.2577529 qc).
  auto s = column(tip_method::UWA, soil_type::SAND);
  s->pile.closed_end = pile_end::CLOSED;
  s->pile.end_section_inside_diameter = 23.0;
  s->seg.seg_cone_resistance(1) = 100000.0;
  compute_unit_end_bearing(*s);
  EXPECT_NEAR(q_top(*s, 1), 60.0, 1e-5);
}

TEST(UnitEndBearing, ConeResistanceSources) {
  // Read back through the UWA closed-end rule, q = 0.6 qc.
  // 1. The segment's own value: 50000 psf = 50 ksf -> 30 ksf.
  auto own = column(tip_method::UWA, soil_type::SAND);
  own->seg.seg_cone_resistance(1) = 50000.0;
  compute_unit_end_bearing(*own);
  EXPECT_NEAR(q_top(*own, 1), 30.0, 1e-6);
  // 2. The CPT profile at the segment's top: points (0 ft, 20000 psf), (20 ft, 60000 psf), top
  //    at 10 ft: 40000 psf = 40 ksf -> 24 ksf.
  auto profile = column(tip_method::UWA, soil_type::SAND, 11);
  profile->cpt.cpt_point_count = 2;
  profile->cpt.cpt_depth(1) = 0.0;
  profile->cpt.cpt_cone_resistance(1) = 20000.0;
  profile->cpt.cpt_depth(2) = 20.0;
  profile->cpt.cpt_cone_resistance(2) = 60000.0;
  compute_unit_end_bearing(*profile);
  EXPECT_NEAR(q_top(*profile, 11), 24.0, 1e-6);
  // 3. No profile: 2.8 pa N, N = 20: English 2.8 * 2.1168 * 20 = 118.5408 ksf -> 71.12448;
  //    SI 2.8 * 100 * 20 = 5600 kPa -> 3360.
  for (bool si : {false, true}) {
    auto spt = column(tip_method::UWA, soil_type::SAND, 1, si);
    spt->seg.seg_strength_ratio_or_blow_count(1) = 20.0;
    compute_unit_end_bearing(*spt);
    EXPECT_NEAR(q_top(*spt, 1), si ? 3360.0 : 71.12448, 1e-4);
  }
  // 4. A negative point count leaves the segment's own (small) value: 0.
  auto none = column(tip_method::UWA, soil_type::SAND);
  none->cpt.cpt_point_count = -1;
  none->seg.seg_strength_ratio_or_blow_count(1) = 20.0;
  compute_unit_end_bearing(*none);
  EXPECT_EQ(q_top(*none, 1), 0.0);
}

TEST(UnitEndBearing, CohesionlessCapIgnoresTinyUserMaxima) {
  // The NGI, ICP, Fugro, UWA and USACE rules ignore a user maximum of 0.001 or less.
  for (int code : {tip_method::NGI, tip_method::ICP, tip_method::FUGRO, tip_method::UWA}) {
    auto s = column(code, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;
    set_stress(*s, 1, 1.0, 1.0);
    compute_unit_end_bearing(*s);
    const double free_q = q_top(*s, 1);
    s->seg.seg_max_unit_bearing(1) = 0.0005;
    compute_unit_end_bearing(*s);
    EXPECT_EQ(q_top(*s, 1), free_q) << code;
    s->seg.seg_max_unit_bearing(1) = 2.0;
    compute_unit_end_bearing(*s);
    EXPECT_EQ(q_top(*s, 1), 2.0) << code;
  }
}

TEST(UnitEndBearing, UserUnitsTensionPassWritesZeroInCohesionlessSoil) {
  // Code 9: sand and silt points bear 0 rather than keep an earlier tip's values; clay 9 cu.
  auto s = column(tip_method::USER_UNITS_TENSION, soil_type::SAND, 3);
  s->seg.seg_soil_type(2) = soil_type::CLAY;
  s->seg.seg_undrained_strength(2) = 1.0;
  s->seg.seg_soil_type(3) = soil_type::SILT;
  for (int i = 1; i <= 3; ++i) {
    set_stress(*s, i, 1.0, 1.0);
    s->tip.point_unit_end_bearing.top(i) = 77.0;
    s->tip.point_unit_end_bearing.bottom(i) = 77.0;
  }
  compute_unit_end_bearing(*s);
  EXPECT_EQ(q_top(*s, 1), 0.0);
  EXPECT_EQ(q_bottom(*s, 1), 0.0);
  EXPECT_EQ(q_top(*s, 2), 9.0);
  EXPECT_EQ(q_top(*s, 3), 0.0);
  EXPECT_EQ(q_bottom(*s, 3), 0.0);
}

TEST(UnitEndBearing, SoilClassesAndEmptyColumn) {
  // Silt (3) and a type within 1e-6 of sand take the cohesionless rule; 2.5 is cohesive.
  // API rule with Nq 10 and p' 1: 10 ksf; cohesive: 9 * 1 = 9 ksf.
  struct Case {
    double type;
    double q;
  };
  const Case cases[]{{soil_type::SILT, 10.0}, {1.0000005, 10.0}, {2.5, 9.0}, {0.0, 10.0}};
  for (const auto& c : cases) {
    auto s = column(tip_method::API, c.type);
    s->seg.seg_bearing_capacity_factor(1) = 10.0;
    s->seg.seg_undrained_strength(1) = 1.0;
    set_stress(*s, 1, 1.0, 1.0);
    compute_unit_end_bearing(*s);
    EXPECT_DOUBLE_EQ(q_top(*s, 1), c.q) << c.type;
  }
  // No segments: nothing written.
  auto s = column(tip_method::API, soil_type::SAND);
  s->seg.segment_count = 0;
  s->tip.point_unit_end_bearing.top(1) = 77.0;
  compute_unit_end_bearing(*s);
  EXPECT_EQ(q_top(*s, 1), 77.0);
}

TEST(ClosedEndForBearing, DeclaredClosedOrInsideDiameterBelowTheThreshold) {
  PileProperties pile;
  pile.end_section_inside_diameter = 0.0;
  EXPECT_TRUE(closed_end_for_bearing(pile, TOL_1E_4));
  pile.end_section_inside_diameter = TOL_1E_4;
  EXPECT_FALSE(closed_end_for_bearing(pile, TOL_1E_4));
  EXPECT_TRUE(closed_end_for_bearing(pile, TOL_1E_4, ClosedEndTest::AT_OR_BELOW));
  pile.end_section_inside_diameter = 23.0;
  EXPECT_FALSE(closed_end_for_bearing(pile, TOL_1E_4));
  EXPECT_EQ(end_bearing_inside_diameter(pile), 23.0);
  pile.closed_end = pile_end::CLOSED;
  EXPECT_TRUE(closed_end_for_bearing(pile, TOL_1E_4));
  EXPECT_TRUE(closed_end_for_bearing(pile, TOL_1E_6, ClosedEndTest::AT_OR_BELOW));
  EXPECT_EQ(end_bearing_inside_diameter(pile), 0.0);
}

TEST(InterpolateCptProfile, LinearBetweenPointsHeldAtTheEnds) {
  CptProfile cpt;
  EXPECT_EQ(interpolate_cpt_profile(cpt, 5.0), 0.0);  // no profile
  cpt.cpt_point_count = 3;
  cpt.cpt_depth(1) = 1.0;
  cpt.cpt_cone_resistance(1) = 10.0;
  cpt.cpt_depth(2) = 3.0;
  cpt.cpt_cone_resistance(2) = 30.0;
  cpt.cpt_depth(3) = 4.0;
  cpt.cpt_cone_resistance(3) = 20.0;
  EXPECT_EQ(interpolate_cpt_profile(cpt, 0.0), 10.0);  // above the first point
  EXPECT_EQ(interpolate_cpt_profile(cpt, 1.0), 10.0);
  EXPECT_EQ(interpolate_cpt_profile(cpt, 2.0), 20.0);  // 30 - (3 - 2)(30 - 10)/2
  EXPECT_EQ(interpolate_cpt_profile(cpt, 3.0), 30.0);
  EXPECT_EQ(interpolate_cpt_profile(cpt, 3.5), 25.0);  // 20 - (4 - 3.5)(20 - 30)/1
  EXPECT_EQ(interpolate_cpt_profile(cpt, 9.0), 20.0);  // below the last point
  // Points beyond the count are not read.
  cpt.cpt_point_count = 2;
  EXPECT_EQ(interpolate_cpt_profile(cpt, 9.0), 30.0);
}

}  // namespace
}  // namespace varno
