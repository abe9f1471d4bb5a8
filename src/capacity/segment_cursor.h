#pragma once
// The segment of the soil column that holds a depth, for depths asked down the pile: a row loop
// costs one pass down the column, not one from the ground surface per row.
//
// A depth lies in the first segment k whose summed bottom D_k (capacity/segment_depths.h) it does
// not pass by more than 1e-6: the order in which the thicknesses are summed fixes the rounding of
// every D_k, and with it the segment in which a depth within 1e-6 of a boundary falls (the one
// above it), so every look-up reads those sums and none forms its own.

#include <limits>

#include "capacity/segment_depths.h"
#include "common/constants.h"

namespace varno {

// While each depth is at least the one asked before, the search goes on from the segment where it
// stopped: no segment above it can hold the deeper depth. A shallower depth starts it again at the
// ground surface, so the answer never depends on the order of the questions.
class SegmentCursor {
 public:
  explicit SegmentCursor(const SegmentDepths& depths) : depths_(&depths) {}

  // The first segment k with depth - D_k <= 1e-6, or segment_count() + 1 when the depth lies
  // more than 1e-6 below the last segment's bottom.
  int first_holding(double depth) {
    if (!(depth >= last_depth_)) k_ = 1;
    last_depth_ = depth;
    const int n = depths_->segment_count();
    while (k_ <= n && depth - depths_->bottom(k_) > TOL_1E_6) ++k_;
    return k_;
  }

 private:
  const SegmentDepths* depths_;
  int k_ = 1;
  double last_depth_ = -std::numeric_limits<double>::infinity();
};

}  // namespace varno
