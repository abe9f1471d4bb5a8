#include "capacity/tip_depth_profile.h"

namespace varno::tip_profile {

double segment_thickness(const PileSegments& seg, int i) {
  return seg.seg_bottom_depth(i) - seg.seg_top_depth(i);
}

SegmentAtDepth find_segment_at_depth(const PileSegments& seg, double depth) {
  SegmentAtDepth at;
  const int n = seg.segment_count;
  if (n < 1) return at;
  int k = 1;
  double sum = segment_thickness(seg, 1);
  // The search stops at the deepest segment; nothing below it is read.
  while (depth - sum > TOL_1E_6 && k < n) {
    ++k;
    sum += segment_thickness(seg, k);
  }
  at.segment = k;
  at.bottom_sum = sum;
  at.offset = k == 1 ? depth : depth - sum + segment_thickness(seg, k);
  at.below_column = depth - sum > TOL_1E_6;
  return at;
}

}  // namespace varno::tip_profile
