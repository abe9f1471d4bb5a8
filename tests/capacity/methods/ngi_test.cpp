// NGI-05: the clay bands and the soil plug, the sand factors and the sand rule in English and SI
// with the density floor, the side friction along a pile in sand and in clay, and the unit end
// bearing of tip code 5 from the relative density.
#include "capacity/methods/ngi.h"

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

constexpr double PA_RATIO = 47.88;  // kPa per ksf between the two reference pressures

struct ClayCase {
  const char* name;
  double cu, cu_r, pi, p_bottom;
  bool open_end;
  double friction, plug;  // ksf
};

// Constants as the rule holds them (single precision widened): 0.08, 0.32, 0.06, 0.3, 0.33,
// floors 10.000001 and 12.000001, Ft = 0.8 + 0.2 sqrt(psi). With PI = 30:
//   a1 = 0.32 x 20^0.3 = 0.32 x 2.4564560 = 0.7860659, fmin = 0.06 p' 18^0.33 = 0.1557368 p'.
TEST(NgiClay, BandsAndPlugFriction) {
  const std::vector<ClayCase> cases = {
      // psi = 0.1 < 0.25: f = 0.08 x 1 x 20^0.3 = 0.1965165 (= a1 x 0.25 p', the middle band's
      // value at psi = 0.25). Plug: alpha = a1 + (0.1 - 0.25)(a2 - a1) / 0.75 with
      // a2 = 0.5 / 0.1^0.3 = 0.9976312: 0.7860659 - 0.2 x 0.2115652 = 0.7437529;
      // alpha cu_r = 0.0371876 < fmin 0.1557368.
      {"normally consolidated", 0.1, 0.05, 30, 1.0, false, 0.1965165, 0.1557368},
      // PI = 8 lifted to 10.000001: f = 0.08 x (9.5367e-7)^0.3 = 0.08 x 0.015625 = 0.00125.
      // Plug: PI to 12.000001, fmin = 0.06 x (9.5367e-7)^0.33 = 0.0006185;
      // a1 = 0.32 x 2.000001^0.3 = 0.3939663, alpha = 0.3939663 - 0.2 (0.9976312 - 0.3939663)
      // = 0.2732333, alpha cu_r = 0.0136617.
      {"plasticity index below 10", 0.1, 0.05, 8, 1.0, false, 0.00125, 0.0136617},
      // psi = 0.25 exactly takes the middle band: alpha = a1 = 0.7860659,
      // f = max(0.1557368, 0.7860659 x 0.25) = 0.1965165; plug max(fmin, 0.0786066) = fmin.
      {"psi 0.25", 0.25, 0.1, 30, 1.0, false, 0.1965165, 0.1557368},
      // psi = 0.5: a2 = 0.5 / 0.5^0.3 = 0.6155722, alpha = 0.7860659 + 0.25 (0.6155722 -
      // 0.7860659) / 0.75 = 0.7292347; f = 0.7292347 x 0.5 = 0.3646174; plug 0.1458 < fmin.
      {"psi 0.5", 0.5, 0.2, 30, 1.0, false, 0.3646174, 0.1557368},
      // psi = 1 exactly: alpha = a2 = 0.5, f = 0.5 x 1 = 0.5; plug 0.5 x 0.4 = 0.2.
      {"psi 1", 1.0, 0.4, 30, 1.0, false, 0.5, 0.2},
      // psi = 4 closed: alpha = 0.5 / 4^0.3 = 0.3298770, f = 0.3298770 x 4 = 1.3195079;
      // plug 0.3298770 x 2 = 0.6597539 (fmin of the middle band is lower).
      {"psi 4 closed", 4.0, 2.0, 30, 1.0, false, 1.3195079, 0.6597539},
      // Open end: Ft = 0.8 + 0.2 x 2 = 1.2, f = 1.2 x 1.3195079 = 1.5834095, plug 0.7917047.
      {"psi 4 open", 4.0, 2.0, 30, 1.0, true, 1.5834095, 0.7917047},
      // No effective stress: p' = 1e-10, psi = 1e10, alpha = 0.5 x 1e10^-0.3 = 0.0005,
      // f = 0.0005, finite; plug 0.0005 x 0.5.
      {"no effective stress", 1.0, 0.5, 30, 0.0, false, 0.0005, 0.00025},
  };
  for (const auto& c : cases) {
    const NgiClayFriction f = ngi_clay_friction(c.cu, c.cu_r, c.pi, c.p_bottom, c.open_end);
    EXPECT_NEAR(f.unit_friction, c.friction, 1e-7) << c.name;
    EXPECT_NEAR(f.plug_unit_friction, c.plug, 1e-7) << c.name;
  }
}

