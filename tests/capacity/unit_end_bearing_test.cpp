// The unit end bearing that the methods' rules share: the cohesive rule 9 cu under the user's
// maximum, the soil classes, the cone resistance of a segment, the cohesionless cap, the end
// tests and the CPT profile look-up.
#include "capacity/unit_end_bearing.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(UnitEndBearing, CohesiveNineCuCappedByTheUserMaximum) {
  // 9 * 1.5 = 13.5 ksf at both points for every code without a cone clay rule.
  for (int code : {1, 2, 3, 4, 5, 9}) {
    auto s = testing::end_bearing_column(code, soil_type::CLAY);
    s->seg.seg_undrained_strength(1) = 1.5;
    testing::compute_end_bearing(*s);
    EXPECT_DOUBLE_EQ(testing::q_top(*s, 1), 13.5) << code;
    EXPECT_DOUBLE_EQ(testing::q_bottom(*s, 1), 13.5) << code;
    s->seg.seg_max_unit_bearing(1) = 10.0;
    testing::compute_end_bearing(*s);
    EXPECT_DOUBLE_EQ(testing::q_top(*s, 1), 10.0) << code;
    // A cohesive cap applies whatever its size when it is not the no-limit marker.
    s->seg.seg_max_unit_bearing(1) = 0.0005;
    testing::compute_end_bearing(*s);
    EXPECT_DOUBLE_EQ(testing::q_bottom(*s, 1), 0.0005) << code;
  }
}

TEST(UnitEndBearing, ConeResistanceSources) {
  // Read back through the UWA closed-end rule, q = 0.6 qc.
  // 1. The segment's own value: 50000 psf = 50 ksf -> 30 ksf.
  auto own = testing::end_bearing_column(tip_method::UWA, soil_type::SAND);
  own->seg.seg_cone_resistance(1) = 50000.0;
  testing::compute_end_bearing(*own);
  EXPECT_NEAR(testing::q_top(*own, 1), 30.0, 1e-6);
  // 2. The CPT profile at the segment's top: points (0 ft, 20000 psf), (20 ft, 60000 psf), top
  //    at 10 ft: 40000 psf = 40 ksf -> 24 ksf.
  auto profile = testing::end_bearing_column(tip_method::UWA, soil_type::SAND, 11);
  profile->cpt.cpt_point_count = 2;
  profile->cpt.cpt_depth(1) = 0.0;
  profile->cpt.cpt_cone_resistance(1) = 20000.0;
  profile->cpt.cpt_depth(2) = 20.0;
  profile->cpt.cpt_cone_resistance(2) = 60000.0;
  testing::compute_end_bearing(*profile);
  EXPECT_NEAR(testing::q_top(*profile, 11), 24.0, 1e-6);
  // 3. No profile: 2.8 pa N, N = 20: English 2.8 * 2.1168 * 20 = 118.5408 ksf -> 71.12448;
  //    SI 2.8 * 100 * 20 = 5600 kPa -> 3360.
  for (bool si : {false, true}) {
    auto spt = testing::end_bearing_column(tip_method::UWA, soil_type::SAND, 1, si);
    spt->seg.seg_strength_ratio_or_blow_count(1) = 20.0;
    testing::compute_end_bearing(*spt);
    EXPECT_NEAR(testing::q_top(*spt, 1), si ? 3360.0 : 71.12448, 1e-4);
  }
  // 4. A negative point count leaves the segment's own (small) value: 0.
  auto none = testing::end_bearing_column(tip_method::UWA, soil_type::SAND);
  none->cpt.cpt_point_count = -1;
  none->seg.seg_strength_ratio_or_blow_count(1) = 20.0;
  testing::compute_end_bearing(*none);
  EXPECT_EQ(testing::q_top(*none, 1), 0.0);
}

