#include "loadtransfer/curve_sets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loadtransfer/load_transfer_state.h"

namespace varno {
namespace {

using testing::LoadTransferState;

// Rows every foot to 20 ft, unit friction 0.288 ksf (2 psi) everywhere.
LoadTransferState twenty_feet() {
  LoadTransferState lt;
  lt.rows(21, 1.0, 0.288, 100.0);
  return lt;
}

TEST(LayerTzCurves, ThreeCurvesPerLayerOfAtLeastElevenHundredths) {
  struct Case {
    const char* what;
    double thin_bottom;  // ft
    int curves;
  };
  // A first layer 0.10 ft thick gives no curves (below 0.10999999940395355); 0.11 gives three.
  for (const Case& c : {Case{"0.10 ft", 0.10, 3}, Case{"0.11 ft", 0.11, 6}}) {
    LoadTransferState lt = twenty_feet();
    lt.profile({{0, 2}, {c.thin_bottom, 2}, {c.thin_bottom, 2}, {20, 2}});
    EXPECT_EQ(build_layer_tz_curves(TzCurveInputs(lt.s())).curve_count(), c.curves) << c.what;
  }
}

// The same thin layer in both unit systems: 0.2 ft (0.06096 m) of sand with phi 30 to 32 over
// clay. The threshold is one length, 0.11 ft or 0.033528 m: in SI a threshold of 0.11 m would
// drop the layer's three curves and give the depth within it the friction angle of the layer
// below, so that the same pile printed other curves and, with the USACE forms, solved other
// ones.
TEST(LayerTzCurves, AThinLayerCountsAlikeInEnglishAndSi) {
  for (const int units : {unit_system::ENGLISH, unit_system::SI}) {
    const double l = units == unit_system::ENGLISH ? 1.0 : 0.3048;
    LoadTransferState lt(units);
    lt.rows(21, 1.0 * l, 0.288, 100.0);
    lt.profile({{0, 1, 30}, {0.2 * l, 1, 32}, {0.2 * l, 2, 0}, {20 * l, 2, 0}});
    const TzCurveInputs in(lt.s());
    EXPECT_EQ(build_layer_tz_curves(in).curve_count(), 6) << units;
    // At 0.1 ft (1.2 in, or 0.03048 m) within the sand: 30 + 2 x 0.5 = 31 degrees.
    const double depth = units == unit_system::ENGLISH ? 1.2 : 0.03048;
    EXPECT_NEAR(in.lookups.friction_angle(depth), 31.0, 1e-9) << units;
  }
}

// Clay 0-10 ft (phi 0 to 24) over a layer whose top is sand and bottom clay (10-20 ft):
// depths 0.5 in inside each layer and its middle, in inches from the pile head.
TEST(LayerTzCurves, DepthsTypesAndFrictionAngles) {
  LoadTransferState lt = twenty_feet();
  lt.profile({{0, 2, 0}, {10, 2, 24}, {10, 1, 30}, {20, 2, 30}});
  const TzCurveSet set = build_layer_tz_curves(TzCurveInputs(lt.s()));
  ASSERT_EQ(set.curve_count(), 6);
  const double depths[] = {0.5, 60.0, 119.5, 120.5, 180.0, 239.5};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_DOUBLE_EQ(set.curve(k).curve_depth, depths[k - 1]) << k;
    EXPECT_EQ(set.curve(k).curve_number, k);
    EXPECT_EQ(set.curve(k).curve_point_count, 10);
    EXPECT_NEAR(set.curve(k).curve_max_unit_friction, 2.0, 1e-12) << k;
  }
  EXPECT_EQ(set.curve(1).curve_soil_type, 2);
  // Sand over clay is neither: type 3, non-softening (t stays at f beyond the peak).
  EXPECT_EQ(set.curve(4).curve_soil_type, 3);
  EXPECT_NEAR(set.curve(4).curve_load_transfer[9], 2.0, 1e-12);
  EXPECT_NEAR(set.curve(1).curve_load_transfer[9], 0.9 * 2.0, 1e-6);
  // The angles: top curve at 0.5/12 ft: 24 x 0.5 / 120 = 0.1; middle the mean 12; bottom at
  // 10 - 0.5/12 ft: 24 - 0.1 = 23.9.
  EXPECT_NEAR(set.curve(1).curve_friction_angle, 0.1, 1e-12);
  EXPECT_NEAR(set.curve(2).curve_friction_angle, 12.0, 1e-12);
  EXPECT_NEAR(set.curve(3).curve_friction_angle, 23.9, 1e-12);
}

// A 5 ft stick-up: three curves of no resistance at 0, 30 and 59.5 in come first, the soil
// curves 60 in deeper; a profile without a layer of 0.11 gives none at all.
TEST(LayerTzCurves, AStickUpAddsThreeCurvesWithoutResistance) {
  LoadTransferState lt = twenty_feet();
  lt.s().pile.stickup_length = 5.0;
  lt.profile({{0, 1, 30}, {20, 1, 30}});
  const TzCurveSet set = build_layer_tz_curves(TzCurveInputs(lt.s()));
  ASSERT_EQ(set.curve_count(), 6);
  const double depths[] = {0.0, 30.0, 59.5, 60.5, 180.0, 299.5};
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(set.curve(k).curve_depth, depths[k - 1]) << k;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(set.curve(k).curve_soil_type, 2) << k;
    EXPECT_EQ(set.curve(k).curve_max_unit_friction, 0.0) << k;
    EXPECT_EQ(set.curve(k).curve_load_transfer[9], 0.0) << k;
  }
  EXPECT_NEAR(set.curve(4).curve_max_unit_friction, 2.0, 1e-12);