TEST(NgiClay, SameRuleInBothUnitSystems) {
  // Stresses scaled by 47.88 scale the friction alike: psi and the bands do not change, and the
  // open-end tip factor applies in SI as in English (psi = 4: Ft = 1.2).
  const NgiClayFriction en = ngi_clay_friction(4.0, 2.0, 30, 1.0, true);
  const NgiClayFriction si =
      ngi_clay_friction(4.0 * PA_RATIO, 2.0 * PA_RATIO, 30, 1.0 * PA_RATIO, true);
  EXPECT_NEAR(si.unit_friction, en.unit_friction * PA_RATIO, 1e-9);
  EXPECT_NEAR(si.plug_unit_friction, en.plug_unit_friction * PA_RATIO, 1e-9);
}

TEST(NgiSand, FactorsOfTipLoadAndMaterial) {
  struct Case {
    bool closed, tension;
    int type;
    double tip, load, material;
  };
  const std::vector<Case> cases = {
      {false, false, pile_type::STEEL_PIPE, 1.0, 1.3, 1.0},
      {true, false, pile_type::STEEL_PIPE, 1.6, 1.3, 1.0},
      {false, true, pile_type::H_PILE, 1.0, 1.0, 1.0},
      {true, true, pile_type::TIMBER, 1.6, 1.0, 1.2},
      {true, false, pile_type::PRECAST_CONCRETE, 1.6, 1.3, 1.2},
  };
  for (const auto& c : cases) {
    const NgiSandFactors f = ngi_sand_factors(c.closed, c.tension, c.type);
    EXPECT_FLOAT_EQ(static_cast<float>(f.tip), static_cast<float>(c.tip));
    EXPECT_FLOAT_EQ(static_cast<float>(f.load), static_cast<float>(c.load));
    EXPECT_FLOAT_EQ(static_cast<float>(f.material), static_cast<float>(c.material));
  }
}

// pa = 2.0885546 ksf; an open steel pipe in compression: Ft = 1, Fl = 1.3, Fm = 1.
TEST(NgiSand, UnitFrictionAtAPoint) {
  const double pa = cone_side_reference_pressure(make_unit_factors(unit_system::ENGLISH));
  const NgiSandFactors open_steel = ngi_sand_factors(false, false, pile_type::STEEL_PIPE);
  // qc = 200 ksf, p' = 2 ksf, z/L = 0.5:
  //   s = 22 sqrt(2.0885546 x 2) = 44.963550, Dr = 0.4 ln(200 / 44.963550) = 0.5969861
  //   FDr = 2.1 x 0.4969861^1.7 = 0.6397414, Fsig = (2 / 2.0885546)^0.25 = 0.9892272
  //   f = 0.5 x 2.0885546 x 0.6397414 x 0.9892272 x 1.3 = 0.8591316 ksf
  EXPECT_NEAR(ngi_sand_unit_friction(200.0, 2.0, pa, 0.5, open_steel), 0.8591316, 1e-7);
  // Closed precast concrete pile: Ft = 1.6, Fm = 1.2 in tension (Fl = 1):
  //   f = 0.8591316 / 1.3 x 1.6 x 1.2 = 1.2688713 ksf
  EXPECT_NEAR(ngi_sand_unit_friction(200.0, 2.0, pa, 0.5,
                                     ngi_sand_factors(true, true, pile_type::PRECAST_CONCRETE)),
              1.2688713, 1e-7);
  // qc far below 22 sqrt(pa p'): Dr takes its floor 0.200001, FDr = 2.1 x 0.100001^1.7
  //   = 0.0419012, f = 0.5 x 2.0885546 x 0.0419012 x 0.9892272 x 1.3 = 0.0562706 ksf;
  // a cone resistance of 0 takes the same floor.
  EXPECT_NEAR(ngi_sand_unit_friction(1.0, 2.0, pa, 0.5, open_steel), 0.0562706, 1e-7);
  EXPECT_NEAR(ngi_sand_unit_friction(0.0, 2.0, pa, 0.5, open_steel), 0.0562706, 1e-7);
  // No effective stress (the ground surface): no friction, also without cone resistance.
  EXPECT_EQ(ngi_sand_unit_friction(200.0, 0.0, pa, 0.0, open_steel), 0.0);
  EXPECT_EQ(ngi_sand_unit_friction(0.0, 0.0, pa, 0.0, open_steel), 0.0);
}

