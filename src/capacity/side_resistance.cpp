#include "capacity/side_resistance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// The column's segment heights as it stores them, from the ground surface down.
SegmentDepths segment_heights(const PileSegments& column) {
  std::vector<double> heights;
  heights.reserve(static_cast<std::size_t>(std::max(column.segment_count, 0)));
  for (int i = 1; i <= column.segment_count; ++i) heights.push_back(column.seg_height(i));
  return SegmentDepths(heights);
}

// Pile perimeter for the increment that ends at row depth x.
double increment_perimeter(const MethodInputs& in, const SideResistanceVariant& variant, double x) {
  const PileProperties& pile = in.pile;
  const double d = pile.outside_diameter / in.units.diameter_per_length;
  if (variant.perimeter == SidePerimeter::TAPER_REDUCED && pile.taper_angle > 0.0) {
    // Diameter of the tapered pile at the lower row of the increment.
    const double taper = std::tan(pile.taper_angle * TAPER_RADIANS_PER_DEGREE);
    return PI_PERIMETER * (d - 2.0 * taper * (pile.stickup_length + x));
  }
  return PI_PERIMETER * d;
}

}  // namespace

double row_vertical_depth(const PileProperties& pile, int row) {
  return static_cast<double>(row - 1) * pile.vertical_increment;
}

int segment_of_row(const PileSegments& column, int row) {
  return std::min(row, std::max(column.segment_count, 1));
}

void set_row_max_unit_friction(const MethodInputs& in, SegmentValues max_unit_friction,
                               SideFrictionWork& work) {
  const auto& fmax = in.column.*max_unit_friction;
  for (int j = 1; j <= in.row_count; ++j) {
    work.row_max_unit_friction(j) = fmax(segment_of_row(in.column, j));
  }
}

UnitFrictionAtDepths::UnitFrictionAtDepths(const PileSegments& column,
                                           const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                                           double zero_friction_length)
    : pairs_(pairs),
      zero_friction_length_(zero_friction_length),
      depths_(segment_heights(column)),
      cursor_(depths_) {}

double UnitFrictionAtDepths::operator()(double x) {
  if (x - zero_friction_length_ <= -TOL_1E_6) return 0.0;
  const int n = depths_.segment_count();
  if (n < 1) return 0.0;  // no soil column: no friction
  const int k = cursor_.first_holding(x);
  if (k == 1) return value_within_segment(pairs_.top(1), pairs_.bottom(1), depths_.height(1), x);
  if (k <= n) {
    const double h = depths_.height(k);
    return value_within_segment(pairs_.top(k), pairs_.bottom(k), h, x - depths_.bottom(k) + h);
  }
  // Below the deepest segment of the soil column: its bottom value holds.
  return pairs_.bottom(n);
}

double unit_friction_at_depth(const PileSegments& column,
                              const PointPairs<MAX_COLUMN_SEGMENTS>& pairs, double x,
                              double zero_friction_length) {
  return UnitFrictionAtDepths(column, pairs, zero_friction_length)(x);
}

void accumulate_side_resistance(const MethodInputs& in,
                                const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                                const SideResistanceVariant& variant, SideFrictionWork& work,
                                MethodResult& own) {
  const PileProperties& pile = in.pile;
  const RunOptions& run = in.run;
  const PileSegments& column = in.column;
  auto& f = work.row_unit_friction;
  auto& increment = work.row_side_increment;
  auto& cumulative = work.row_cumulative_side;
  auto& factored = work.row_factored_cumulative_side;
  auto& clipped = work.row_unit_friction_clipped;
  const int m = in.row_count;

  // Unit friction at the rows, at their vertical depths.
  UnitFrictionAtDepths friction_at(column, pairs, pile.zero_friction_length);
  for (int j = 1; j <= m; ++j) f(j) = friction_at(row_vertical_depth(pile, j));

  // Maximum unit friction at the rows.
  const bool limited = variant.rule != IncrementRule::NO_MAXIMUM;
  if (limited) set_row_max_unit_friction(in, variant.max_unit_friction, work);
  auto fmax = [&](int j) { return work.row_max_unit_friction(j); };

  // Tension factor.
  if (variant.tension_factor && run.loading_type == loading::TENSION) {
    for (int j = 1; j <= m; ++j) f(j) *= run.tension_reduction_factor;
  }

  // Row 1 at the ground surface: nothing accumulated yet.
  switch (variant.rule) {
    case IncrementRule::LIMIT_BY_MAXIMUM_INCREMENT:
      clipped(1) = std::min(f(1), fmax(1));
      break;
    case IncrementRule::CLIP_IN_PLACE:
      break;  // the first row is never clipped
    case IncrementRule::NO_MAXIMUM:
      clipped(1) = f(1);
      break;
  }
  if (limited) work.row_max_increment(1) = 0.0;
  increment(1) = 0.0;
  cumulative(1) = 0.0;
  factored(1) = 0.0;
  own.method_cumulative_side(1) = 0.0;

  // Clipping, increments and cumulative sums along the pile.
  for (int j = 2; j <= m; ++j) {
    // The increments use the length along the pile, not the vertical increment.
    const double c =
        pile.length_increment * 0.5 * increment_perimeter(in, variant, row_vertical_depth(pile, j));
    double dq = 0.0;
    switch (variant.rule) {
      case IncrementRule::LIMIT_BY_MAXIMUM_INCREMENT: {
        clipped(j) = std::min(f(j), fmax(j));
        const double i_raw = (f(j - 1) + f(j)) * c;
        const double i_max = (fmax(j - 1) + fmax(j)) * c;
        work.row_max_increment(j) = i_max;
        dq = (i_raw - i_max <= TOL_1E_6) ? i_raw : i_max;
        break;
      }
      case IncrementRule::CLIP_IN_PLACE: {
        const double i_raw = (f(j - 1) + f(j)) * c;  // row above already clipped
        f(j) = std::min(f(j), fmax(j));
        const double i_max = (fmax(j - 1) + fmax(j)) * c;
        work.row_max_increment(j) = i_max;
        dq = (i_raw - i_max > TOL_1E_6) ? i_max : i_raw;
        break;
      }
      case IncrementRule::NO_MAXIMUM:
        clipped(j) = f(j);
        dq = (f(j - 1) + f(j)) * c;
        break;
    }
    increment(j) = dq;
    cumulative(j) = cumulative(j - 1) + dq;
    factored(j) = factored(j - 1) + dq * column.seg_lrfd_friction_factor(segment_of_row(column, j));
  }

  // The method column follows the LRFD option (factored with 1, unfactored otherwise); the
  // working cumulative rows end as the factored values whatever the option.
  const bool reduced = run.lrfd_option == lrfd_option::REDUCED;
  for (int j = 2; j <= m; ++j) {
    own.method_cumulative_side(j) = reduced ? factored(j) : cumulative(j);
    cumulative(j) = factored(j);
  }

  // The unit friction the method prints and hands over: clipped apart (rules A and C) or in
  // place (rule B).
  const auto& printed = variant.rule == IncrementRule::CLIP_IN_PLACE ? f : clipped;
  for (int j = 1; j <= m; ++j) own.method_unit_friction(j) = printed(j);
}

}  // namespace varno
