/*
 * Checks chart interpolation on a three-point curve whose y rises and then falls, covering both
 * slope signs and an x beyond either end.
 */
#include "common/chart.h"

#include <gtest/gtest.h>

#include <array>

namespace varno {
namespace {

TEST(InterpolateChart, LinearBetweenPointsAndHeldAtTheEnds) {
  constexpr std::array<double, 3> x{0.0, 10.0, 20.0};
  constexpr std::array<double, 3> y{1.0, 3.0, 2.0};
  const ChartCurve curve{x, y};
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, -5.0), 1.0);
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, 5.0), 2.0);  // 3 - (10-5)(3-1)/10
  // At an inner point the segments on both sides give the same y.
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, 10.0), 3.0);
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, 15.0), 2.5);  // 2 - (20-15)(2-3)/10
  EXPECT_DOUBLE_EQ(interpolate_chart(curve, 99.0), 2.0);
}

}  // namespace
}  // namespace varno
