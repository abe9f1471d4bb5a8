#pragma once
// Depths of the segment bottoms, summed once from the ground surface, and the segment that
// holds a depth: found by bisection, so that a walk over the rows never rescans the segments
// from the surface.

#include <span>
#include <vector>

#include "common/chart.h"

namespace varno {

class SegmentDepths {
 public:
  // heights_ft_or_m: the segment heights in order from the ground surface (element 0 is
  // segment 1). The bottom of segment k is the sum of the heights down to k, summed in order.
  explicit SegmentDepths(std::span<const double> heights_ft_or_m);

  int segment_count() const { return static_cast<int>(bottom_.size()); }
  // Height and bottom depth of segment k (1..segment_count).
  double height(int k) const;
  double bottom(int k) const;

  // The segment that ends at or below the depth: the first k whose bottom D_k satisfies
  // depth - D_k <= 1e-6 (single precision), so that a depth on a boundary belongs to the
  // segment above it. A depth below the deepest bottom takes the last segment; an empty
  // column gives 0.
  int segment_holding(double depth_ft_or_m) const;

 private:
  std::vector<double> height_;
  std::vector<double> bottom_;
};

// The line of a segment of height h from `top` at its top to `bottom` at its bottom, at `offset`
// below its top; an offset past h carries the line on.
inline double segment_line(double top, double bottom, double h, double offset) {
  return top + (bottom - top) / h * offset;
}

// The value `offset` below the top of a segment of height h over which it varies linearly from
// `top` to `bottom`, held within the two. A depth up to 1e-6 below a boundary belongs to the
// segment above it, so the offset can pass h by a rounding of the summed depths: the line is
// not carried past the segment's bottom (a row on the boundary takes the bottom value), and a
// quantity that falls to zero at a segment's bottom (a tip where the cone resistance ends, a
// unit friction) is never below zero.
inline double value_within_segment(double top, double bottom, double h, double offset) {
  return held_between(segment_line(top, bottom, h, offset), top, bottom);
}

}  // namespace varno
