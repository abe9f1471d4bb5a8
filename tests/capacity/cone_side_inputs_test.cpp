// What the cone-based side-friction rules read alike: the cone resistance of a segment from its
// three sources, the soil class, the interface friction of sand and the distances to the tip.
#include "capacity/cone_side_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/methods/cone_test_columns.h"
#include "common/codes.h"
#include "common/unit_factors.h"
#include "support/state_builder.h"

namespace varno {
namespace {

// One sand segment 5 ft (5 m) below the ground surface, a CPT profile of 1000 at 0 and 3000 at
// 10 (psf or kPa), blow count 20.
std::unique_ptr<State> segment_at_five(bool si, double own, int cpt_points) {
  testing::StateBuilder b;
  if (si) b.si();
  return b.pipe(24.0, 23.0)
      .embedded(40.0)
      .increment(5.0)
      .segments(2, 5.0)
      .each_segment([own](PileSegments& seg, int i) {
        seg.seg_soil_type(i) = soil_type::SAND;
        seg.seg_cone_resistance(i) = own;
        seg.seg_strength_ratio_or_blow_count(i) = 20.0;
      })
      .with([cpt_points](State& s) {
        s.cpt.cpt_point_count = cpt_points;
        s.cpt.cpt_depth(1) = 0.0;
        s.cpt.cpt_depth(2) = 10.0;
        s.cpt.cpt_cone_resistance(1) = 1000.0;
        s.cpt.cpt_cone_resistance(2) = 3000.0;
      })
      .build();
}

TEST(ConeSideConeResistance, SegmentProfileOrBlowCount) {
  struct Case {
    const char* name;
    bool si;
    double own;  // psf / kPa
    int cpt_points;
    double qc;  // ksf / kPa
  };
  const std::vector<Case> cases = {
      {"own English, psf to ksf", false, 2500.0, 2, 2.5},
      {"own SI, kPa", true, 2500.0, 2, 2500.0},
      // At the segment's top, 5 ft (m): 1000 + 5 x 200 = 2000 psf, 2.0 ksf; 2000 kPa.
      {"profile English", false, 0.0, 2, 2.0},
      {"profile SI", true, 0.0, 2, 2000.0},
      // Empty profile, N = 20: 20 x 2.8 x 2.0885546 = 116.9590568 ksf, 20 x 2.8 x 100 kPa
      // (2.8 and 2.0885546 in single precision: 5599.9999046 kPa).
      {"blow count English", false, 0.0, 0, 116.9590568},
      {"blow count SI", true, 0.0, 0, 5599.9999046},
      // A negative count leaves the segment's own value, 5e-6 psf = 5e-9 ksf.
      {"negative count", false, 5e-6, -1, 5e-9},
  };
  for (const auto& c : cases) {
    auto s = segment_at_five(c.si, c.own, c.cpt_points);
    EXPECT_NEAR(cone_side_cone_resistance(method_inputs(*s), 2), c.qc, 1e-6) << c.name;
  }
  // The estimate per blow is one pressure in both systems, to single precision: 5.8479528 ksf x
  // 47.88 = 280 kPa (while the end bearing's English pa, 2.1168 ksf, is 101.35 kPa).
  EXPECT_NEAR(cone_side_reference_pressure(make_unit_factors(unit_system::ENGLISH)) * 47.88,
              cone_side_reference_pressure(make_unit_factors(unit_system::SI)), 1e-7 * 100.0);
}

TEST(ConeSideConeResistance, BatteredPileReadsTheProfileAtTheSegmentsDepth) {
  // 5 ft along the pile and 4 ft vertical per segment: segment 2's top lies 4 ft deep (5 ft
  // along), where the profile gives 1000 + 4 x 200 = 1800 psf, 1.8 ksf (not the 2.0 ksf at 5 ft),
  // the depth the segment's own soil values and the end bearing take.
  auto s = testing::StateBuilder()
               .pipe(24.0, 23.0)
               .embedded(40.0)
               .increment(5.0, 4.0)
               .segments(2, 4.0)
               .with([](State& st) {
                 st.cpt.cpt_point_count = 2;
                 st.cpt.cpt_depth(2) = 10.0;
                 st.cpt.cpt_cone_resistance(1) = 1000.0;
                 st.cpt.cpt_cone_resistance(2) = 3000.0;
               })
               .build();
  EXPECT_NEAR(cone_side_cone_resistance(method_inputs(*s), 2), 1.8, 1e-12);
}

TEST(ConeSideMethods, FiniteWithoutAnyConeResistance) {
  // Sand without cone data, without a profile and with blow count 0: qc = 0 everywhere, p' = 0
  // at the ground surface. ICP/MTD (G = 0, no stationary stress), Fugro 2004 and UWA (G = 0, no
  // dilation term) carry nothing; NGI takes the density floor, FDr = 2.1 x 0.100001^1.7 =
  // 0.0419012, f = z/L x 2.0885546 x 0.0419012 x (p' / 2.0885546)^0.25 x 1.3 at the bottoms:
  // row 3 (segment 2, z/L 0.25, p' 0.6) 0.0208225 ksf.
  auto column = [] {
    auto s = testing::cone_sand_pipe(false);
    for (int i = 1; i <= s->seg.segment_count; ++i) s->seg.seg_cone_resistance(i) = 0.0;
    return s;
  };
  for (int m : {method::NGI, method::ICP, method::FUGRO, method::UWA}) {
    auto s = column();
    testing::compute_side(*s, m);
    const MethodResult& r = s->results.of(m);
    for (int j = 1; j <= 5; ++j) {
      ASSERT_TRUE(std::isfinite(r.method_unit_friction(j))) << m << " row " << j;
      ASSERT_TRUE(std::isfinite(r.method_cumulative_side(j))) << m << " row " << j;
      if (m != method::NGI) {
        EXPECT_EQ(r.method_unit_friction(j), 0.0) << m << " row " << j;
      }
    }
    if (m == method::NGI) {
      EXPECT_NEAR(r.method_unit_friction(3), 0.0208225, 1e-7);
    }
  }
}

TEST(ConeSideSoilClass, SandOnlyAtTypeOne) {
  const UnitFactors en = make_unit_factors(unit_system::ENGLISH);
  const UnitFactors si = make_unit_factors(unit_system::SI);
  EXPECT_TRUE(cone_side_takes_sand_rule(soil_type::SAND, en));
  EXPECT_TRUE(cone_side_takes_sand_rule(soil_type::SAND, si));
  EXPECT_FALSE(cone_side_takes_sand_rule(soil_type::CLAY, en));
  EXPECT_FALSE(cone_side_takes_sand_rule(soil_type::SILT, si));  // silt takes the clay rule
}

TEST(ConeSandInterfaceFriction, PhiLessFiveNeverNegative) {
  EXPECT_NEAR(cone_sand_interface_friction(35.0), 0.5773500, 1e-7);  // tan 30
  EXPECT_EQ(cone_sand_interface_friction(5.0), 0.0);
  EXPECT_EQ(cone_sand_interface_friction(3.0), 0.0);  // tan(-2) would be negative
}

TEST(ConeDistances, AboveTheTipAndEquivalentRadius) {
  // L = 40 ft, increment 5 ft: segment 8's top lies at s = 35 ft, h = 5 ft = 60 in; segment 9's
  // at the tip and segment 10's below it (45 ft, signed (40 - 45) x 12 = -60 in) take the
  // smallest distance 1e-5 in.
  auto s = testing::StateBuilder()
               .pipe(24.0, 23.0)
               .embedded(40.0)
               .increment(5.0)
               .segments(10, 5.0)
               .build();
  const MethodInputs in = method_inputs(*s);
  EXPECT_DOUBLE_EQ(cone_segment_position(in, 8), 35.0);
  EXPECT_DOUBLE_EQ(cone_distance_above_tip(in, 8), 60.0);
  EXPECT_DOUBLE_EQ(cone_distance_above_tip(in, 9), TOL_1E_5);
  EXPECT_DOUBLE_EQ(cone_distance_above_tip(in, 10), TOL_1E_5);
  EXPECT_DOUBLE_EQ(cone_signed_distance_above_tip(in, 8), 60.0);
  EXPECT_DOUBLE_EQ(cone_signed_distance_above_tip(in, 10), -60.0);
  // SI: L = 12.192 m, increment 1.524 m, segment 8 at 10.668 m: 1.524 m = 1524 mm.
  auto si = testing::StateBuilder()
                .si()
                .pipe(609.6, 584.2)
                .embedded(12.192)
                .increment(1.524)
                .segments(10, 1.524)
                .build();
  EXPECT_NEAR(cone_distance_above_tip(method_inputs(*si), 8), 1524.0, 1e-9);
  // D = 24, Di = 23 in: R* = sqrt((576 - 529) / 4) = sqrt(11.75) = 3.4278273 in, so 2 ft above
  // the tip h / R* = 24 / 3.4278273 = 7.0015 (the rules hold it at 8); closed R* = R = 12 in,
  // also for a pile declared closed-ended whatever its inside diameter.
  EXPECT_NEAR(equivalent_radius(24.0, 23.0), 3.4278273, 1e-7);
  EXPECT_NEAR(24.0 / equivalent_radius(24.0, 23.0), 7.0015, 1e-4);
  EXPECT_DOUBLE_EQ(equivalent_radius(24.0, 0.0), 12.0);
  EXPECT_NEAR(pile_equivalent_radius(s->pile), 3.4278273, 1e-7);
  s->pile.closed_end = pile_end::CLOSED;
  EXPECT_DOUBLE_EQ(pile_equivalent_radius(s->pile), 12.0);
}

}  // namespace
}  // namespace varno
