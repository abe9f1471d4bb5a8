/*
 * Stateless linear interpolation helpers; the chart lookup scans upward, so it relies on ascending
 * breakpoints.
 */
#include "common/chart.h"

#include <algorithm>

#include "common/errors.h"

namespace varno {

double interpolate_chart(const ChartCurve& curve, double x) {
  const auto& xs = curve.x;
  const auto& ys = curve.y;
  if (xs.empty() || xs.size() != ys.size()) throw InternalError("malformed design chart");
  if (x <= xs[0]) return ys[0];
  for (std::size_t k = 1; k < xs.size(); ++k) {
    // Earlier tests failed, so xs[k - 1] < x <= xs[k] and the divisor is positive even where
    // breakpoints repeat.
    if (x <= xs[k]) return ys[k] - (xs[k] - x) * (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]);
  }
  return ys.back();
}

double blend_curves(double a, double b, double s_a, double s_b, double s) {
  // Not clamped: s outside the pair extrapolates, and s_a must differ from s_b.
  return a + (s - s_a) * (b - a) / (s_b - s_a);
}

double held_between(double value, double a, double b) {
  // Ordered first because std::clamp needs low <= high, and a may exceed b.
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace varno
