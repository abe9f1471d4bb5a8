#pragma once
// The one interpolation of the engine's design charts: linear between neighbouring
// breakpoints, held at the first and the last value outside them.

#include <span>

namespace varno {

struct ChartCurve {
  std::span<const double> x;  // ascending breakpoints
  std::span<const double> y;  // values at the breakpoints
};

// For x at or below the first breakpoint the first value; else with k the first breakpoint
// (from the second on) with x <= x(k): y(k) - (x(k) - x)(y(k) - y(k-1)) / (x(k) - x(k-1));
// above the last breakpoint the last value.
double interpolate_chart(const ChartCurve& curve, double x);

// Linear blend of two curves' values in a second argument: the value at s between the curves
// for s_a and s_b (a at s_a, b at s_b), formed as a + (s - s_a)(b - a) / (s_b - s_a). The
// curves may be given in either order: blend_curves(b, a, s_b, s_a, s) is exactly
// b + (s_b - s)(a - b) / (s_b - s_a), the same blend written from the other curve.
double blend_curves(double a, double b, double s_a, double s_b, double s);

// A value interpolated linearly between a and b, held within the two. The line cannot leave
// them, but its rounding can by units of the last place (at a point a hair past a, where the
// line's two terms nearly cancel), and a quantity that rises from 0 must not come out below 0.
double held_between(double value, double a, double b);

}  // namespace varno
