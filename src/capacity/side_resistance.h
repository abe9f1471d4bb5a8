#pragma once
// The accumulation that every side-friction method performs after its own unit-friction rule:
// segment values carried onto the rows of the penetration grid, zero friction above the
// zero-friction length, the tension factor, the maximum unit friction, the side-resistance
// increments, the cumulative and the LRFD-factored cumulative side resistance and the method's
// result column.

#include "common/records.h"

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

// Which row arrays receive the unit friction, the increments and the cumulative side
// resistance: the shared working rows, or the FHWA rows kept in METHOD_RESULTS.
enum class SideRows { SHARED, FHWA };

// The pile perimeter of the increments: the outside diameter throughout, or (FHWA) reduced by
// the taper to the diameter at the lower row of each increment when the taper angle is > 0.
enum class SidePerimeter { CONSTANT, TAPER_REDUCED };

struct SideResistanceVariant {
  IncrementRule rule;
  bool tension_factor;  // in tension, every row's unit friction times tension_reduction_factor
  SideRows rows;
  SidePerimeter perimeter;
};

inline constexpr SideResistanceVariant API_SIDE_VARIANT{
    IncrementRule::LIMIT_BY_MAXIMUM_INCREMENT, true, SideRows::SHARED, SidePerimeter::CONSTANT};
inline constexpr SideResistanceVariant FHWA_SIDE_VARIANT{
    IncrementRule::CLIP_IN_PLACE, true, SideRows::FHWA, SidePerimeter::TAPER_REDUCED};
inline constexpr SideResistanceVariant USACE_SIDE_VARIANT{
    IncrementRule::CLIP_IN_PLACE, true, SideRows::SHARED, SidePerimeter::CONSTANT};
// The cone-based rules handle tension themselves and know no maximum unit friction.
inline constexpr SideResistanceVariant CONE_SIDE_VARIANT{IncrementRule::NO_MAXIMUM, false,
                                                         SideRows::SHARED, SidePerimeter::CONSTANT};

// Accumulates the side resistance of one method from its segment pairs (unit friction at the
// top and the bottom of each segment) into the rows of its variant and into column
// `method_column` (ANALYSIS_METHOD) of method_cumulative_side; rewrites row_depth.
void accumulate_side_resistance(State& state, const PointPairs<MAX_COLUMN_SEGMENTS>& segment_pairs,
                                const SideResistanceVariant& variant, int method_column);

// The steps shared with the Revised Lambda method, which forms its cumulative side resistance
// by its own rule.
// The row count M is the penetration grid's (compute_row_count).
// row_depth(j) = (j - 1) * vertical_increment, j = 1..M.
void set_side_row_depths(State& state, int row_count);
// The segment whose values serve row j: segment j, the one whose top lies at row j; a row below
// the last segment of the soil column takes the last segment.
int segment_of_row(const PileSegments& seg, int row);
// row_max_unit_friction(j, method_column) = seg_max_unit_friction of the row's segment.
void set_row_max_unit_friction(State& state, int row_count, int method_column);
// Unit friction at depth x (vertical, below the ground surface) from the segment pairs: 0 above
// the zero-friction length, linear within the segment that holds x; a depth on a segment
// boundary takes the bottom value of the segment above; a depth below the last segment holds
// the last segment's bottom value.
double unit_friction_at_depth(const PileSegments& seg, const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                              double x, double zero_friction_length);

}  // namespace varno
