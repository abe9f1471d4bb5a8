// USACE (EM 1110-2-2906): the Nq chart against its published points, the unit end bearing of
// tip code 2 and the critical depth it takes from the USACE side friction; the unit side
// friction rules (the soil part of a segment, delta by pile type, K with and without API RP-2A,
// the sand rule with its batter correction, the clay adhesion bands, the long-pile rule with its
// length factor, silt, the soil-plug pairs and the critical depth by stress); the side friction
// over the segments and the whole method on closed pipes in clay and in sand.
#include "capacity/methods/usace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(UsaceNq, AtItsPointsAndBeyond) {
  testing::expect_chart_points(lookup_usace_nq, {{0, 1.0f},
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
  EXPECT_DOUBLE_EQ(lookup_usace_nq(-3.0), 1.0);
  EXPECT_DOUBLE_EQ(lookup_usace_nq(55.0), sp(415.1f));
  // 31: 30 - (32 - 31)(30 - 23)/2 = 26.5
  EXPECT_DOUBLE_EQ(lookup_usace_nq(31.0), 26.5);
}

// USACE: 25 one-foot segments (0.3048 m in SI) of sand, p' = 0.06 ksf per foot, the stresses
// limited at the critical depth equal to the effective stresses.
std::unique_ptr<State> usace_column(double phi, bool si = false) {
  const double length = si ? testing::M_PER_FT : 1.0;
  const double stress = si ? testing::KPA_PER_KSF : 1.0;
  auto s = testing::end_bearing_column(tip_method::USACE, soil_type::SAND, 25, si, length);
  s->pile.outside_diameter = si ? 304.8 : 12.0;
  for (int i = 1; i <= 25; ++i) {
    s->seg.seg_friction_angle(i) = phi;
    testing::set_stress(*s, i, 0.06 * (i - 1) * stress, 0.06 * i * stress);
    s->seg.seg_critical_effective_stress.top(i) = 0.06 * (i - 1) * stress;
    s->seg.seg_critical_effective_stress.bottom(i) = 0.06 * i * stress;
  }
  return s;
}

TEST(UsaceEndBearing, LooseSandLimitedBelowTenDiametersPlusOneFoot) {
  // OD 12 in, phi 30: Nq 23, d10 = 10 * 1 + 1 = 11 ft. Segment 12 (top at 11 ft) is not yet
  // limited: 23 * 0.66 = 15.18 and 23 * 0.72 = 16.56. Segment 13 (top 12 ft) fixes
  // sigma_L = 0.78 ksf, its own bottom stress: 16.56 and 17.94. Every deeper segment:
  // 23 * 0.78 = 17.94 at both points.
  auto s = usace_column(30.0);
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_top(*s, 12), 15.18, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*s, 12), 16.56, 1e-9);
  EXPECT_NEAR(testing::q_top(*s, 13), 16.56, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*s, 13), 17.94, 1e-9);
  for (int i : {14, 20, 25}) {
    EXPECT_NEAR(testing::q_top(*s, i), 17.94, 1e-9) << i;
    EXPECT_NEAR(testing::q_bottom(*s, i), 17.94, 1e-9) << i;
  }
  // The same pile in SI: d10 = 10 * 0.3048 + 0.3048 = 3.3528 m, the same depth, so the same
  // segments are limited (segment 12's top, summed from 0.3048-m increments, lies on d10 within
  // rounding and is still free): in kPa, 47.880259 times the English values.
  auto si = usace_column(30.0, true);
  testing::compute_end_bearing(*si);
  constexpr double kpa = testing::KPA_PER_KSF;
  EXPECT_NEAR(testing::q_bottom(*si, 12), 16.56 * kpa, 1e-6);
  EXPECT_NEAR(testing::q_top(*si, 13), 16.56 * kpa, 1e-6);
  EXPECT_NEAR(testing::q_bottom(*si, 13), 17.94 * kpa, 1e-6);
  EXPECT_NEAR(testing::q_top(*si, 14), 17.94 * kpa, 1e-6);
  EXPECT_NEAR(testing::q_bottom(*si, 20), 17.94 * kpa, 1e-6);
}

