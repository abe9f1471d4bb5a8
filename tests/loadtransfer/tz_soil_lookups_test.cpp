#include "loadtransfer/tz_soil_lookups.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loadtransfer/load_transfer_state.h"

namespace varno {
namespace {

using testing::LoadTransferState;

// Rows at 0, 1, 2, 3, 4 ft with unit friction 0.144, 0.288, 0.432, 0.576, 0.72 ksf: 1 to
// 5 psi (0.144 ksf x 1000 / 144 = 1 psi).
LoadTransferState five_rows(int unit_system = unit_system::ENGLISH) {
  LoadTransferState lt(unit_system);
  lt.rows(5, 1.0, 0.0, 0.0);
  for (int j = 1; j <= 5; ++j) lt.s().hand_over.row_unit_friction_clipped(j) = 0.144 * j;
  return lt;
}

TEST(TzSoilLookups, UnitSideResistanceFromTheRows) {
  LoadTransferState lt = five_rows();
  const TzSoilLookups look(lt.s(), curve_units(lt.s()));
  EXPECT_NEAR(look.unit_side_resistance(-6.0), 1.0, 1e-12);  // above the first row
  EXPECT_NEAR(look.unit_side_resistance(0.0), 1.0, 1e-12);
  EXPECT_NEAR(look.unit_side_resistance(12.0), 2.0, 1e-12);  // on row 2
  EXPECT_NEAR(look.unit_side_resistance(18.0), 2.5, 1e-12);  // 1.5 ft: between rows 2 and 3
  EXPECT_NEAR(look.unit_side_resistance(48.0), 5.0, 1e-12);
  EXPECT_NEAR(look.unit_side_resistance(1200.0), 5.0, 1e-12);  // below the last row

  // SI: metres and kPa as held. 1.5 m lies between 0.288 and 0.432 kPa.
  LoadTransferState si = five_rows(unit_system::SI);
  const TzSoilLookups look_si(si.s(), curve_units(si.s()));
  EXPECT_NEAR(look_si.unit_side_resistance(1.5), 0.36, 1e-12);
}

// A pile battered at 60 degrees: row j lies 1 ft along the pile below row j - 1, that is
// 0.5 ft deeper. At 1 ft below the ground the friction is that of row 3 (3 psi), not that of
// row 2 whose length along the pile is 1 ft.
TEST(TzSoilLookups, ABatteredPileComparesVerticalDepths) {
  LoadTransferState lt = five_rows();
  lt.s().pile.batter_angle = std::acos(0.5);
  const TzSoilLookups look(lt.s(), curve_units(lt.s()));
  EXPECT_NEAR(look.unit_side_resistance(12.0), 3.0, 1e-9);
  EXPECT_NEAR(look.unit_side_resistance(6.0), 2.0, 1e-9);
}

// Clay 0-10 ft over sand 10-20 ft:
//   point  depth  type  phi  zp    r
//   1      0      2     20   0.1   0.5
//   2      10     2     30   0.3   0.7
//   3      10     1     32   0.5   0
//   4      20     1     36   0.9   0
LoadTransferState clay_over_sand() {
  LoadTransferState lt = five_rows();
  lt.profile(
      {{0, 2, 20, 0.1, 0.5}, {10, 2, 30, 0.3, 0.7}, {10, 1, 32, 0.5, 0}, {20, 1, 36, 0.9, 0}});
  return lt;
}

TEST(TzSoilLookups, LayerBoundariesAndClampsOfTheProfile) {
  LoadTransferState lt = clay_over_sand();
  const TzSoilLookups look(lt.s(), curve_units(lt.s()));
  // Peak movement: linear within a layer (5 ft: 0.1 + 0.2 x 0.5), the lower layer's top on
  // the boundary, point 1 above the surface and the last point below the profile.
  EXPECT_NEAR(look.peak_movement(60.0), 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(look.peak_movement(120.0), 0.5);
  EXPECT_NEAR(look.peak_movement(180.0), 0.7, 1e-12);
  EXPECT_DOUBLE_EQ(look.peak_movement(-12.0), 0.1);
  EXPECT_DOUBLE_EQ(look.peak_movement(300.0), 0.9);
  EXPECT_DOUBLE_EQ(look.residual_ratio(120.0), 0.0);  // the sand's: none given
  EXPECT_NEAR(look.residual_ratio(60.0), 0.6, 1e-12);
  // Soil type: the boundary belongs to the upper layer.
  EXPECT_EQ(look.soil_type(120.0), 2);
  EXPECT_EQ(look.soil_type(120.12), 1);
  EXPECT_EQ(look.soil_type(0.0), 2);
  EXPECT_EQ(look.soil_type(600.0), 1);
  // Friction angle: linear in the first pair at least 0.11 apart that reaches the depth
  // (10 ft: the clay pair's bottom, 30; 15 ft: the sand pair, 32 + 4 x 0.5 = 34), below
  // every pair by the layer rule (the last point's 36).
  EXPECT_NEAR(look.friction_angle(120.0), 30.0, 1e-12);
  EXPECT_NEAR(look.friction_angle(180.0), 34.0, 1e-12);
  EXPECT_DOUBLE_EQ(look.friction_angle(300.0), 36.0);
}

TEST(TzSoilLookups, ThinAndEmptyLayersGiveFiniteValues) {
  LoadTransferState lt = five_rows();
  // A layer 0.1 ft thick (below 0.11): the friction angle comes from the layer rule,
  // 20 + (30 - 20) x 0.5 at 0.05 ft.
  lt.profile({{0, 2, 20, 0.1, 0.5}, {0.1, 2, 30, 0.3, 0.7}});
  EXPECT_NEAR(TzSoilLookups(lt.s(), curve_units(lt.s())).friction_angle(0.6), 25.0, 1e-9);

  // Snapping to the increment can leave a layer without thickness (10.5 to 10.5 ft) below a
  // gap: a depth in the gap takes that layer's top value instead of dividing by zero.
  lt.profile({{0, 2, 20, 0.1, 0.5},
              {10, 2, 30, 0.3, 0.7},
              {10.5, 1, 32, 0.5, 0.8},
              {10.5, 1, 32, 0.6, 0.8},
              {10.5, 1, 32, 0.7, 0.8},
              {20, 1, 36, 0.9, 0.8}});
  EXPECT_DOUBLE_EQ(TzSoilLookups(lt.s(), curve_units(lt.s())).peak_movement(10.2 * 12.0), 0.5);
}

// Multiplier rows (5 ft: 2 and 0.5) and (15 ft: 4 and 1.5): row 1 above 5 ft, linear between
// (10 ft: 3 and 1), the last row below 15 ft.
TEST(TzSoilLookups, MultipliersByDepth) {
  LoadTransferState lt = five_rows();
  lt.multipliers({{5.0, 2.0, 0.5}, {15.0, 4.0, 1.5}});
  const TzSoilLookups look(lt.s(), curve_units(lt.s()));
  ASSERT_TRUE(look.has_multipliers());
  for (const auto& [depth_ft, load, movement] :
       {std::tuple{0.0, 2.0, 0.5}, {10.0, 3.0, 1.0}, {15.0, 4.0, 1.5}, {30.0, 4.0, 1.5}}) {
    const TzMultipliers m = look.multipliers(depth_ft * 12.0);
    EXPECT_NEAR(m.load, load, 1e-12) << depth_ft;
    EXPECT_NEAR(m.movement, movement, 1e-12) << depth_ft;
  }
  // The option without rows: no multipliers at all, not rows of zeros.
  lt.s().load_transfer.tz_multiplier_count = 0;
  EXPECT_FALSE(TzSoilLookups(lt.s(), curve_units(lt.s())).has_multipliers());
}

}  // namespace
}  // namespace varno
