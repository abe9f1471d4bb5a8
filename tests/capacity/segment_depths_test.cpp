// The segment that holds a depth: a depth on a boundary, or within 1e-6 of it, belongs to the
// segment above; depths below the column take the last segment.
#include "capacity/segment_depths.h"

#include <gtest/gtest.h>

#include <vector>

namespace varno {
namespace {

TEST(SegmentDepths, SegmentHoldingADepth) {
  const std::vector<double> heights{1.0, 1.0, 2.0};  // bottoms at 1, 2 and 4 ft
  const SegmentDepths depths(heights);
  EXPECT_DOUBLE_EQ(depths.bottom(3), 4.0);
  struct Case {
    double depth;
    int segment;
  };
  const std::vector<Case> cases{
      {0.0, 1},       {0.5, 1}, {1.0, 1},            // on the boundary: the segment above
      {1.0000005, 1},                                // within 1e-6 of it
      {1.000002, 2},  {3.9, 3}, {4.0, 3}, {7.0, 3},  // below the column: the last segment
  };
  for (const auto& c : cases) EXPECT_EQ(depths.segment_holding(c.depth), c.segment) << c.depth;
  EXPECT_EQ(SegmentDepths(std::vector<double>{}).segment_holding(1.0), 0);
}

}  // namespace
}  // namespace varno
