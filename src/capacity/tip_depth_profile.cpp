/*
 * Turns segment top and bottom depths into a list of thicknesses, segment 1 first, which
 * SegmentDepths is built from.
 */
#include "capacity/tip_depth_profile.h"

#include <algorithm>
#include <vector>

namespace varno::tip_profile {

double segment_thickness(const PileSegments& seg, int i) {
  return seg.seg_bottom_depth(i) - seg.seg_top_depth(i);
}

SegmentDepths segment_depths(const PileSegments& seg) {
  std::vector<double> thickness;
  // A negative count is raised to 0 before the cast, which would otherwise make it a huge size.
  thickness.reserve(static_cast<std::size_t>(std::max(seg.segment_count, 0)));
  for (int i = 1; i <= seg.segment_count; ++i) thickness.push_back(segment_thickness(seg, i));
  return SegmentDepths(thickness);
}

}  // namespace varno::tip_profile
