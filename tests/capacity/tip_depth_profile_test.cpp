#include "capacity/tip_depth_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "common/errors.h"
#include "support/state_builder.h"

namespace varno {
namespace {

using Values = std::vector<double>;

// Reads and integrates the listed point values (point p at index p - 1) on the column as it is
// when called: each look-up makes its profile afresh.
struct OneLookUp {
  const PileSegments& seg;
  Values points;

  double point(int p) const { return points.at(static_cast<std::size_t>(p - 1)); }
  double integral(int i) const {
    return (point(2 * i - 1) + point(2 * i)) / 2.0 * tip_profile::segment_thickness(seg, i);
  }
  tip_profile::IntegratedProfile<std::function<double(int)>> profile(
      const SegmentDepths& depths) const {
    return {depths, [this](int p) { return point(p); }, [this](int i) { return integral(i); }};
  }
  double value(double depth) const {
    const SegmentDepths depths = tip_profile::segment_depths(seg);
    return profile(depths).value_at(depth);
  }
  double integral_to(double depth) const {
    const SegmentDepths depths = tip_profile::segment_depths(seg);
    return profile(depths).integral_to(depth);
  }
  double window_mean(double depth, double half) const {
    const SegmentDepths depths = tip_profile::segment_depths(seg);
    return profile(depths).window_mean(depth, half);
  }
};

// The depth reading itself: a depth on a boundary belongs to the segment above, a depth below the
// deepest segment holds its bottom value (and integrates it), a segment of no thickness gives its
// top value, a window of no height gives the value at the depth, no column gives 0.
TEST(TipDepthProfile, SearchStaysWithinTheColumn) {
  auto s = testing::StateBuilder().segments(2, 1.0).build();
  const OneLookUp v{s->seg, {1, 3, 3, 5}};
  EXPECT_DOUBLE_EQ(v.value(0.5), 2.0);
  EXPECT_DOUBLE_EQ(v.value(1.0), 3.0);
  EXPECT_DOUBLE_EQ(v.value(1.5), 4.0);
  EXPECT_DOUBLE_EQ(v.value(7.0), 5.0);
  // 2 + 4 over the column, then 5 held over 1 ft.
  EXPECT_DOUBLE_EQ(v.integral_to(3.0), 11.0);
  // (1 + 2) / 2 x 0.5
  EXPECT_DOUBLE_EQ(v.integral_to(0.5), 0.75);
  EXPECT_DOUBLE_EQ(v.window_mean(1.5, 0.0), 4.0);
  // Window 1.5 +- 1: the upper 0.5 ft gives 0.75, the lower 2.5 ft gives 2 + 4 + 5 x 0.5 = 8.5;
  // (8.5 - 0.75) / 2 = 3.875.
  EXPECT_DOUBLE_EQ(v.window_mean(1.5, 1.0), 3.875);

  s->seg.seg_bottom_depth(1) = 0.0;  // a first segment of no thickness
  EXPECT_DOUBLE_EQ(v.value(0.0), 1.0);

  s->seg.segment_count = 0;
  EXPECT_DOUBLE_EQ(v.value(1.0), 0.0);
  EXPECT_DOUBLE_EQ(v.integral_to(1.0), 0.0);
}

// A depth up to 1e-6 below a boundary belongs to the segment above it. The line of a value that
// falls from 1000 at the top of segment 1 to 0 at its bottom (1 ft) was carried on past the
// bottom: 1000 - 1000 x (1 + 5e-7) = -5e-4 at 1.0000005 ft. It is held at the bottom value.
TEST(TipDepthProfile, ADepthJustBelowABoundaryTakesTheBottomValueOfTheSegmentAbove) {
  auto s = testing::StateBuilder().segments(2, 1.0).build();
  const OneLookUp falling{s->seg, {1000, 0, 0, 0}};
  EXPECT_EQ(falling.value(1.0 + 5e-7), 0.0);
  const OneLookUp rising{s->seg, {0, 1000, 1000, 1000}};
  EXPECT_EQ(rising.value(1.0 + 5e-7), 1000.0);
  EXPECT_DOUBLE_EQ(rising.value(0.25), 250.0);  // within the segment, on its line
}

// Segments of 0.3 ft stacked by repeated addition carry a value of 1000 down to the bottom of
// segment 9 (2.7 ft) and 0 below. The window 3.0 +- 0.3 ft lies where the value is 0, so its
// mean is 0; but it is the integral to 3.3 ft (9 x 0.3 x 1000 = 2700, summed segment by segment)
// less the integral to 2.7 ft (eight segments, then the ninth to a depth that its summed bottom
// misses by a rounding), and the two roundings of 2700 differ by two units of the last place:
// -4.5e-13 / 0.6 = -7.6e-13. The mean of a value that is nowhere negative is not below zero; a
// profile that does go below zero keeps its mean as computed.
TEST(TipDepthProfile, AWindowWhereTheValueIsZeroHasAMeanOfZero) {
  auto s = testing::StateBuilder().segments(20, 0.3).build();
  Values points(40, 0.0);
  std::fill(points.begin(), points.begin() + 18, 1000.0);
  const OneLookUp ending{s->seg, points};
  EXPECT_EQ(ending.window_mean(3.0, 0.3), 0.0);
  // Over 2.4 to 3.0 ft: 0.3 ft of 1000 in 0.6 ft, 500.
  EXPECT_NEAR(ending.window_mean(2.7, 0.3), 500.0, 1e-9);

  points[19] = -1.0;  // a point below zero (bottom of segment 10): the mean is not held
  const OneLookUp signed_value{s->seg, points};
  // Over 2.7 to 3.3 ft: segment 10 (0 to -1) gives -0.15 ft, the mean -0.25 (with rounding).
  EXPECT_NEAR(signed_value.window_mean(3.0, 0.3), -0.25, 1e-9);
}

// A column deeper than the segment store is a fault of the caller: refused before any sum is
// stored.
TEST(TipDepthProfile, AColumnBeyondTheSegmentStoreIsRefused) {
  const SegmentDepths too_deep(std::vector<double>(MAX_COLUMN_SEGMENTS + 1, 0.1));
  const auto zero = [](int) { return 0.0; };
  EXPECT_THROW(tip_profile::IntegratedProfile(too_deep, zero, zero), InternalError);
}

// The reading as the design states it, summed from the ground surface at every depth: the
// thicknesses added until the depth lies within 1e-6 of the sum (stopping at the deepest
// segment), the segment integrals above added one by one. The profiles must give these numbers
// to the last bit, whatever order the depths come in.
struct SummedFromTheSurface {
  const PileSegments& seg;
  const Values& points;

