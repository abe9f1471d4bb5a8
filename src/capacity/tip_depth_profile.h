#pragma once
// Reading a quantity that is known at the top and the bottom of every soil segment (the unit
// end bearing, the annulus and plugged tips, the cumulative plug friction) at vertical depths
// down the rows, and integrating it from the ground surface down, for the tip computation.
//
// A depth lies in the first segment whose summed thickness it does not pass by more than 1e-6
// (capacity/segment_cursor.h), so a depth on a segment boundary belongs to the segment above
// it. Values vary linearly within a segment. Below the deepest segment of the soil column the
// bottom value of the last segment is held (the tip averaging window can reach up to three
// diameters below the tip, the soil profile is only required to reach two), and a segment of
// zero thickness gives its top value.
//
// Each profile is made once per tip computation: the segment integrals are summed from the
// ground surface once, and each kind of depth it is asked for (the row, the window's top, the
// window's bottom) has a cursor of its own that goes down the column with the rows.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "capacity/segment_cursor.h"
#include "capacity/segment_depths.h"
#include "common/chart.h"
#include "common/constants.h"
#include "common/errors.h"
#include "common/records.h"

namespace varno::tip_profile {

double segment_thickness(const PileSegments& seg, int i);

// The column's segments with their thicknesses bottom - top, summed from the ground surface.
SegmentDepths segment_depths(const PileSegments& seg);

struct SegmentAtDepth {
  int segment = 0;            // containing segment, 0 when the column holds no segment
  double offset = 0.0;        // depth below the top of that segment (the summed thicknesses)
  double bottom_sum = 0.0;    // summed thickness down to the bottom of that segment
  bool below_column = false;  // the depth lies below the deepest segment
};

// The values at the points of the segments that `depths` sums, read at depths; point(p) gives
// the value at point p (2i - 1 top, 2i bottom of segment i).
template <typename PointValue>
class PointProfile {
 public:
  PointProfile(const SegmentDepths& depths, PointValue point)
      : depths_(depths), point_(point), at_(depths) {}

  double value_at(double depth) { return value_at(at_, depth); }

 protected:
  SegmentAtDepth locate(SegmentCursor& cursor, double depth) const {
    SegmentAtDepth at;
    const int n = depths_.segment_count();
    if (n < 1) return at;
    const int first = cursor.first_holding(depth);
    const int k = std::min(first, n);
    at.segment = k;
    at.bottom_sum = depths_.bottom(k);
    at.offset = k == 1 ? depth : depth - at.bottom_sum + depths_.height(k);
    at.below_column = first > n;
    return at;
  }

  // The segment's line at the depth, as the integral to the depth reads it: carried past the
  // bottom within the boundary tolerance, so that the integral from the ground surface of a
  // quantity that is nowhere negative never falls from one depth to a deeper one.
  double line_in(const SegmentAtDepth& at) const {
    if (at.segment < 1) return 0.0;
    const int k = at.segment;
    if (at.below_column) return point_(2 * k);
    const double h = depths_.height(k);
    if (!(h > 0.0)) return point_(2 * k - 1);
    return segment_line(point_(2 * k - 1), point_(2 * k), h, at.offset);
  }

  // The value at the depth: the line held within the segment's two end values.
  double value_in(const SegmentAtDepth& at) const {
    const double line = line_in(at);
    if (at.segment < 1 || at.below_column) return line;
    return held_between(line, point_(2 * at.segment - 1), point_(2 * at.segment));
  }

  double value_at(SegmentCursor& cursor, double depth) const {
    return value_in(locate(cursor, depth));
  }

  const SegmentDepths& depths_;
  PointValue point_;
  SegmentCursor at_;
};

// The same with the integral from the ground surface and the mean over a window; seg_integral(i)
// gives the integral of the value over segment i.
template <typename PointValue>
class IntegratedProfile : public PointProfile<PointValue> {
 public:
  template <typename SegmentIntegral>
  IntegratedProfile(const SegmentDepths& depths, PointValue point, SegmentIntegral seg_integral)
      : PointProfile<PointValue>(depths, point), integral_(depths), upper_(depths), lower_(depths) {
    // above_(k) = the integrals of segments 1..k summed from the surface, above_(0) = 0.
    const int n = depths.segment_count();
    if (n > MAX_COLUMN_SEGMENTS) {
      throw InternalError("a soil column of " + std::to_string(n) + " segments");
    }
    double sum = 0.0;
    above_[0] = 0.0;
    for (int i = 1; i <= n; ++i) {
      sum += seg_integral(i);
      above_[static_cast<std::size_t>(i)] = sum;
      nowhere_negative_ = nowhere_negative_ && point(2 * i - 1) >= 0.0 && point(2 * i) >= 0.0;
    }
  }

  // Integral of the value from the ground surface down to the depth: the segments above, plus
  // the trapezoid within the containing segment.
  double integral_to(double depth) { return integral_to(integral_, depth); }

  // Mean of the value over the window [depth - half_height, depth + half_height]. The part of
  // the window above the ground surface counts as zero but the mean is still taken over the
  // full window height. A window of no height gives the value at the depth itself.
  // The mean is the difference of two integrals from the ground surface, which carry the
  // rounding of everything above the window: where the value is zero over the window (below
  // the depth where the cone resistance ends) that difference can fall a few units of the last
  // place below zero. The mean of a value that is nowhere negative is never below zero.
  double window_mean(double depth, double half_height) {
    if (!(half_height > 0.0)) return this->value_at(depth);
    const double lower = integral_to(lower_, depth + half_height);
    const double upper_depth = depth - half_height;
    const double upper = upper_depth < TOL_1E_4 ? 0.0 : integral_to(upper_, upper_depth);
    const double mean = (lower - upper) / (2.0 * half_height);
    return nowhere_negative_ ? std::max(mean, 0.0) : mean;
  }

 private:
  double integral_to(SegmentCursor& cursor, double depth) const {
    const SegmentAtDepth at = this->locate(cursor, depth);
    if (at.segment < 1) return 0.0;
    const int k = at.segment;
    const double sum = above_[static_cast<std::size_t>(k - 1)];
    if (at.below_column) {
      // The whole column (k is the last segment), then the last point's value held below it.
      return above_[static_cast<std::size_t>(k)] + this->point_(2 * k) * (depth - at.bottom_sum);
    }
    return sum + (this->point_(2 * k - 1) + this->line_in(at)) / 2.0 * at.offset;
  }

  std::array<double, MAX_COLUMN_SEGMENTS + 1> above_;  // only 0..n are formed and read
  bool nowhere_negative_ = true;                       // no point value below zero
  SegmentCursor integral_;
  SegmentCursor upper_;
  SegmentCursor lower_;
};

}  // namespace varno::tip_profile
