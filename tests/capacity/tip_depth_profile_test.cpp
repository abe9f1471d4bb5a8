#include "capacity/tip_depth_profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/state_builder.h"

namespace varno {
namespace {

// The depth reading itself: a depth on a boundary belongs to the segment above, a depth below the
// deepest segment holds its bottom value (and integrates it), a segment of no thickness gives its
// top value, a window of no height gives the value at the depth, no column gives 0.
TEST(TipDepthProfile, SearchStaysWithinTheColumn) {
  auto s = testing::StateBuilder().segments(2, 1.0).build();
  const std::vector<double> v{1, 3, 3, 5};
  const auto point = [&v](int p) { return v.at(static_cast<std::size_t>(p - 1)); };
  const auto integral = [&v](int i) {
    return (v.at(static_cast<std::size_t>(2 * i - 2)) + v.at(static_cast<std::size_t>(2 * i - 1))) /
           2.0;
  };
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 0.5), 2.0);
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 1.5), 4.0);
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 7.0), 5.0);
  // 2 + 4 over the column, then 5 held over 1 ft.
  EXPECT_DOUBLE_EQ(tip_profile::integral_to_depth(s->seg, point, integral, 3.0), 11.0);
  // (1 + 2) / 2 x 0.5
  EXPECT_DOUBLE_EQ(tip_profile::integral_to_depth(s->seg, point, integral, 0.5), 0.75);
  EXPECT_DOUBLE_EQ(tip_profile::window_mean(s->seg, point, integral, 1.5, 0.0), 4.0);

  s->seg.seg_bottom_depth(1) = 0.0;  // a first segment of no thickness
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 0.0), 1.0);

  s->seg.segment_count = 0;
  EXPECT_DOUBLE_EQ(tip_profile::value_at_depth(s->seg, point, 1.0), 0.0);
  EXPECT_DOUBLE_EQ(tip_profile::integral_to_depth(s->seg, point, integral, 1.0), 0.0);
}

}  // namespace
}  // namespace varno