TEST(UnitEndBearing, CohesionlessCapIgnoresTinyUserMaxima) {
  // The NGI, ICP, Fugro, UWA and USACE rules ignore a user maximum of 0.001 or less.
  for (int code : {tip_method::NGI, tip_method::ICP, tip_method::FUGRO, tip_method::UWA}) {
    auto s = testing::end_bearing_column(code, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;
    testing::set_stress(*s, 1, 1.0, 1.0);
    testing::compute_end_bearing(*s);
    const double free_q = testing::q_top(*s, 1);
    s->seg.seg_max_unit_bearing(1) = 0.0005;
    testing::compute_end_bearing(*s);
    EXPECT_EQ(testing::q_top(*s, 1), free_q) << code;
    s->seg.seg_max_unit_bearing(1) = 2.0;
    testing::compute_end_bearing(*s);
    EXPECT_EQ(testing::q_top(*s, 1), 2.0) << code;
  }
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
    auto s = testing::end_bearing_column(tip_method::API, c.type);
    s->seg.seg_bearing_capacity_factor(1) = 10.0;
    s->seg.seg_undrained_strength(1) = 1.0;
    testing::set_stress(*s, 1, 1.0, 1.0);
    testing::compute_end_bearing(*s);
    EXPECT_DOUBLE_EQ(testing::q_top(*s, 1), c.q) << c.type;
  }
  // No segments: nothing written.
  auto s = testing::end_bearing_column(tip_method::API, soil_type::SAND);
  s->seg.segment_count = 0;
  s->tip.point_unit_end_bearing.top(1) = 77.0;
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 77.0);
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

TEST(InterpolateCptProfile, EqualDepthsTakeTheFirstPointOfTheRun) {
  // Points (1, 10), (3, 30), (3, 50), (3, 70), (4, 20): a step in qc at 3 ft.
  CptProfile cpt;
  cpt.cpt_point_count = 5;
  const double depth[] = {1.0, 3.0, 3.0, 3.0, 4.0};
  const double qc[] = {10.0, 30.0, 50.0, 70.0, 20.0};
  for (int k = 1; k <= 5; ++k) {
    cpt.cpt_depth(k) = depth[k - 1];
    cpt.cpt_cone_resistance(k) = qc[k - 1];
  }
  EXPECT_EQ(interpolate_cpt_profile(cpt, 2.0), 20.0);  // 30 - (3 - 2)(30 - 10)/2
  EXPECT_EQ(interpolate_cpt_profile(cpt, 3.0), 30.0);  // on the run: its first point
  EXPECT_EQ(interpolate_cpt_profile(cpt, 3.5), 45.0);  // 20 - (4 - 3.5)(20 - 70)/1
  // The run at the first point: (1, 10), (1, 40), (3, 30); 2 ft: 30 - (3 - 2)(30 - 40)/2.
  cpt.cpt_point_count = 3;
  cpt.cpt_cone_resistance(2) = 40.0;
  cpt.cpt_depth(2) = 1.0;
  cpt.cpt_depth(3) = 3.0;
  cpt.cpt_cone_resistance(3) = 30.0;
  EXPECT_EQ(interpolate_cpt_profile(cpt, 1.0), 10.0);
  EXPECT_EQ(interpolate_cpt_profile(cpt, 2.0), 35.0);
}

// Points (0, 0), (0.3, 0), (10, 500000) psf, asked at 3 x 0.1 = 0.30000000000000004 ft (a
// segment's top summed 0.1 ft at a time), a hair below the second point: the line from it is
// 500000 x 5.6e-17 / 9.7 = 2.9e-12 psf there, but 500000 - (10 - 0.30000000000000004) x
// (500000 - 0) / (10 - 0.3) rounds to -5.8e-11 psf, and ICP/MTD, Fugro and UWA took a unit
// friction, a side resistance and a tip below zero from it. The value between two points stays
// within their two values.
TEST(InterpolateCptProfile, AHairBelowAPointOfNoConeResistanceIsNotBelowZero) {
  CptProfile cpt;
  cpt.cpt_point_count = 3;
  const double depth[] = {0.0, 0.3, 10.0};
  const double qc[] = {0.0, 0.0, 500000.0};
  for (int k = 1; k <= 3; ++k) {
    cpt.cpt_depth(k) = depth[k - 1];
    cpt.cpt_cone_resistance(k) = qc[k - 1];
  }
  EXPECT_EQ(interpolate_cpt_profile(cpt, 3 * 0.1), 0.0);
  EXPECT_DOUBLE_EQ(interpolate_cpt_profile(cpt, 5.15), 250000.0);  // 500000 - 4.85 x 500000 / 9.7
  // Falling to a point of 0: the line stays above it.
  cpt.cpt_cone_resistance(1) = 500000.0;
  cpt.cpt_cone_resistance(3) = 0.0;
  for (const double z : {0.1, 0.2, 3 * 0.1, 5.15, 9.999999999999998}) {
    EXPECT_GE(interpolate_cpt_profile(cpt, z), 0.0) << z;
  }
}

