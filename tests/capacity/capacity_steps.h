#pragma once
// The steps of a design method run on a test's state as the driver runs them, and the unit end
// bearing a tip test starts from.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "capacity/method_run.h"
#include "capacity/method_table.h"
#include "capacity/side_resistance.h"
#include "capacity/tip_capacity.h"
#include "capacity/unit_end_bearing.h"
#include "common/records.h"
#include "support/state_builder.h"

namespace varno::testing {

// A point of a design chart as published, its value held in single precision.
struct ChartPoint {
  double x;
  float y;
};

// The chart's look-up gives every published point exactly.
inline void expect_chart_points(double (*lookup)(double), const std::vector<ChartPoint>& points) {
  for (const auto& p : points) {
    EXPECT_DOUBLE_EQ(lookup(p.x), sp(p.y)) << "at " << p.x;
  }
}

// pi/4 as the tip and plug areas use it.
inline constexpr double K4 = PI_OVER_4_TIP;

// The unit end bearing of the method whose tip code the state holds.
inline void compute_end_bearing(State& s) {
  const MethodRow& row = method_row_of_tip_code(s.analysis.tip_method_code);
  compute_unit_end_bearing(method_inputs(s), row, s.results.of(row.method),
                           s.tip.point_unit_end_bearing);
}

// A method's side friction: its rule and the accumulation of its row.
inline MethodWarnings compute_side(State& s, int method) {
  return compute_side_friction(s, method_row(method));
}

// The common accumulation of the state's segment pairs in a variant, into a method's results.
inline void accumulate(State& s, const SideResistanceVariant& variant, int method) {
  accumulate_side_resistance(method_inputs(s), s.side.segment_friction, variant, s.side,
                             s.results.of(method));
}

// The results of the method whose tip code the state holds.
inline MethodResult& tip_results(State& s) {
  return s.results.of(method_row_of_tip_code(s.analysis.tip_method_code).method);
}

// Unit end bearing continuous over the column: q_at_nodes[i] is the value at the i-th segment
// boundary from the surface (node 0 the ground surface).
inline void set_unit_end_bearing(State& s, const std::vector<double>& q_at_nodes) {
  for (int i = 1; i <= s.seg.segment_count; ++i) {
    s.tip.point_unit_end_bearing.top(i) = q_at_nodes.at(static_cast<std::size_t>(i - 1));
    s.tip.point_unit_end_bearing.bottom(i) = q_at_nodes.at(static_cast<std::size_t>(i));
  }
}

// Unit end bearing point by point (2i - 1 the top, 2i the bottom of segment i), for a column
// with jumps at layer boundaries.
inline void set_point_unit_end_bearing(State& s, const std::vector<double>& points) {
  for (int p = 1; p <= static_cast<int>(points.size()); ++p) {
    s.tip.point_unit_end_bearing.point(p) = points.at(static_cast<std::size_t>(p - 1));
  }
}

// An English open steel pipe, vertical, no stick-up, no enhanced end section, embedded length L
// ft, increment 1 ft, n clay segments of 1 ft, compression, no tip averaging.
inline StateBuilder open_pipe_english(double od_in, double id_in, double embedded_ft, int n) {
  StateBuilder b;
  b.pipe(od_in, id_in).embedded(embedded_ft).increment(1.0).segments(n, 1.0);
  return b;
}

// A column of `n` segments of height h from the ground surface, all of one soil type, no user
// limits, no CPT profile; a 24-in (609.6-mm) pile embedded 40 ft (12.192 m), open-ended only
// where a test gives an inside diameter; tip code `code`.
inline std::unique_ptr<State> end_bearing_column(int code, double type, int n = 1, bool si = false,
                                                 double h = 1.0) {
  StateBuilder b;
  if (si) b.si();
  return b.pipe(si ? 609.6 : 24.0, 0.0)
      .embedded(si ? 12.192 : 40.0)
      .increment(h)
      .segments(n, h)
      .each_segment([type](PileSegments& seg, int i) { seg.seg_soil_type(i) = type; })
      .tip_code(code)
      .build();
}

// English or SI: the unit of each kind of value per its English unit, for values a test writes
// in English units (ft, ksf, kip).
struct UnitScale {
  double length;  // 1, or 0.3048 m per ft
  double stress;  // 1, or 47.880259 kPa per ksf
  double force;   // 1, or 4.4482216 kN per kip
};
inline UnitScale unit_scale(bool si) {
  return si ? UnitScale{M_PER_FT, KPA_PER_KSF, KN_PER_KIP} : UnitScale{1.0, 1.0, 1.0};
}

// A closed 12-in steel pipe with an 11-in bore and E = 29000000 psi (304.8 and 279.4 mm and the
// same modulus in kPa in SI), vertical, embedded `embedded_ft` ft (that length in metres in SI),
// 1-ft (0.3048-m) increments and n segments, p' growing by 0.06 ksf per ft (the same stress per
// the same depth in SI) from the ground surface; `soil(column, i, stress scale)` sets the soil of
// each segment.
inline StateBuilder closed_pipe_12in(bool si, double embedded_ft, int n,
                                     const std::function<void(PileSegments&, int, double)>& soil) {
  const UnitScale u = unit_scale(si);
  StateBuilder b;
  if (si) b.si();
  b.pipe(si ? 304.8 : 12.0, si ? 279.4 : 11.0)
      .closed_end()
      .embedded(embedded_ft * u.length)
      .increment(u.length)
      .segments(n, u.length)
      .stress_gradient(0.06 * u.stress / u.length)
      .each_segment([&](PileSegments& seg, int i) { soil(seg, i, u.stress); })
      // 1 psi = 0.144 ksf.
      .with([si](State& s) { s.pile.elastic_modulus = si ? 29e6 * 0.144 * KPA_PER_KSF : 29e6; });
  return b;
}

inline void set_stress(State& s, int i, double top, double bottom) {
  s.seg.seg_effective_stress.top(i) = top;
  s.seg.seg_effective_stress.bottom(i) = bottom;
}

inline double q_top(const State& s, int i) { return s.tip.point_unit_end_bearing.top(i); }
inline double q_bottom(const State& s, int i) { return s.tip.point_unit_end_bearing.bottom(i); }

}  // namespace varno::testing