TEST(UsaceEndBearing, MediumAndDenseSand) {
  // phi 35: Nq = 30 + (35 - 32)(56 - 30)/4 = 49.5; d15 = 16 ft. Segment 18 (top 17) fixes
  // sigma_15 = 1.08 ksf; segment 19 and below: 49.5 * 1.08 = 53.46.
  auto medium = usace_column(35.0);
  testing::compute_end_bearing(*medium);
  EXPECT_NEAR(testing::q_bottom(*medium, 17), 49.5 * 1.02, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*medium, 18), 49.5 * 1.08, 1e-9);
  EXPECT_NEAR(testing::q_top(*medium, 19), 53.46, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*medium, 25), 53.46, 1e-9);
  // phi 38: Nq 68. Past d15 the stored sigma_15 stays 0 (only phi <= 36 sets it), so nothing
  // limits until d20 = 21 ft: segment 23 (top 22) fixes sigma_20 = 1.38; deeper: 68 * 1.38 =
  // 93.84. Segment 18 is free: 68 * 1.08 = 73.44.
  auto dense = usace_column(38.0);
  testing::compute_end_bearing(*dense);
  EXPECT_NEAR(testing::q_bottom(*dense, 18), 73.44, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*dense, 23), 68.0 * 1.38, 1e-9);
  EXPECT_NEAR(testing::q_top(*dense, 24), 93.84, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*dense, 25), 93.84, 1e-9);
}

TEST(UsaceEndBearing, GivenCriticalDepthAndCap) {
  // Critical-depth option 2 with 5 ft: all three depths are 5 ft, nothing added. Segment 7
  // (top 6) fixes sigma_L = 0.42; segment 8 on: 23 * 0.42 = 9.66.
  auto s = usace_column(30.0);
  s->run.critical_depth_option = critical_depth_option::USER_DEPTH;
  s->seg.critical_depth = 5.0;  // as the soil column holds the input's depth
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_bottom(*s, 6), 23.0 * 0.36, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*s, 8), 9.66, 1e-9);
  // The cohesionless cap: 0.0005 is ignored, 9 applies.
  s->seg.seg_max_unit_bearing(8) = 0.0005;
  s->seg.seg_max_unit_bearing(9) = 9.0;
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_bottom(*s, 8), 9.66, 1e-9);
  EXPECT_DOUBLE_EQ(testing::q_bottom(*s, 9), 9.0);
}

// With the critical depth by stress the USACE end bearing uses the critical depth that the USACE
// side friction found in this call, in pass 2 as in pass 1 (both passes build the same column,
// so the tip handed to the load-transfer stage is the tip the table prints); before the side
// friction has run (the start-of-pass tips of pass 1), the soil column's. Column 5 ft; side
// friction 10 ft. phi 30, Nq 23:
//   with 10 ft: segment 12 (top 11 ft) fixes sigma_L = 0.72 ksf, so 23 * 0.72 = 16.56 below;
//   with 5 ft: segment 7 (top 6 ft) fixes sigma_L = 0.42 ksf, so 23 * 0.42 = 9.66 below.
TEST(UsaceEndBearing, CriticalDepthByStressOfItsOwnSideFriction) {
  auto s = usace_column(30.0);
  s->run.critical_depth_option = critical_depth_option::BY_STRESS;
  s->seg.critical_depth = 5.0;
  MethodResult& usace = s->results.of(method::USACE);
  s->analysis.pass_number = 1;
  EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 5.0);  // not yet found
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_bottom(*s, 8), 9.66, 1e-9);
  usace.critical_depth = 10.0;
  usace.critical_depth_pass = 1;
  for (int pass : {1, 2}) {
    s->analysis.pass_number = pass;
    EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 10.0) << pass;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_bottom(*s, 11), 23.0 * 0.66, 1e-9) << pass;
    EXPECT_NEAR(testing::q_bottom(*s, 13), 16.56, 1e-9) << pass;
  }
  // None found (0), or a user depth of 0: no stress is limited, 23 * 1.5 = 34.5 at segment 25.
  for (int option : {critical_depth_option::BY_STRESS, critical_depth_option::USER_DEPTH}) {
    s->run.critical_depth_option = option;
    usace.critical_depth = 0.0;
    s->seg.critical_depth = 0.0;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_bottom(*s, 25), 34.5, 1e-9) << option;
  }
  s->seg.critical_depth = 5.0;
  // A user depth (option 2) is the column's whatever the side friction kept.
  s->run.critical_depth_option = critical_depth_option::USER_DEPTH;
  EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 5.0);
}