TEST(NgiSand, EnglishAndSiAgreeAlsoAtTheDensityFloor) {
  // pa is 100 kPa and 2.0885546 ksf, the same pressure at 47.88 kPa per ksf, and the density
  // floor is one value: the friction scales by 47.88 both above and at the floor.
  const double pa_en = cone_side_reference_pressure(make_unit_factors(unit_system::ENGLISH));
  const double pa_si = cone_side_reference_pressure(make_unit_factors(unit_system::SI));
  const NgiSandFactors f = ngi_sand_factors(false, false, pile_type::STEEL_PIPE);
  for (double qc_ksf : {200.0, 1.0}) {
    const double en = ngi_sand_unit_friction(qc_ksf, 2.0, pa_en, 0.5, f);
    const double si = ngi_sand_unit_friction(qc_ksf * PA_RATIO, 2.0 * PA_RATIO, pa_si, 0.5, f);
    EXPECT_NEAR(si, en * PA_RATIO, 1e-6 * si) << qc_ksf;
  }
  EXPECT_DOUBLE_EQ(ngi_relative_density(47.88, 95.76, pa_si),
                   ngi_relative_density(1.0, 2.0, pa_en));
}

// The open pipe in uniform sand (cone_sand_pipe): qc = 200 ksf, pa = 2.0885546 ksf, z/L of
// segment i = 5 (i - 1) / 20, Ft = 1, Fl = 1.3, Fm = 1. Rows 2 to 5 take the bottom values of
// segments 1 to 4:
//   row 1 (top of 1, p' = 0) and row 2 (segment 1, z/L = 0): no friction
//   row 3: p' = 0.6, z/L = 0.25: s = 22 sqrt(2.0885546 x 0.6) = 24.627551,
//          Dr = 0.4 ln(200 / 24.627551) = 0.8377807, FDr = 2.1 x 0.7377807^1.7 = 1.2522632,
//          Fsig = (0.6 / 2.0885546)^0.25 = 0.7321100; f = 0.25 x 2.0885546 x 1.2522632 x
//          0.7321100 x 1.3 = 0.6223019 ksf
//   row 4: p' = 0.9, z/L = 0.5: Dr = 0.7566876, FDr = 1.0273757, Fsig = 0.8102129, f = 1.1300239
//   row 5: p' = 1.2, z/L = 0.75: Dr = 0.6991512, FDr = 0.8790857, Fsig = 0.8706304,
//          f = 1.5585312 ksf
// Side resistance at the tip: c (f1 + 2 (f2 + f3 + f4) + f5) with c = 15.7079506:
//   15.7079506 x (2 x (0.6223019 + 1.1300239) + 1.5585312) = 79.532226 kip.
TEST(NgiSideFriction, OpenPipeInSandEnglishAndSi) {
  auto en = testing::cone_sand_pipe(false);
  EXPECT_TRUE(testing::compute_side(*en, method::NGI).empty());
  const MethodResult& r = en->results.of(method::NGI);
  EXPECT_EQ(r.method_unit_friction(2), 0.0);
  EXPECT_NEAR(r.method_unit_friction(3), 0.6223019, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(5), 1.5585312, 1e-7);
  EXPECT_NEAR(r.method_cumulative_side(5), 79.532226, 1e-5);
  // The soil plug of sand takes the side friction's pairs.
  EXPECT_DOUBLE_EQ(r.plug_segment_friction.bottom(4), en->side.segment_friction.bottom(4));

  auto si = testing::cone_sand_pipe(true);
  testing::compute_side(*si, method::NGI);
  testing::expect_si_rows_agree(*en, *si, method::NGI);
}

TEST(NgiSideFriction, BatteredPileTakesItsPositionAlongThePile) {
  // 5-ft increments along the pile, 4 ft vertical (cos 0.8), qc = 200 ksf, p' = 0.06 ksf per ft
  // of depth. Segment 3's top lies 10 ft along the 20-ft pile, z/L = 0.5, and its bottom at 12 ft
  // depth, p' = 0.72 ksf:
  //   s = 22 sqrt(2.0885546 x 0.72) = 26.978130, Dr = 0.4 ln(200 / 26.978130) = 0.8013163,
  //   FDr = 2.1 x 0.7013163^1.7 = 1.1488756, Fsig = (0.72 / 2.0885546)^0.25 = 0.7662521,
  //   f = 0.5 x 2.0885546 x 1.1488756 x 0.7662521 x 1.3 = 1.1950989 ksf
  // (the top's vertical depth over the length along the pile, 8 / 20, would give 0.9560791).
  auto s = testing::StateBuilder()
               .pipe(24.0, 23.0)
               .embedded(20.0)
               .increment(5.0, 4.0)
               .segments(6, 4.0)
               .stress_gradient(0.06)
               .each_segment([](PileSegments& seg, int i) {
                 seg.seg_soil_type(i) = soil_type::SAND;
                 seg.seg_cone_resistance(i) = 200000.0;
               })
               .build();
  testing::compute_side(*s, method::NGI);
  EXPECT_NEAR(s->side.segment_friction.bottom(3), 1.1950989, 1e-7);
}