// The look-up as first written: a walk from the first point to the first one at or below the
// depth. The bisection must give its every bit.
double cpt_walk_from_the_top(const CptProfile& cpt, double depth) {
  const int n = cpt.cpt_point_count;
  if (n < 1) return 0.0;
  if (depth <= cpt.cpt_depth(1)) return cpt.cpt_cone_resistance(1);
  for (int k = 2; k <= n; ++k) {
    const double d = cpt.cpt_depth(k);
    if (depth <= d) {
      const double q = cpt.cpt_cone_resistance(k);
      const double q_above = cpt.cpt_cone_resistance(k - 1);
      return q - (d - depth) * (q - q_above) / (d - cpt.cpt_depth(k - 1));
    }
  }
  return cpt.cpt_cone_resistance(n);
}

TEST(InterpolateCptProfile, BisectionGivesTheWalksEveryBitOnAFullProfile) {
  // 1000 points from 0.5 ft with uneven steps, runs of two and three equal depths (at the first
  // and at the last point too), and a cone resistance that rises and falls unevenly.
  auto cpt = std::make_unique<CptProfile>();
  cpt->cpt_point_count = MAX_CPT_POINTS;
  double z = 0.5;
  for (int k = 1; k <= MAX_CPT_POINTS; ++k) {
    const bool same_depth = k == 2 || k == MAX_CPT_POINTS || k % 7 == 0 || k % 53 == 1;
    if (k > 1 && !same_depth) z += 0.05 + 0.01 * ((k * 37) % 11);
    cpt->cpt_depth(k) = z;
    cpt->cpt_cone_resistance(k) = 2000.0 + 13.7 * k + 911.3 * ((k * 29) % 17) - 40.1 * (k % 5);
  }
  // Depths asked: above the first point, on the first, on every point, between every pair of
  // neighbours (a third of the way and halfway), within a hair of each point, below the last.
  std::vector<double> asked = {-10.0, 0.0, -0.0, 0.5};
  for (int k = 1; k <= MAX_CPT_POINTS; ++k) {
    const double d = cpt->cpt_depth(k);
    asked.insert(asked.end(), {d, std::nextafter(d, -1e9), std::nextafter(d, 1e9)});
    if (k < MAX_CPT_POINTS) {
      const double below = cpt->cpt_depth(k + 1);
      asked.insert(asked.end(), {d + (below - d) / 3.0, 0.5 * (d + below)});
    }
  }
  asked.insert(asked.end(), {z + 1e-9, z + 1.0, 1e6});
  // Counts that end the profile at its capacity, within a run of equal depths and at the
  // smallest sizes that the bisection's bounds meet.
  for (int n : {1, 2, 3, 4, 5, 7, 8, 31, 32, 33, 105, 500, 999, MAX_CPT_POINTS}) {
    cpt->cpt_point_count = n;
    for (const double depth : asked) {
      const double expected = cpt_walk_from_the_top(*cpt, depth);
      const double got = interpolate_cpt_profile(*cpt, depth);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
          << "count " << n << ", depth " << depth << ": " << got << " against " << expected;
    }
  }
}

}  // namespace
}  // namespace varno