  lt.profile({{0, 1, 30}, {0.1, 1, 30}});
  EXPECT_EQ(build_layer_tz_curves(TzCurveInputs(lt.s())).curve_count(), 0);
}

// SI: 0.01 m inside each layer; the diameter in metres sets the default peak movement
// (0.01 x 0.61 m at point 6).
TEST(LayerTzCurves, SiDepthsAndDiameterInMetres) {
  LoadTransferState lt(unit_system::SI);
  lt.rows(11, 0.5, 20.0, 500.0);
  lt.profile({{0, 2}, {5, 2}});
  const TzCurveSet set = build_layer_tz_curves(TzCurveInputs(lt.s()));
  ASSERT_EQ(set.curve_count(), 3);
  EXPECT_NEAR(set.curve(1).curve_depth, 0.01, 1e-8);
  EXPECT_DOUBLE_EQ(set.curve(2).curve_depth, 2.5);
  EXPECT_NEAR(set.curve(3).curve_depth, 4.99, 1e-8);
  EXPECT_NEAR(set.curve(2).curve_movement[5], 0.0061, 1e-9);
  EXPECT_DOUBLE_EQ(set.curve(2).curve_max_unit_friction, 20.0);
}

// 20 ft embedded and 21 rows: nodes every foot from the ground surface to the tip. With a
// 5 ft stick-up the depths are from the pile head and the node at the ground surface carries
// no resistance.
TEST(NodeTzCurves, OneCurvePerRowFromTheGroundSurfaceToTheTip) {
  LoadTransferState lt = twenty_feet();
  lt.profile({{0, 2, 0, 0.1, 0.5}, {10, 2, 0, 0.1, 0.5}, {10, 1, 36, 0.2, 0}, {20, 1, 36, 0.2, 0}});
  lt.s().pile.stickup_length = 5.0;
  const TzCurveSet set = build_node_tz_curves(TzCurveInputs(lt.s()));
  ASSERT_EQ(set.curve_count(), 21);
  for (int k = 1; k <= 21; ++k) EXPECT_NEAR(set.curve(k).curve_depth, 60.0 + 12.0 * (k - 1), 1e-9);
  EXPECT_EQ(set.curve(1).curve_max_unit_friction, 0.0);
  EXPECT_NEAR(set.curve(2).curve_max_unit_friction, 2.0, 1e-12);
  // 10 ft (node 11) lies on the boundary: clay by type, the sand's peak movement 0.2 in.
  EXPECT_EQ(set.curve(11).curve_soil_type, 2);
  EXPECT_NEAR(set.curve(11).curve_movement[5], 0.2, 1e-12);
  EXPECT_EQ(set.curve(12).curve_soil_type, 1);
  EXPECT_NEAR(set.curve(21).curve_friction_angle, 36.0, 1e-12);
}

