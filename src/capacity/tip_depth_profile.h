#pragma once
// Reading a quantity that is known at the top and the bottom of every soil segment (the unit
// end bearing, the annulus and plugged tips, the cumulative plug friction) at a vertical depth,
// and integrating it from the ground surface down, for the tip computation.
//
// The containing segment is found by summing the segment thicknesses from the surface until the
// depth lies within 1e-6 of the running sum, so a depth on a segment boundary belongs to the
// segment above it. Values vary linearly within a segment. Below the deepest segment of the
// soil column the bottom value of the last segment is held (the tip averaging window can reach
// up to three diameters below the tip, the soil profile is only required to reach two), and a
// segment of zero thickness gives its top value.

#include "common/constants.h"
#include "common/records.h"

namespace varno::tip_profile {

struct SegmentAtDepth {
  int segment = 0;            // containing segment, 0 when the column holds no segment
  double offset = 0.0;        // depth below the top of that segment (the summed thicknesses)
  double bottom_sum = 0.0;    // summed thickness down to the bottom of that segment
  bool below_column = false;  // the depth lies below the deepest segment
};

double segment_thickness(const PileSegments& seg, int i);

SegmentAtDepth find_segment_at_depth(const PileSegments& seg, double depth);

// point(p) gives the value at point p (2i - 1 top, 2i bottom of segment i).
template <typename PointValue>
double value_at_depth(const PileSegments& seg, PointValue point, double depth) {
  const SegmentAtDepth at = find_segment_at_depth(seg, depth);
  if (at.segment < 1) return 0.0;
  const int k = at.segment;
  if (at.below_column) return point(2 * k);
  const double h = segment_thickness(seg, k);
  if (!(h > 0.0)) return point(2 * k - 1);
  return point(2 * k - 1) + (point(2 * k) - point(2 * k - 1)) / h * at.offset;
}

// Integral of the value from the ground surface down to the depth: the segment integrals
// seg_integral(i) of the segments above, plus the trapezoid within the containing segment.
template <typename PointValue, typename SegmentIntegral>
double integral_to_depth(const PileSegments& seg, PointValue point, SegmentIntegral seg_integral,
                         double depth) {
  const SegmentAtDepth at = find_segment_at_depth(seg, depth);
  if (at.segment < 1) return 0.0;
  const int k = at.segment;
  double sum = 0.0;
  for (int i = 1; i < k; ++i) sum += seg_integral(i);
  if (at.below_column) {
    // The whole column, then the last point's value held below it.
    return sum + seg_integral(k) + point(2 * k) * (depth - at.bottom_sum);
  }
  const double a = value_at_depth(seg, point, depth);
  return sum + (point(2 * k - 1) + a) / 2.0 * at.offset;
}

// Mean of the value over the window [depth - half_height, depth + half_height]. The part of the
// window above the ground surface counts as zero but the mean is still taken over the full
// window height. A window of no height gives the value at the depth itself.
template <typename PointValue, typename SegmentIntegral>
double window_mean(const PileSegments& seg, PointValue point, SegmentIntegral seg_integral,
                   double depth, double half_height) {
  if (!(half_height > 0.0)) return value_at_depth(seg, point, depth);
  const double lower = integral_to_depth(seg, point, seg_integral, depth + half_height);
  const double upper_depth = depth - half_height;
  const double upper =
      upper_depth < TOL_1E_4 ? 0.0 : integral_to_depth(seg, point, seg_integral, upper_depth);
  return (lower - upper) / (2.0 * half_height);
}

}  // namespace varno::tip_profile
