/*
 * Answers the depth queries from which the t-z curves are built. The constructor copies the result
 * rows and the multiplier table into vectors, while the soil profile is read through a reference
 * at each query. A query first brings its depth to the profile unit, then searches the rows, the
 * layers or the pairs of points. The searches differ in which layer they give a depth on a
 * boundary, so one cannot stand in for another.
 */
#include "loadtransfer/tz_soil_lookups.h"

#include <algorithm>
#include <cmath>

#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr double MIN_LAYER_THICKNESS_FT = sp(0.11f);
constexpr double METRES_PER_FOOT = 0.3048;

}  // namespace

double min_tz_layer_thickness(bool english) {
  return english ? MIN_LAYER_THICKNESS_FT : MIN_LAYER_THICKNESS_FT * METRES_PER_FOOT;
}

int soil_type_code(double code) {
  // The negated range test also catches NaN, which fails both comparisons; casting NaN or a value
  // beyond the range of int would be undefined behaviour.
  if (!(code > -1000.0 && code < 1000.0)) return 0;
  return static_cast<int>(code);
}

TzSoilLookups::TzSoilLookups(const State& state, const CurveUnits& units)
    : soil_(state.soil), units_(units) {
  const int rows = state.grid.row_count;
  const double c = std::cos(state.pile.batter_angle);
  // A negative row count is raised to 0 first, since the cast to an unsigned size would turn it
  // into a huge one.
  row_vertical_depth_.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  row_unit_friction_.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  for (int j = 1; j <= rows; ++j) {
    // Row depths run along the pile: 50 ft at a cosine of 0.98 is stored as 49 ft vertical.
    row_vertical_depth_.push_back(state.grid.row_depth(j) * c);
    row_unit_friction_.push_back(state.hand_over.row_unit_friction_clipped(j));
  }
  const LoadTransferOptions& lt = state.load_transfer;
  // An option without rows means no multipliers: there is no row to hold the value at.
  if (lt.tz_multiplier_option > 0 && lt.tz_multiplier_count >= 1) {
    // The three vectors grow together, so one index means one table row. Left empty, they are the
    // sign of no multipliers that has_multipliers and multipliers test.
    for (int i = 1; i <= lt.tz_multiplier_count; ++i) {
      multiplier_depth_.push_back(lt.tz_multiplier_depth(i));
      load_multiplier_.push_back(lt.tz_load_multiplier(i));
      movement_multiplier_.push_back(lt.tz_movement_multiplier(i));
    }
  }
}

double TzSoilLookups::profile_depth(double depth) const {
  return depth / units_.length_per_profile_length;
}

double TzSoilLookups::unit_side_resistance(double depth) const {
  if (row_vertical_depth_.empty()) return 0.0;
  const double d = profile_depth(depth);
  const auto& x = row_vertical_depth_;
  const auto& f = row_unit_friction_;
  double value = 0.0;
  // Handling both ends here guarantees that the search below lands inside the vector, with a row
  // on either side of the depth.
  if (d <= x.front()) {
    value = f.front();
  } else if (d >= x.back()) {
    value = f.back();
  } else {
    // The first row deeper than the depth, found by bisection: the rows ascend.
    const std::size_t j =
        static_cast<std::size_t>(std::upper_bound(x.begin(), x.end(), d) - x.begin());
    // upper_bound gives x[j - 1] <= d < x[j], so the spacing is never zero, even where rows share
    // a depth.
    value = blend_curves(f[j - 1], f[j], x[j - 1], x[j], d);
  }
  return unit_load_transfer(units_, value);
}

double TzSoilLookups::layer_value(int column, double d) const {
  const int n = soil_.point_count;
  if (n < 1) return 0.0;
  if (d <= 0.0) return soil_.soil(1, column);
  if (d >= soil_.point_depth(n)) return soil_.soil(n, column);
  for (int i = 1; i <= n / 2; ++i) {
    const int top = 2 * i - 1;
    const int bottom = 2 * i;
    // The strict comparison moves a boundary depth on: with layers 0-10 and 10-30, depth 10 fails
    // at point 2 and takes the value of point 3.
    if (soil_.point_depth(bottom) > d) {
      const double thickness = soil_.point_depth(bottom) - soil_.point_depth(top);
      const double a = soil_.soil(top, column);
      // A layer that snapping to the increment left without thickness has its top value.
      if (!(thickness > 0.0)) return a;
      const double b = soil_.soil(bottom, column);
      return blend_curves(a, b, soil_.point_depth(top), soil_.point_depth(bottom), d);
    }
  }
  return 0.0;  // an odd point count, below the last full layer
}

double TzSoilLookups::peak_movement(double depth) const {
  return layer_value(soil_col::PEAK_MOVEMENT, profile_depth(depth));
}

double TzSoilLookups::residual_ratio(double depth) const {
  return layer_value(soil_col::RESIDUAL_RATIO, profile_depth(depth));
}

int TzSoilLookups::soil_type(double depth) const {
  const int n = soil_.point_count;
  if (n < 1) return 0;
  const double d = profile_depth(depth);
  if (d <= 0.0) return soil_type_code(soil_.soil(1, soil_col::SOIL_TYPE));
  if (d >= soil_.point_depth(n)) return soil_type_code(soil_.soil(n, soil_col::SOIL_TYPE));
  for (int i = 1; i <= n / 2; ++i) {
    // Here >= keeps a boundary depth in the upper layer: with layers 0-10 and 10-30, depth 10
    // reads point 2.
    if (soil_.point_depth(2 * i) >= d) {
      return soil_type_code(soil_.soil(2 * i, soil_col::SOIL_TYPE));
    }
  }
  return 0;
}

double TzSoilLookups::friction_angle(double depth) const {
  const double d = profile_depth(depth);
  const double thinnest = min_tz_layer_thickness(units_.english);
  for (int p = 1; p < soil_.point_count; ++p) {
    const double top = soil_.point_depth(p);
    const double bottom = soil_.point_depth(p + 1);
    if (bottom - top >= thinnest && bottom >= d) {
      const double a = soil_.soil(p, soil_col::FRICTION_ANGLE);
      const double b = soil_.soil(p + 1, soil_col::FRICTION_ANGLE);
      return blend_curves(a, b, top, bottom, d);
    }
  }
  // Below every layer thick enough, or a profile of thinner layers only.
  return layer_value(soil_col::FRICTION_ANGLE, d);
}

TzMultipliers TzSoilLookups::multipliers(double depth) const {
  // The empty braces give the defaults of 1 and keep an empty table out of the interpolation.
  if (multiplier_depth_.empty()) return {};
  const double d = profile_depth(depth);
  return {interpolate_chart({multiplier_depth_, load_multiplier_}, d),
          interpolate_chart({multiplier_depth_, movement_multiplier_}, d)};
}

}  // namespace varno
