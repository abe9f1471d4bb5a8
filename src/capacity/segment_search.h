#pragma once
// The segment of the soil column that holds a depth, found in time that grows with the pile's
// length and not with its square.
//
// The tip and side look-ups place a depth in the first segment k whose bottom the depth does not
// pass by more than 1e-6, the bottom taken as the thicknesses summed from the ground surface,
// h(1) + h(2) + ... + h(k), in that order: the order fixes the rounding of every sum, and with it
// the segment in which a depth within 1e-6 of a boundary falls (the one above it). The sums are
// formed once per computation, and a cursor goes down them as the rows go down the pile.

#include <array>
#include <limits>
#include <string>

#include "common/constants.h"
#include "common/errors.h"

namespace varno {

// The running sums of the segment thicknesses, s(k) = s(k - 1) + h(k) with s(1) = h(1).
class SegmentBottomSums {
 public:
  // From the thickness h(i) of segments 1..n.
  template <typename Thickness>
  SegmentBottomSums(int n, Thickness h) : n_(n) {
    if (n < 0 || n > MAX_COLUMN_SEGMENTS) {
      throw InternalError("a soil column of " + std::to_string(n) + " segments");
    }
    double sum = 0.0;
    for (int k = 1; k <= n; ++k) {
      sum = k == 1 ? h(1) : sum + h(k);
      sums_[static_cast<std::size_t>(k - 1)] = sum;
    }
  }

  int segment_count() const { return n_; }
  // s(k), k = 1..segment_count().
  double operator()(int k) const { return sums_[static_cast<std::size_t>(k - 1)]; }

 private:
  int n_;
  std::array<double, MAX_COLUMN_SEGMENTS> sums_;  // only 1..n_ are formed and read
};

// Finds, for depths asked down the pile, the first segment k with depth - s(k) <= 1e-6. While
// each depth is at least the one asked before, the search goes on from the segment where it
// stopped: no segment above it can hold the deeper depth, so the whole row loop costs one pass
// down the column. A shallower depth starts the search again at the ground surface, so the
// answer never depends on the order of the questions.
class SegmentCursor {
 public:
  explicit SegmentCursor(const SegmentBottomSums& sums) : sums_(&sums) {}

  // The first segment that holds the depth, or segment_count() + 1 when the depth lies more
  // than 1e-6 below the last segment's bottom.
  int first_holding(double depth) {
    if (!(depth >= last_depth_)) k_ = 1;
    last_depth_ = depth;
    const int n = sums_->segment_count();
    while (k_ <= n && depth - (*sums_)(k_) > TOL_1E_6) ++k_;
    return k_;
  }

 private:
  const SegmentBottomSums* sums_;
  int k_ = 1;
  double last_depth_ = -std::numeric_limits<double>::infinity();
};

}  // namespace varno