std::unique_ptr<State> closed_pipe(bool si, double embedded_ft, int n,
                                   const std::function<void(PileSegments&, int, double)>& soil) {
  return testing::closed_pipe_12in(si, embedded_ft, n, soil).build();
}

// The side friction with the USACE accumulation, then the tip of code 2.
void compute_usace(State& s) {
  testing::compute_side(s, method::USACE);
  compute_method_tip(s, method_row(method::USACE));
}

TEST(UsaceMethod, ClosedPipeInClay) {
  // cu = 1.0 ksf throughout: alpha = 1 - 0.5 (1.0 - 0.5) = 0.75, f = 0.75 ksf at every row.
  // Rows at 0..10 ft: C(j) = 0.75 * 3.14159 * (j - 1), C(11) = 23.561926 kip. The closed tip
  // bears 9 cu over the section: 9 * 0.7853975 = 7.0685778 kip at every row.
  const auto clay = [](PileSegments& seg, int i, double stress) {
    seg.seg_undrained_strength(i) = 1.0 * stress;
    seg.seg_remolded_strength(i) = 0.5 * stress;
  };
  auto s = closed_pipe(false, 10.0, 12, clay);
  compute_usace(*s);
  const MethodResult& r = s->results.of(method::USACE);
  for (int j = 1; j <= 11; ++j) {
    EXPECT_DOUBLE_EQ(r.method_unit_friction(j), 0.75) << j;
    EXPECT_NEAR(r.method_cumulative_side(j), 0.75 * PI_PERIMETER * (j - 1), 1e-9) << j;
    EXPECT_NEAR(r.unfactored_tip_capacity(j), 7.0685778, 1e-6) << j;
    EXPECT_EQ(r.plug_flag(j), plug_state::PLUGGED) << j;
  }
  // SI: cu = 47.880259 kPa lies in the band of 24 to 72 kPa, alpha = 1 - 0.5 (47.880259 - 24)
  // / 48 = 0.7512473 (the band's limits are the method's round kPa values, 0.17 % off 0.5 and
  // 1.5 ksf): f = 35.969915 kPa and C(11) = 10 * 35.969915 * 0.3048 * 3.14159 * 0.3048 =
  // 104.98297 kN, that is 23.561926 * 0.7512473 / 0.75 kip. The tip, 9 * 47.880259 * 0.7853975
  // * 0.3048^2 = 31.442600 kN, is the English one converted.
  auto si = closed_pipe(true, 10.0, 12, clay);
  compute_usace(*si);
  const MethodResult& q = si->results.of(method::USACE);
  EXPECT_NEAR(q.method_unit_friction(11), 35.969915, 1e-5);
  EXPECT_NEAR(q.method_cumulative_side(11), 104.98297, 1e-4);
  EXPECT_NEAR(q.method_cumulative_side(11),
              r.method_cumulative_side(11) * 0.7512473 / 0.75 * testing::KN_PER_KIP, 1e-4);
  EXPECT_NEAR(q.unfactored_tip_capacity(11), r.unfactored_tip_capacity(11) * testing::KN_PER_KIP,
              1e-6);
}

