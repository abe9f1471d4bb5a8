#include "capacity/tip_depth_profile.h"

namespace varno::tip_profile {

double segment_thickness(const PileSegments& seg, int i) {
  return seg.seg_bottom_depth(i) - seg.seg_top_depth(i);
}

SegmentBottomSums segment_bottom_sums(const PileSegments& seg) {
  return SegmentBottomSums(seg.segment_count, [&seg](int i) { return segment_thickness(seg, i); });
}

}  // namespace varno::tip_profile
