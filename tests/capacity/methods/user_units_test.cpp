// The user unit load transfers: the end bearing of the self-weight tip in tension (code 9).
#include "capacity/methods/user_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(UserUnitsEndBearing, TensionPassBearsNothingInCohesionlessSoil) {
  // Code 9: sand and silt points bear 0 rather than keep an earlier tip's values; clay 9 cu.
  auto s = testing::end_bearing_column(tip_method::USER_UNITS_TENSION, soil_type::SAND, 3);
  s->seg.seg_soil_type(2) = soil_type::CLAY;
  s->seg.seg_undrained_strength(2) = 1.0;
  s->seg.seg_soil_type(3) = soil_type::SILT;
  for (int i = 1; i <= 3; ++i) {
    testing::set_stress(*s, i, 1.0, 1.0);
    s->tip.point_unit_end_bearing.top(i) = 77.0;
    s->tip.point_unit_end_bearing.bottom(i) = 77.0;
  }
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 1), 0.0);
  EXPECT_EQ(testing::q_top(*s, 2), 9.0);
  EXPECT_EQ(testing::q_top(*s, 3), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 3), 0.0);
}

}  // namespace
}  // namespace varno
