#include "loadtransfer/tip_curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loadtransfer/load_transfer_state.h"

namespace varno {
namespace {

// D = 24 in, Qp = 500 kip = 500000 lb.
TipCurveInputs api_tip() {
  TipCurveInputs in;
  in.tip_capacity = 500000.0;
  in.outside_diameter = 24.0;
  return in;
}

TipCurveInputs usace_tip(int soil, double phi) {
  TipCurveInputs in = api_tip();
  in.usace = true;
  in.tip_soil_type = soil;
  in.tip_friction_angle = phi;
  return in;
}

// Point 5: 0.013 D = 0.312 in with 0.5 Qp = 250000 lb; the full tip from 0.1 D = 2.4 in.
TEST(TipCurve, ApiFormInDiametersAndTheLookUp) {
  const TipCurve curve = build_tip_curve(api_tip());
  EXPECT_EQ(curve.tip_curve_point_count, 10);
  EXPECT_NEAR(curve.tip_curve_movement[4], 0.312, 1e-6);
  EXPECT_DOUBLE_EQ(curve.tip_curve_load[4], 250000.0);
  EXPECT_NEAR(curve.tip_curve_load[6], 450000.0, 0.02);  // 0.9 in single precision
  EXPECT_DOUBLE_EQ(lookup_tip_load(curve, curve.tip_curve_movement[4]), 250000.0);
  EXPECT_DOUBLE_EQ(lookup_tip_load(curve, 4.8), 500000.0);
  EXPECT_DOUBLE_EQ(lookup_tip_load(curve, 10.0), 500000.0);
  EXPECT_DOUBLE_EQ(lookup_tip_load(curve, 0.0), 0.0);
  // Between (0.048 in, 125000 lb) and (0.312 in, 250000 lb): at 0.18 in halfway, 187500 lb.
  EXPECT_NEAR(lookup_tip_load(curve, 0.18), 187500.0, 0.5);

  // Load x 2 and movement x 0.5: 2 Qp from 0.05 D = 1.2 in on.
  TipCurveInputs doubled = api_tip();
  doubled.multipliers = true;
  doubled.load_multiplier = 2.0;
  doubled.movement_multiplier = 0.5;
  const TipCurve scaled = build_tip_curve(doubled);
  EXPECT_NEAR(scaled.tip_curve_movement[7], 1.2, 1e-6);
  EXPECT_DOUBLE_EQ(scaled.tip_curve_load[7], 1000000.0);
}

// USACE sand with no reference movement: wr = 0.05 x 24 = 1.2 in. At W = 0.5 in (point 8)
// the ratio 0.5 / 1.2 = 0.416667 gives Qp x 0.645497 (square root, phi <= 31),
// x 0.747119 (^0.333, 31 < phi <= 38) or x 0.803428 (^0.25, phi > 38). At 1 in, below wr,
// 0.912871 Qp (square root); at 2 in, beyond wr, the tip capacity itself, not 1.29 Qp.
TEST(TipCurve, UsaceSandAndSiltFollowAPowerOfTheMovementUpToTheCapacity) {
  const struct {
    int soil;
    double phi;
    double at_half_inch;
  } cases[] = {
      {1, 31.0, 0.645497}, {1, 31.01, 0.747119}, {3, 38.0, 0.747119}, {1, 38.01, 0.803428}};
  for (const auto& c : cases) {
    const TipCurve curve = build_tip_curve(usace_tip(c.soil, c.phi));
    EXPECT_DOUBLE_EQ(curve.tip_curve_movement[7], 0.5);
    EXPECT_NEAR(curve.tip_curve_load[7], 500000.0 * c.at_half_inch, 0.5) << c.phi;
    EXPECT_DOUBLE_EQ(curve.tip_curve_load[9], 500000.0) << c.phi;
  }
  EXPECT_NEAR(build_tip_curve(usace_tip(1, 30.0)).tip_curve_load[8], 500000.0 * 0.912871, 0.5);

  // A reference movement of the user's: 0.5 in reaches the capacity at point 8.
  TipCurveInputs given = usace_tip(1, 30.0);
  given.reference_tip_movement = 0.5;
  EXPECT_DOUBLE_EQ(build_tip_curve(given).tip_curve_load[7], 500000.0);
}

// USACE clay: Q = 0.5 Qp sqrt(W) / sqrt(0.01 D), with 0.01 D = 0.24 in: at 0.5 in
// 0.5 sqrt(0.5 / 0.24) = 0.721688 Qp; the capacity from 0.04 D = 0.96 in on. A tip soil
// type of 0 takes the clay form too. In SI the movements are divided by 39.37.
TEST(TipCurve, UsaceClayRisesWithTheSquareRootToTheCapacity) {
  for (int soil : {2, 0}) {
    const TipCurve curve = build_tip_curve(usace_tip(soil, 40.0));
    EXPECT_NEAR(curve.tip_curve_load[7], 0.721688 * 500000.0, 1.0) << soil;
    EXPECT_DOUBLE_EQ(curve.tip_curve_load[8], 500000.0) << soil;
    EXPECT_DOUBLE_EQ(curve.tip_curve_load[9], 500000.0) << soil;
    EXPECT_EQ(curve.tip_curve_load[0], 0.0);
  }
  TipCurveInputs si = usace_tip(2, 0.0);
  si.english = false;
  si.tip_capacity = 2224.0;      // kN
  si.outside_diameter = 0.6096;  // m
  const TipCurve metric = build_tip_curve(si);
  EXPECT_NEAR(metric.tip_curve_movement[7], 0.5 / 39.37, 1e-8);
  EXPECT_NEAR(metric.tip_curve_load[7], 0.721688 * 2224.0, 0.01);
}

// Clay to 60 ft over sand: a tip at 60 ft lies on the boundary and takes the clay above; a
// pile 100 ft long battered at 60 degrees reaches 50 ft, still in the clay.
TEST(TipCurve, TipSoilTypeAtTheVerticalEmbeddedDepth) {
  testing::LoadTransferState lt;
  lt.profile({{0, 2}, {60, 2}, {60, 1}, {100, 1}});
  const SoilProfile& soil = lt.s().soil;
  EXPECT_EQ(find_tip_soil_type(soil, 60.0), 2);
  EXPECT_EQ(find_tip_soil_type(soil, 60.5), 1);
  EXPECT_EQ(find_tip_soil_type(soil, 100.0 * std::cos(std::acos(0.5))), 2);
  EXPECT_EQ(find_tip_soil_type(soil, 150.0), 1);  // below the profile: the last point
  EXPECT_EQ(find_tip_soil_type(SoilProfile{}, 10.0), 0);
}

}  // namespace
}  // namespace varno