  double point(int p) const { return points.at(static_cast<std::size_t>(p - 1)); }
  double h(int i) const { return seg.seg_bottom_depth(i) - seg.seg_top_depth(i); }
  double integral(int i) const { return (point(2 * i - 1) + point(2 * i)) / 2.0 * h(i); }

  struct At {
    int k;
    double offset;
    double sum;
    bool below;
  };
  At find(double depth) const {
    int k = 1;
    double sum = h(1);
    while (depth - sum > TOL_1E_6 && k < seg.segment_count) sum += h(++k);
    return {k, k == 1 ? depth : depth - sum + h(k), sum, depth - sum > TOL_1E_6};
  }
  // The segment's line at the depth, carried past its bottom within the tolerance: the integral
  // reads it so.
  double line(double depth) const {
    const At at = find(depth);
    if (at.below) return point(2 * at.k);
    if (!(h(at.k) > 0.0)) return point(2 * at.k - 1);
    return point(2 * at.k - 1) + (point(2 * at.k) - point(2 * at.k - 1)) / h(at.k) * at.offset;
  }
  // The value: the line held within the segment's two end values.
  double value(double depth) const {
    const At at = find(depth);
    if (at.below) return point(2 * at.k);
    const double top = point(2 * at.k - 1);
    const double bottom = point(2 * at.k);
    return std::clamp(line(depth), std::min(top, bottom), std::max(top, bottom));
  }
  double integral_to(double depth) const {
    const At at = find(depth);
    double sum = 0.0;
    for (int i = 1; i < at.k; ++i) sum += integral(i);
    if (at.below) return sum + integral(at.k) + point(2 * at.k) * (depth - at.sum);
    return sum + (point(2 * at.k - 1) + line(depth)) / 2.0 * at.offset;
  }
  // Every point value of these tests is positive: the mean is not held at zero.
  double window_mean(double depth, double half) const {
    const double upper = depth - half < TOL_1E_4 ? 0.0 : integral_to(depth - half);
    return (integral_to(depth + half) - upper) / (2.0 * half);
  }
};

// 500 segments of 0.2 ft stacked by repeated addition, as the soil column builds them, so that
// the bottoms drift from multiples of 0.2 in their last bits and the row depths (j - 1) x 0.2
// fall within rounding of them; point values that jump by six orders of magnitude from layer to
// layer, so that a sum taken in another order or a bottom formed another way changes digits.
// Rows of a vertical pile (on the boundaries) and of a battered one (inside the segments), the
// 1.5-diameter window of a 24 in pile reaching below the column, read down the pile and up.
TEST(TipDepthProfile, FiveHundredSegmentsReadExactlyAsSummedFromTheSurface) {
  constexpr int kSegments = 500;
  auto s = testing::StateBuilder().segments(kSegments, 0.2).build();
  Values points(2 * kSegments);
  for (int p = 1; p <= 2 * kSegments; ++p) {
    const int layer = (p - 1) / 74;  // 37 segments a layer
    const double scale = layer % 2 == 0 ? 1.0e6 : 1.0e-3;
    points[static_cast<std::size_t>(p - 1)] = scale * (1.0 / 3.0 + 0.1 * p + std::sqrt(p));
  }
  const SummedFromTheSurface reference{s->seg, points};
  const auto point = [&points](int p) { return points.at(static_cast<std::size_t>(p - 1)); };
  const auto integral = [&reference](int i) { return reference.integral(i); };
  const SegmentDepths column = tip_profile::segment_depths(s->seg);
  const double half_window = 1.5 * 24.0 / 12.0;

  for (const double v : {0.2, 0.2 * std::cos(10.0 / DEGREES_PER_RADIAN)}) {
    std::vector<double> rows;
    for (int j = 1; j <= MAX_ROWS; ++j) rows.push_back((j - 1) * v);
    for (const bool upward : {false, true}) {
      tip_profile::IntegratedProfile profile(column, point, integral);
      for (std::size_t r = 0; r < rows.size(); ++r) {
        const double y = upward ? rows[rows.size() - 1 - r] : rows[r];
        ASSERT_EQ(profile.value_at(y), reference.value(y)) << "v " << v << " depth " << y;
        ASSERT_EQ(profile.integral_to(y), reference.integral_to(y)) << "v " << v << " depth " << y;
        ASSERT_EQ(profile.window_mean(y, half_window), reference.window_mean(y, half_window))
            << "v " << v << " depth " << y;
      }
    }
  }
}

}  // namespace
}  // namespace varno
