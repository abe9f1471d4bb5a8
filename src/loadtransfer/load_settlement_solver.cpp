#include "loadtransfer/load_settlement_solver.h"

#include <algorithm>
#include <cmath>

#include "common/constants.h"
#include "common/errors.h"
#include "loadtransfer/stiffness_sections.h"
#include "loadtransfer/tip_curve.h"
#include "loadtransfer/tz_curves.h"
#include "soil/penetration_grid.h"

namespace varno {

namespace {

bool finite(double v) { return std::isfinite(v); }

// The perimeter of a segment is 3.1416 D, the value the noncircular section's diameter uses.
constexpr double PI_PERIMETER_LOAD_TRANSFER = PI_SECTION;

}  // namespace

LoadSettlementSolver::LoadSettlementSolver(const TzCurveSet& node_curves,
                                           const StiffnessTable& stiffness,
                                           const TipCurve& tip_curve,
                                           const LoadSettlementSolverInputs& inputs)
    : curves_(node_curves), tip_curve_(tip_curve), in_(inputs) {
  const int m = in_.segment_count;
  if (m < 1) throw InternalError("load-settlement solution without segments");
  const double lt = in_.total_pile_length;
  const double c = in_.cos_batter;
  segment_length_ = lt / m;
  const double dz = c * lt / m;
  const double taper =
      in_.taper_angle > 0.0 ? std::tan(TAPER_RADIANS_PER_DEGREE * in_.taper_angle) : 0.0;

  // Node curve depths ascend from the ground surface to the tip.
  std::vector<double> depths;
  depths.reserve(static_cast<std::size_t>(curves_.curve_count()));
  for (int k = 1; k <= curves_.curve_count(); ++k) depths.push_back(curves_.curve(k).curve_depth);

  segments_.resize(static_cast<std::size_t>(m));
  for (int s = 1; s <= m; ++s) {
    Segment& seg = segments_[static_cast<std::size_t>(s - 1)];
    seg.distance_from_head = lt - (s - 0.5) * segment_length_;
    seg.depth = c * lt - (s - 0.5) * dz;
    seg.diameter = in_.taper_angle > 0.0 ? in_.outside_diameter - 2.0 * seg.depth * taper
                                         : in_.outside_diameter;
    seg.stiffness = stiffness_at(stiffness, seg.distance_from_head);
    seg.frictionless = depths.empty() || seg.distance_from_head < in_.zero_friction_length;
    if (depths.empty()) continue;

    // The first curve at or below the segment's middle: that curve alone when it lies at the
    // middle or when the segment lies above the first curve (in the stick-up); the last curve
    // below the deepest one; else linear in depth between it and the curve above.
    const auto it = std::lower_bound(depths.begin(), depths.end(), seg.depth);
    const int k = static_cast<int>(it - depths.begin()) + 1;
    if (it == depths.end()) {
      seg.lower_curve = seg.upper_curve = curves_.curve_count();
    } else if (*it == seg.depth || k == 1) {
      seg.lower_curve = seg.upper_curve = k;
    } else {
      seg.lower_curve = k - 1;
      seg.upper_curve = k;
      seg.depth_above_lower = seg.depth - depths[static_cast<std::size_t>(k - 2)];
      seg.curve_spacing = *it - depths[static_cast<std::size_t>(k - 2)];
    }
    // The range of t over both curves bounds the movement of the segment's middle.
    const auto& lower = curves_.curve(seg.lower_curve).curve_load_transfer;
    const auto& upper = curves_.curve(seg.upper_curve).curve_load_transfer;
    seg.least_load_transfer = std::min(*std::min_element(lower.begin(), lower.end()),
                                       *std::min_element(upper.begin(), upper.end()));
    seg.greatest_load_transfer = std::max(*std::max_element(lower.begin(), lower.end()),
                                          *std::max_element(upper.begin(), upper.end()));
  }
  printed_segments_ = printed_rows(m, in_.printing_increment);
}

double LoadSettlementSolver::load_transfer(const Segment& seg, double w) const {
  if (seg.frictionless) return 0.0;
  const double lower = tz_curve_value(curves_.curve(seg.lower_curve), w);
  if (seg.lower_curve == seg.upper_curve) return lower;
  const double upper = tz_curve_value(curves_.curve(seg.upper_curve), w);
  return lower + seg.depth_above_lower * (upper - lower) / seg.curve_spacing;
}

LoadSettlementSolver::Step LoadSettlementSolver::evaluate(const Segment& seg, double qb, double wb,
                                                          double w) const {
  const double dl = segment_length_;
  const double ae = seg.stiffness;
  const double dq = seg.diameter * (PI_PERIMETER_LOAD_TRANSFER * dl) * load_transfer(seg, w);
  Step step;
  step.qm = qb + 0.5 * dq;
  step.qt = qb + dq;
  step.wt = wb + dl * step.qm / ae;
  step.wm = wb + (0.5 * (qb + step.qt) + qb) * 0.25 * dl / ae;
  return step;
}

LoadSettlementSolver::SegmentOutcome LoadSettlementSolver::solve_segment(const Segment& seg,
                                                                         double qb, double wb,
                                                                         Step& step) const {
  double w = wb;
  for (int pass = 1; pass <= MAX_SEGMENT_PASSES; ++pass) {
    step = evaluate(seg, qb, wb, w);
    // Written so that a NaN never counts as converged.
    if (std::abs(step.wm - w) <= in_.movement_tolerance) return SegmentOutcome::PLAIN;
    w = step.wm;
  }
  // A softening curve beyond its peak can make the plain iteration cycle for ever.
  return bisect_segment(seg, qb, wb, step) ? SegmentOutcome::BISECTED : SegmentOutcome::FAILED;
}

// The fixed point w = wm(w) of the segment's middle. wm(w) = wb + (2 Qb + dQ(w) / 2) dl / 4AE
// with dQ between the least and the greatest load transfer of the segment's curves, so the
// fixed point lies between those bounds (and wb); g(w) = wm(w) - w changes sign across them
// and is continuous because the curves are.
bool LoadSettlementSolver::bisect_segment(const Segment& seg, double qb, double wb,
                                          Step& step) const {
  const double dl = segment_length_;
  const double k = 0.25 * dl / seg.stiffness;
  const double base = wb + 2.0 * qb * k;
  const double spread = 0.5 * seg.diameter * (PI_PERIMETER_LOAD_TRANSFER * dl) * k;
  const double e1 = base + spread * seg.least_load_transfer;
  const double e2 = base + spread * seg.greatest_load_transfer;
  // Widened by the tolerance so that rounding at a bound cannot hide the change of sign.
  double lo = std::min({wb, e1, e2}) - in_.movement_tolerance;
  double hi = std::max({wb, e1, e2}) + in_.movement_tolerance;
  if (!finite(lo) || !finite(hi)) return false;
  auto g = [&](double w) { return evaluate(seg, qb, wb, w).wm - w; };
  double g_lo = g(lo);
  const double g_hi = g(hi);
  if (!finite(g_lo) || !finite(g_hi)) return false;
  if (g_lo < 0.0 || g_hi > 0.0) return false;
  for (int i = 0; i < MAX_BISECTION_STEPS && hi - lo > in_.movement_tolerance; ++i) {
    const double mid = lo + 0.5 * (hi - lo);
    const double g_mid = g(mid);
    if (!finite(g_mid)) return false;
    if (g_mid > 0.0) {
      lo = mid;
      g_lo = g_mid;
    } else {
      hi = mid;
    }
  }
  if (!(hi - lo <= in_.movement_tolerance)) return false;
  const double w = lo + 0.5 * (hi - lo);
  step = evaluate(seg, qb, wb, w);
  step.wm = w;  // within half the tolerance of the fixed point
  return finite(step.qt) && finite(step.wt) && finite(step.qm);
}

LoadSettlementPoint LoadSettlementSolver::solve(double tip_movement) const {
  LoadSettlementPoint point;
  point.assumed_tip_movement = tip_movement;
  point.tip_load = lookup_tip_load(tip_curve_, tip_movement);
  double qb = point.tip_load;
  double wb = tip_movement;
  auto printed = printed_segments_.begin();
  for (int s = 1; s <= in_.segment_count; ++s) {
    const Segment& seg = segments_[static_cast<std::size_t>(s - 1)];
    Step step;
    const SegmentOutcome outcome = solve_segment(seg, qb, wb, step);
    if (outcome == SegmentOutcome::FAILED) {
      point.status = SolutionStatus::NOT_CONVERGED;
      return point;
    }
    if (outcome == SegmentOutcome::BISECTED) ++point.bisected_segment_count;
    if (printed != printed_segments_.end() && *printed == s) {
      point.distribution.push_back({s, seg.distance_from_head, step.qm, step.wm});
      ++printed;
    }
    qb = step.qt;
    wb = step.wt;
  }
  point.top_load = qb;
  point.top_movement = wb;
  point.status = point.bisected_segment_count > 0 ? SolutionStatus::CONVERGED_BY_BISECTION
                                                  : SolutionStatus::CONVERGED;
  return point;
}

LoadSettlementResults LoadSettlementSolver::solve_all(std::span<const double> tip_movements) const {
  LoadSettlementResults results;
  results.load_point_count = static_cast<int>(tip_movements.size());
  results.movement_tolerance = in_.movement_tolerance;
  results.total_pile_length = in_.total_pile_length;
  results.points.reserve(tip_movements.size());
  for (const double w0 : tip_movements) results.points.push_back(solve(w0));
  return results;
}

}  // namespace varno