TEST(UsaceMethod, ClosedPipeInSand) {
  // phi 30 sand, K 0.8, embedded 15 ft. The stress limited at the critical depth of 10 ft
  // (10 diameters): p'c = 0.06 x down to 10 ft, 0.6 ksf below. delta = 22.5, t = 0.4142134,
  // f = 0.8 t p'c = 0.3313707 p'c: 0.1988224 ksf from 10 ft down. The trapezoids of the rows sum
  // to 0.3313707 (3 + 5 * 0.6) = 1.9882243 ksf ft: C(16) = 3.14159 * 1.9882243 = 6.2461859 kip.
  // Tip: Nq(30) = 23, d10 = 10 * 1 + 1 = 11 ft; segment 13 (top 12 ft) fixes sigma_L at its
  // limited stress 0.6 ksf, so the rows at 12 ft (segment 12's bottom, 23 * 0.72 = 16.56 ksf)
  // and 15 ft (23 * 0.6 = 13.8 ksf) bear 13.006183 and 10.838486 kip.
  const auto sand = [](PileSegments& seg, int i, double stress) {
    seg.seg_soil_type(i) = soil_type::SAND;
    seg.seg_friction_angle(i) = 30.0;
    seg.seg_earth_pressure_coefficient(i) = 0.8;
    seg.seg_critical_effective_stress.top(i) = std::min(0.06 * (i - 1), 0.6) * stress;
    seg.seg_critical_effective_stress.bottom(i) = std::min(0.06 * i, 0.6) * stress;
  };
  for (bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "English");
    auto s = closed_pipe(si, 15.0, 17, sand);
    compute_usace(*s);
    const MethodResult& r = s->results.of(method::USACE);
    const double force = si ? testing::KN_PER_KIP : 1.0;
    const double stress = si ? testing::KPA_PER_KSF : 1.0;
    EXPECT_NEAR(r.method_unit_friction(6), 0.3313707 * 0.3 * stress, 1e-6 * stress);
    EXPECT_NEAR(r.method_unit_friction(16), 0.1988224 * stress, 1e-6 * stress);
    EXPECT_NEAR(r.method_cumulative_side(16), 6.2461859 * force, 1e-6 * force);
    EXPECT_NEAR(r.unfactored_tip_capacity(13), 13.006183 * force, 1e-6 * force);
    EXPECT_NEAR(r.unfactored_tip_capacity(16), 10.838486 * force, 1e-6 * force);
  }
}

TEST(UsaceMethod, SideFrictionFindsTheCriticalDepthByStress) {
  // Sand with bottom stresses 0.17 i ksf: 3.4 at 20 ft, 3.57 at 21 ft. Under option 1 the
  // critical depth is 21 ft, kept for the method's own end bearing; a clay segment past the
  // stress does not set it (segment 21 clay: the next sand segment, 22 ft).
  auto sand = [](bool clay21) {
    return testing::StateBuilder()
        .pipe(12.0, 0.0)
        .embedded(20.0)
        .increment(1.0)
        .segments(25, 1.0)
        .stress_gradient(0.17)
        .each_segment([clay21](PileSegments& seg, int i) {
          seg.seg_soil_type(i) = clay21 && i == 21 ? soil_type::CLAY : soil_type::SAND;
          seg.seg_friction_angle(i) = 30.0;
        })
        .with([](State& s) { s.run.critical_depth_option = critical_depth_option::BY_STRESS; })
        .build();
  };
  for (bool clay21 : {false, true}) {
    auto s = sand(clay21);
    testing::compute_side(*s, method::USACE);
    const MethodResult& r = s->results.of(method::USACE);
    EXPECT_DOUBLE_EQ(r.critical_depth, clay21 ? 22.0 : 21.0);
    EXPECT_EQ(r.critical_depth_pass, 1);
    EXPECT_DOUBLE_EQ(usace_critical_depth(method_inputs(*s), r), r.critical_depth);
  }
  // SI: the method's 168 kPa, not the soil column's 167.58. Bottom stresses 167.8 kPa at
  // segment 1 and 170 kPa below: the critical depth is segment 2's bottom.
  auto si =
      testing::StateBuilder()
          .si()
          .pipe(304.8, 0.0)
          .embedded(3.0)
          .increment(1.0)
          .segments(5, 1.0)
          .each_segment([](PileSegments& seg, int i) {
            seg.seg_soil_type(i) = soil_type::SAND;
            seg.seg_effective_stress.bottom(i) = i == 1 ? 167.8 : 170.0;
          })
          .with([](State& s) { s.run.critical_depth_option = critical_depth_option::BY_STRESS; })
          .build();
  testing::compute_side(*si, method::USACE);
  EXPECT_DOUBLE_EQ(si->results.of(method::USACE).critical_depth, 2.0);
  // No segment past the stress: the critical depth stays 0 for the pass.
  auto shallow = sand(false);
  shallow->run.critical_depth_option = critical_depth_option::BY_STRESS;
  shallow->seg.seg_soil_type(21) = soil_type::SAND;
  for (int i = 1; i <= 25; ++i) shallow->seg.seg_effective_stress.bottom(i) = 1.0;
  testing::compute_side(*shallow, method::USACE);
  EXPECT_EQ(shallow->results.of(method::USACE).critical_depth, 0.0);
}