TEST(NodeTzCurves, BatteredAndSingleRowPiles) {
  // 20 ft along a pile battered at 60 degrees: the nodes reach 10 ft below the ground.
  LoadTransferState battered = twenty_feet();
  battered.profile({{0, 2}, {20, 2}});
  battered.s().pile.batter_angle = std::acos(0.5);
  const TzCurveSet set = build_node_tz_curves(TzCurveInputs(battered.s()));
  EXPECT_NEAR(set.curve(21).curve_depth, 120.0, 1e-9);
  EXPECT_NEAR(set.curve(2).curve_depth, 6.0, 1e-9);

  // A single row (0.6 ft embedded with a 1 ft increment): one curve at the middle, 3.6 in;
  // under a 2 ft stick-up it is curve 1 of a pile with a stick-up and carries nothing.
  LoadTransferState one;
  one.rows(1, 1.0, 0.288, 10.0);
  one.s().pile.pile_length = 0.6;
  one.profile({{0, 2}, {20, 2}});
  const TzCurveSet single = build_node_tz_curves(TzCurveInputs(one.s()));
  ASSERT_EQ(single.curve_count(), 1);
  EXPECT_NEAR(single.curve(1).curve_depth, 3.6, 1e-9);
  EXPECT_NEAR(single.curve(1).curve_max_unit_friction, 2.0, 1e-12);
  one.s().pile.stickup_length = 2.0;
  const TzCurveSet under_stickup = build_node_tz_curves(TzCurveInputs(one.s()));
  EXPECT_NEAR(under_stickup.curve(1).curve_depth, 24.0 + 3.6, 1e-9);
  EXPECT_EQ(under_stickup.curve(1).curve_max_unit_friction, 0.0);
}

// Verification curves at the listed depths (ft below the ground), with the multipliers at
// each depth: 0.5 on the movements and 3 on the load transfer everywhere.
TEST(VerificationTzCurves, OneCurvePerListedDepth) {
  LoadTransferState lt = twenty_feet();
  lt.profile({{0, 2, 0, 0.1}, {10, 2, 0, 0.1}, {10, 1, 36, 0.2}, {20, 1, 36, 0.2}});
  lt.verification_depths({10.0, 15.0, 200.0});
  lt.multipliers({{0.0, 3.0, 0.5}});
  const TzCurveSet set = build_verification_tz_curves(TzCurveInputs(lt.s()));
  ASSERT_EQ(set.curve_count(), 3);
  // At 10 ft: the clay's type (softening), the sand's peak movement 0.2 in, halved.
  EXPECT_EQ(set.curve(1).curve_soil_type, 2);
  EXPECT_NEAR(set.curve(1).curve_movement[5], 0.1, 1e-12);
  EXPECT_NEAR(set.curve(1).curve_load_transfer[5], 6.0, 1e-12);
  EXPECT_NEAR(set.curve(1).curve_load_transfer[9], 0.9 * 6.0, 1e-6);
  EXPECT_EQ(set.curve(2).curve_soil_type, 1);
  EXPECT_NEAR(set.curve(2).curve_load_transfer[9], 6.0, 1e-12);
  EXPECT_TRUE(depth_inside_soil_range(lt.s().soil, 20.0));
  EXPECT_TRUE(depth_inside_soil_range(lt.s().soil, 0.0));
  EXPECT_FALSE(depth_inside_soil_range(lt.s().soil, 200.0));
  EXPECT_FALSE(depth_inside_soil_range(lt.s().soil, -1.0));
}

}  // namespace
}  // namespace varno