// A closed pipe in uniform clay (cone_clay_pipe), cu = 1 ksf, cu,r = 0.5 ksf, PI 30, the bottom
// stress p' = 0.25 i ksf of segment i giving psi = 4 / i:
//   segment 1, psi 4: alpha = 0.5 / 4^0.3 = 0.3298770, f = 0.3298770 ksf
//   segment 2, psi 2: alpha = 0.5 / 2^0.3 = 0.4061262, f = 0.4061262
//   segment 3, psi 1.3333333: alpha = 0.5 / 1.3333333^0.3 = 0.4586574, f = 0.4586574
//   segment 4, psi 1 (middle band): alpha = 0.5, fmin = 0.06 x 1 x 18^0.33 = 0.1557368, f = 0.5
// Rows 1 and 2 take segment 1, rows 3 to 5 segments 2 to 4:
//   C(5) = 15.7079506 x (0.3298770 + 2 (0.3298770 + 0.4061262 + 0.4586574) + 0.5)
//        = 15.7079506 x 3.2191981 = 50.567004 kip.
// The plug takes cu,r: segment 1 max(fmin = 0.06 x 0.25 x 18^0.33, 0.3298770 x 0.5) = 0.1649385.
TEST(NgiSideFriction, ClosedPipeInClayEnglishAndSi) {
  auto closed = [](bool si) {
    auto s = testing::cone_clay_pipe(si);
    s->pile.closed_end = pile_end::CLOSED;
    return s;
  };
  auto en = closed(false);
  testing::compute_side(*en, method::NGI);
  const MethodResult& r = en->results.of(method::NGI);
  EXPECT_NEAR(r.method_unit_friction(1), 0.3298770, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(3), 0.4061262, 1e-7);
  EXPECT_NEAR(r.method_unit_friction(5), 0.5, 1e-12);
  EXPECT_NEAR(r.method_cumulative_side(5), 50.567004, 1e-5);
  EXPECT_NEAR(r.plug_segment_friction.top(1), 0.1649385, 1e-7);

  auto si = closed(true);
  testing::compute_side(*si, method::NGI);
  testing::expect_si_rows_agree(*en, *si, method::NGI, 1e-9);

  // Open-ended, the tip factor 0.8 + 0.2 sqrt(psi) raises the clay friction in both systems
  // alike: segment 1, psi 4, Ft = 1.2, f = 1.2 x 0.3298770 = 0.3958524 ksf.
  auto open_en = testing::cone_clay_pipe(false);
  testing::compute_side(*open_en, method::NGI);
  EXPECT_NEAR(open_en->results.of(method::NGI).method_unit_friction(1), 0.3958524, 1e-7);
  auto open_si = testing::cone_clay_pipe(true);
  testing::compute_side(*open_si, method::NGI);
  testing::expect_si_rows_agree(*open_en, *open_si, method::NGI, 1e-9);
}

TEST(NgiEndBearing, RelativeDensity) {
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
    auto s = testing::end_bearing_column(tip_method::NGI, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    testing::set_stress(*s, 1, 1.0, 1.0);
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-5) << c.closed_end << " " << c.inside_diameter;
  }
  // SI, p' = 100 kPa, qc = 2200 e^2.5 = 26801.487 kPa: Dr = 0.4 * 2.5 = 1. Closed 0.8 qc / 2 =
  // 10720.595 kPa; open 0.7 qc / 4 = 4690.260 kPa.
  auto si = testing::end_bearing_column(tip_method::NGI, soil_type::SAND, 1, true);
  si->seg.seg_cone_resistance(1) = 26801.487;
  testing::set_stress(*si, 1, 100.0, 100.0);
  testing::compute_end_bearing(*si);
  EXPECT_NEAR(testing::q_top(*si, 1), 10720.595, 1e-2);
  si->pile.end_section_inside_diameter = 580.0;
  testing::compute_end_bearing(*si);
  EXPECT_NEAR(testing::q_top(*si, 1), 4690.260, 1e-2);
}

TEST(NgiEndBearing, WithoutConeResistanceOrStressBearsNothing) {
  // At the ground surface (p' = 0) and without any cone resistance (no cone value, no profile,
  // blow count 0) the bearing is 0 and finite at every combination.
  auto s = testing::end_bearing_column(tip_method::NGI, soil_type::SAND, 2);
  testing::set_stress(*s, 1, 0.0, 0.5);  // segment 1: qc 0, p' 0 then 0.5
  s->seg.seg_cone_resistance(2) = 50000.0;
  testing::set_stress(*s, 2, 0.0, 1.0);  // segment 2: qc 50 ksf, p' 0 at its top
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 1), 0.0);
  EXPECT_EQ(testing::q_top(*s, 2), 0.0);
  EXPECT_TRUE(std::isfinite(testing::q_bottom(*s, 2)));
  EXPECT_GT(testing::q_bottom(*s, 2), 0.0);
}

}  // namespace
}  // namespace varno