TEST(UsaceMethod, TensionAndTheMaximumUnitFriction) {
  // The clay pipe of the first case (f = 0.75 ksf). In tension with the factor 0.7 every row,
  // the first too, carries 0.525 ksf: C(11) = 0.7 * 23.561926 = 16.493348 kip.
  const auto clay = [](PileSegments& seg, int i, double) { seg.seg_undrained_strength(i) = 1.0; };
  auto t = closed_pipe(false, 10.0, 12, clay);
  t->run.loading_type = loading::TENSION;
  t->run.tension_reduction_factor = 0.7;
  testing::compute_side(*t, method::USACE);
  const MethodResult& tension = t->results.of(method::USACE);
  EXPECT_NEAR(tension.method_unit_friction(1), 0.525, 1e-12);
  EXPECT_NEAR(tension.method_cumulative_side(11), 16.493348, 1e-6);
  // A user maximum of 0.6 ksf, clipped in place: every row but the first (never clipped)
  // reports 0.6, and each increment is limited to (0.6 + 0.6) * 0.5 * 3.14159: C(11) = 10 *
  // 0.6 * 3.14159 = 18.849541 kip.
  auto m = closed_pipe(false, 10.0, 12, clay);
  for (int i = 1; i <= 12; ++i) m->seg.seg_max_unit_friction(i) = 0.6;
  testing::compute_side(*m, method::USACE);
  const MethodResult& limited = m->results.of(method::USACE);
  EXPECT_DOUBLE_EQ(limited.method_unit_friction(1), 0.75);
  EXPECT_DOUBLE_EQ(limited.method_unit_friction(2), 0.6);
  EXPECT_NEAR(limited.method_cumulative_side(11), 18.849541, 1e-6);
}

TEST(UsaceMethod, SoilPlugPairsOfTipCode2) {
  // Open pipe: clay segments get alpha cu_r in the plug (0.75 * 0.5), sand segments their side
  // pair, silt the clay rule alone.
  auto s = testing::open_pipe_english(12.0, 11.0, 3.0, 5)
               .stress_gradient(0.06)
               .each_segment([](PileSegments& seg, int i) {
                 seg.seg_soil_type(i) = i == 1   ? soil_type::CLAY
                                        : i == 2 ? soil_type::SAND
                                                 : soil_type::SILT;
                 seg.seg_undrained_strength(i) = 1.0;
                 seg.seg_remolded_strength(i) = 0.5;
                 seg.seg_friction_angle(i) = 30.0;
                 seg.seg_earth_pressure_coefficient(i) = 0.8;
               })
               .build();
  testing::compute_side(*s, method::USACE);
  const auto& plug = s->results.of(method::USACE).plug_segment_friction;
  EXPECT_DOUBLE_EQ(plug.top(1), 0.375);
  EXPECT_DOUBLE_EQ(plug.top(2), s->side.segment_friction.top(2));
  EXPECT_DOUBLE_EQ(plug.bottom(2), s->side.segment_friction.bottom(2));
  EXPECT_DOUBLE_EQ(plug.bottom(3), 0.375);
  EXPECT_GT(s->side.segment_friction.bottom(3), 0.75);  // the silt side adds the sand part
}

}  // namespace
}  // namespace varno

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
  EXPECT_DOUBLE_EQ(slenderness(40.0, 12.0, INCHES_PER_FOOT), 40.0);
  EXPECT_NEAR(slenderness(12.192, 304.8, MM_PER_METRE), 40.0, 1e-12);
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
