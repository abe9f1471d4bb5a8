#pragma once
// The accumulation that every side-friction method performs after its own unit-friction rule:
// segment values carried onto the rows of the penetration grid, zero friction above the
// zero-friction length, the tension factor, the maximum unit friction, the side-resistance
// increments, the cumulative and the LRFD-factored cumulative side resistance and the method's
// result columns.

#include "capacity/method_interface.h"
#include "capacity/segment_cursor.h"
#include "capacity/segment_depths.h"

namespace varno {

// How the maximum unit friction limits the increments.
enum class IncrementRule {
  // API RP-2A: the clipped unit friction is kept apart (row_unit_friction_clipped); the
  // increment is formed from the unclipped values and limited by the increment that the row
  // maxima allow.
  LIMIT_BY_MAXIMUM_INCREMENT,
  // FHWA, USACE: the unit friction is clipped in place row by row; the increment takes the
  // clipped value of the row above and the unclipped value of the row, and is limited by the
  // increment that the row maxima allow.
  CLIP_IN_PLACE,
  // Cone-based methods (NGI, ICP/MTD, Fugro 2004, UWA): no maximum applies.
  NO_MAXIMUM,
};

// The pile perimeter of the increments: the outside diameter throughout, or (FHWA) reduced by
// the taper to the diameter at the lower row of each increment when the taper angle is > 0.
enum class SidePerimeter { CONSTANT, TAPER_REDUCED };

// A per-segment value of the soil column.
using SegmentValues = Array1<double, MAX_COLUMN_SEGMENTS> PileSegments::*;

struct SideResistanceVariant {
  IncrementRule rule;
  bool tension_factor;  // in tension, every row's unit friction times tension_reduction_factor
  SidePerimeter perimeter;
  SegmentValues max_unit_friction;  // the maximum unit friction of the rows' segments
};

inline constexpr SideResistanceVariant API_SIDE_VARIANT{IncrementRule::LIMIT_BY_MAXIMUM_INCREMENT,
                                                        true, SidePerimeter::CONSTANT,
                                                        &PileSegments::seg_api_max_unit_friction};
inline constexpr SideResistanceVariant FHWA_SIDE_VARIANT{IncrementRule::CLIP_IN_PLACE, true,
                                                         SidePerimeter::TAPER_REDUCED,
                                                         &PileSegments::seg_max_unit_friction};
inline constexpr SideResistanceVariant USACE_SIDE_VARIANT{IncrementRule::CLIP_IN_PLACE, true,
                                                          SidePerimeter::CONSTANT,
                                                          &PileSegments::seg_max_unit_friction};
// The cone-based rules handle tension themselves and know no maximum unit friction.
inline constexpr SideResistanceVariant CONE_SIDE_VARIANT{IncrementRule::NO_MAXIMUM, false,
                                                         SidePerimeter::CONSTANT,
                                                         &PileSegments::seg_max_unit_friction};

// Accumulates the side resistance of one method from its segment pairs (unit friction at the
// top and the bottom of each segment) over the in.row_count rows: the working rows of `work`,
// and the method's method_cumulative_side and method_unit_friction (the clipped unit friction
// of rules A and C, the friction clipped in place of rule B).
void accumulate_side_resistance(const MethodInputs& in,
                                const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                                const SideResistanceVariant& variant, SideFrictionWork& work,
                                MethodResult& own);

// The steps shared with the Revised Lambda method, which forms its cumulative side resistance
// by its own rule.
// The vertical depth of row j below the ground surface: (j - 1) * vertical_increment.
double row_vertical_depth(const PileProperties& pile, int row);
// The segment whose values serve row j: segment j, the one whose top lies at row j; a row below
// the last segment of the soil column takes the last segment.
int segment_of_row(const PileSegments& column, int row);
// work.row_max_unit_friction(j) = the given maximum unit friction of the row's segment.
void set_row_max_unit_friction(const MethodInputs& in, SegmentValues max_unit_friction,
                               SideFrictionWork& work);
// Unit friction at depth x (vertical, below the ground surface) from the segment pairs: 0 above
// the zero-friction length, linear within the segment that holds x; a depth on a segment
// boundary takes the bottom value of the segment above; a depth below the last segment holds
// the last segment's bottom value. The segment is the first whose summed heights (seg_height)
// x does not pass by more than 1e-6 (capacity/segment_cursor.h).
//
// Made once for a row loop, it reads depths down the pile in one pass down the column.
class UnitFrictionAtDepths {
 public:
  UnitFrictionAtDepths(const PileSegments& column, const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                       double zero_friction_length);
  double operator()(double x);

 private:
  const PointPairs<MAX_COLUMN_SEGMENTS>& pairs_;
  double zero_friction_length_;
  SegmentDepths depths_;
  SegmentCursor cursor_;
};

// The same at one depth.
double unit_friction_at_depth(const PileSegments& column,
                              const PointPairs<MAX_COLUMN_SEGMENTS>& pairs, double x,
                              double zero_friction_length);

}  // namespace varno
