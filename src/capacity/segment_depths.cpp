/*
 * Sums the segment heights once, at construction, into bottom depths that every later look-up by
 * number or by depth only reads.
 */
#include "capacity/segment_depths.h"

#include <algorithm>
#include <string>

#include "common/constants.h"
#include "common/errors.h"

namespace varno {

SegmentDepths::SegmentDepths(std::span<const double> heights_ft_or_m)
    : height_(heights_ft_or_m.begin(), heights_ft_or_m.end()) {
  bottom_.reserve(height_.size());
  double depth = 0.0;
  for (const double h : height_) {
    // Heights 2, 3 and 5 give bottoms 2, 5 and 10; a negative height would break the order
    // segment_holding's bisection needs.
    depth += h;
    bottom_.push_back(depth);
  }
}

double SegmentDepths::height(int k) const {
  if (k < 1 || k > segment_count()) throw InternalError("no segment " + std::to_string(k));
  return height_[static_cast<std::size_t>(k - 1)];
}

double SegmentDepths::bottom(int k) const {
  // The 0 that segment_holding gives for an empty column throws here.
  if (k < 1 || k > segment_count()) throw InternalError("no segment " + std::to_string(k));
  return bottom_[static_cast<std::size_t>(k - 1)];
}

int SegmentDepths::segment_holding(double depth_ft_or_m) const {
  if (bottom_.empty()) return 0;
  // The bottoms ascend, so the segments with depth - D_k > 1e-6 form a leading run.
  const auto first = std::partition_point(bottom_.begin(), bottom_.end(),
                                          [&](double d) { return depth_ft_or_m - d > TOL_1E_6; });
  if (first == bottom_.end()) return segment_count();
  // With bottoms 2, 5 and 10, depth 5 passes only the 2: offset 1, segment 2.
  return static_cast<int>(first - bottom_.begin()) + 1;
}

}  // namespace varno
