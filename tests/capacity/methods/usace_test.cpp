// USACE (EM 1110-2-2906): the Nq chart against its published points, the unit end bearing of
// tip code 2 and the critical depth it takes from the USACE side friction.
#include "capacity/methods/usace.h"

#include <gtest/gtest.h>

#include <cmath>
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
// side friction found in the same pass; before it runs in a pass (the start-of-pass tips), the
// soil column's. Column 5 ft; side friction 10 ft, found in pass 1. phi 30, Nq 23:
//   pass 1: segment 12 (top 11 ft) fixes sigma_L = 0.72 ksf, so 23 * 0.72 = 16.56 below;
//   pass 2: segment 7 (top 6 ft) fixes sigma_L = 0.42 ksf, so 23 * 0.42 = 9.66 below.
TEST(UsaceEndBearing, CriticalDepthByStressOfItsOwnSideFrictionInTheSamePass) {
  auto s = usace_column(30.0);
  s->run.critical_depth_option = critical_depth_option::BY_STRESS;
  s->seg.critical_depth = 5.0;
  MethodResult& usace = s->results.of(method::USACE);
  usace.critical_depth = 10.0;
  usace.critical_depth_pass = 1;
  s->analysis.pass_number = 1;
  EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 10.0);
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_bottom(*s, 11), 23.0 * 0.66, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*s, 13), 16.56, 1e-9);
  s->analysis.pass_number = 2;
  EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 5.0);
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_bottom(*s, 8), 9.66, 1e-9);
  EXPECT_NEAR(testing::q_bottom(*s, 13), 9.66, 1e-9);
  // A user depth (option 2) is the column's whatever the side friction kept.
  s->run.critical_depth_option = critical_depth_option::USER_DEPTH;
  s->analysis.pass_number = 1;
  EXPECT_EQ(usace_critical_depth(method_inputs(*s), usace), 5.0);
}

}  // namespace
}  // namespace varno
