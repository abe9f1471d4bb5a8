#include "capacity/side_resistance.h"

#include <algorithm>
#include <cmath>

#include "common/codes.h"
#include "common/constants.h"
#include "soil/penetration_grid.h"

namespace varno {

namespace {

bool is_si(const RunOptions& run) { return run.unit_system > unit_system::ENGLISH; }

// Pile perimeter for the increment that ends at row depth x.
double increment_perimeter(const State& state, const SideResistanceVariant& variant, double x) {
  const PileProperties& pile = state.pile;
  const double d = pile.outside_diameter / (is_si(state.run) ? MM_PER_METRE : INCHES_PER_FOOT);
  if (variant.perimeter == SidePerimeter::TAPER_REDUCED && pile.taper_angle > 0.0) {
    // Diameter of the tapered pile at the lower row of the increment.
    const double taper = std::tan(pile.taper_angle * TAPER_RADIANS_PER_DEGREE);
    return PI_PERIMETER * (d - 2.0 * taper * (pile.stickup_length + x));
  }
  return PI_PERIMETER * d;
}

}  // namespace

void set_side_row_depths(State& state, int row_count) {
  for (int j = 1; j <= row_count; ++j) {
    state.grid.row_depth(j) = static_cast<double>(j - 1) * state.pile.vertical_increment;
  }
}

int segment_of_row(const PileSegments& seg, int row) {
  return std::min(row, std::max(seg.segment_count, 1));
}

void set_row_max_unit_friction(State& state, int row_count, int method_column) {
  for (int j = 1; j <= row_count; ++j) {
    state.side.row_max_unit_friction(j, method_column) =
        state.seg.seg_max_unit_friction(segment_of_row(state.seg, j));
  }
}

double unit_friction_at_depth(const PileSegments& seg, const PointPairs<MAX_COLUMN_SEGMENTS>& pairs,
                              double x, double zero_friction_length) {
  if (x - zero_friction_length <= -TOL_1E_6) return 0.0;
  const int n = seg.segment_count;
  if (n < 1) return 0.0;  // no soil column: no friction
  const double h1 = seg.seg_height(1);
  if (x - h1 <= TOL_1E_6) return pairs.top(1) + (pairs.bottom(1) - pairs.top(1)) / h1 * x;
  double depth = h1;  // bottom of segment k
  for (int k = 2; k <= n; ++k) {
    const double h = seg.seg_height(k);
    depth += h;
    if (x - depth <= TOL_1E_6) {
      return pairs.top(k) + (pairs.bottom(k) - pairs.top(k)) / h * (x - depth + h);
    }
  }
  // Below the deepest segment of the soil column: its bottom value holds.
  return pairs.bottom(n);
}

void accumulate_side_resistance(State& state, const PointPairs<MAX_COLUMN_SEGMENTS>& segment_pairs,
                                const SideResistanceVariant& variant, int method_column) {
  const PileProperties& pile = state.pile;
  const RunOptions& run = state.run;
  const PileSegments& seg = state.seg;
  SideFrictionWork& side = state.side;
  MethodResults& results = state.results;

  const bool fhwa_rows = variant.rows == SideRows::FHWA;
  Array1<double, MAX_ROWS>& f = fhwa_rows ? results.fhwa_unit_friction : side.row_unit_friction;
  Array1<double, MAX_ROWS>& increment =
      fhwa_rows ? results.fhwa_side_increment : side.row_side_increment;
  Array1<double, MAX_ROWS>& cumulative =
      fhwa_rows ? results.fhwa_cumulative_side : side.row_cumulative_side;
  Array1<double, MAX_ROWS>& factored = side.row_factored_cumulative_side;
  Array1<double, MAX_ROWS>& clipped = side.row_unit_friction_clipped;

  // Rows and their depths.
  const int m = compute_row_count(pile);
  set_side_row_depths(state, m);

  // Unit friction at the rows.
  for (int j = 1; j <= m; ++j) {
    f(j) = unit_friction_at_depth(seg, segment_pairs, state.grid.row_depth(j),
                                  pile.zero_friction_length);
  }

  // Maximum unit friction at the rows.
  const bool limited = variant.rule != IncrementRule::NO_MAXIMUM;
  if (limited) set_row_max_unit_friction(state, m, method_column);
  auto fmax = [&](int j) { return side.row_max_unit_friction(j, method_column); };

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
  if (limited) side.row_max_increment(1, method_column) = 0.0;
  increment(1) = 0.0;
  cumulative(1) = 0.0;
  factored(1) = 0.0;
  results.method_cumulative_side(1, method_column) = 0.0;

  // Clipping, increments and cumulative sums along the pile.
  for (int j = 2; j <= m; ++j) {
    // The increments use the length along the pile, not the vertical increment.
    const double c =
        pile.length_increment * 0.5 * increment_perimeter(state, variant, state.grid.row_depth(j));
    double dq = 0.0;
    switch (variant.rule) {
      case IncrementRule::LIMIT_BY_MAXIMUM_INCREMENT: {
        clipped(j) = std::min(f(j), fmax(j));
        const double i_raw = (f(j - 1) + f(j)) * c;
        const double i_max = (fmax(j - 1) + fmax(j)) * c;
        side.row_max_increment(j, method_column) = i_max;
        dq = (i_raw - i_max <= TOL_1E_6) ? i_raw : i_max;
        break;
      }
      case IncrementRule::CLIP_IN_PLACE: {
        const double i_raw = (f(j - 1) + f(j)) * c;  // row above already clipped
        f(j) = std::min(f(j), fmax(j));
        const double i_max = (fmax(j - 1) + fmax(j)) * c;
        side.row_max_increment(j, method_column) = i_max;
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
    factored(j) = factored(j - 1) + dq * seg.seg_lrfd_friction_factor(segment_of_row(seg, j));
  }

  // The method column follows the LRFD option (factored with 1, unfactored otherwise); the
  // working cumulative rows end as the factored values whatever the option.
  const bool reduced = run.lrfd_option == lrfd_option::REDUCED;
  for (int j = 2; j <= m; ++j) {
    results.method_cumulative_side(j, method_column) = reduced ? factored(j) : cumulative(j);
    cumulative(j) = factored(j);
  }
}

}  // namespace varno
