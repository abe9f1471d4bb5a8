#include "loadtransfer/load_settlement_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "loadtransfer/tip_curve.h"
#include "loadtransfer/tz_curves.h"

namespace varno {
namespace {

constexpr double kPi = 3.1416;  // the perimeter of the load-transfer stage
// 3.1416 is held in single precision (3.14159989): hand values agree to 1e-7 of the value.
constexpr double kRelative = 1e-7;
const TzCurveForm kApi{false, true, 12.0};

// Two node curves, at the head and at the tip (Lt), of the same API curve.
TzCurveSet uniform_curves(double f, double zp, double lt, int type = 1, double r = 0.0) {
  TzCurveSet set;
  set.resize(2);
  for (int k = 1; k <= 2; ++k) {
    TzCurve& c = set.curve(k);
    c.curve_number = k;
    c.curve_point_count = 10;
    c.curve_depth = k == 1 ? 0.0 : lt;
    c.curve_soil_type = type;
    c.curve_max_unit_friction = f;
    build_tz_curve(c, zp, r, kApi);
  }
  return set;
}

StiffnessTable constant_stiffness(double ae, double lt) {
  StiffnessTable t;
  t.stiffness_section_count = 2;
  t.section_position = {0.0, lt};
  t.section_stiffness = {ae, ae};
  return t;
}

// D = 12 in, Qp = 100000 lb: the full tip from 0.1 D = 1.2 in.
TipCurve api_tip(double qp = 100000.0) {
  TipCurveInputs in;
  in.tip_capacity = qp;
  in.outside_diameter = 12.0;
  return build_tip_curve(in);
}

// A pile of length lt with the uniform non-softening curve f = 5 psi, zp = 0.01 in, AE = 1e8 lb
// and the tip curve of 100000 lb.
struct UniformPile {
  explicit UniformPile(double lt, double qp = 100000.0)
      : curves(uniform_curves(5.0, 0.01, lt)), ae(constant_stiffness(1e8, lt)), tip(api_tip(qp)) {}
  LoadSettlementPoint solve(const LoadSettlementSolverInputs& in, double w0) const {
    return LoadSettlementSolver(curves, ae, tip, in).solve(w0);
  }
  TzCurveSet curves;
  StiffnessTable ae;
  TipCurve tip;
};

LoadSettlementSolverInputs inputs(int m, double lt) {
  LoadSettlementSolverInputs in;
  in.segment_count = m;
  in.total_pile_length = lt;
  in.outside_diameter = 12.0;
  in.movement_tolerance = 1e-4;
  return in;
}

// No side friction: the head carries the tip load Q and moves w0 + Q L / AE.
// AE = 1e8 lb, L = 600 in: w0 = 0.003 in gives Q = 6250 x 0.003 / 0.006 = 3125 lb and
// 0.003 + 3125 x 600 / 1e8 = 0.02175 in; w0 = 2 in the full 100000 lb and 2.6 in.
TEST(LoadSettlementSolver, WithoutSideFrictionTheHeadCarriesTheTipLoad) {
  const TzCurveSet curves = uniform_curves(0.0, 0.1, 600.0);
  const StiffnessTable ae = constant_stiffness(1e8, 600.0);
  const TipCurve tip = api_tip();
  const LoadSettlementSolver solver(curves, ae, tip, inputs(10, 600.0));
  const struct {
    double w0;
    double tip_load;
    double head_movement;
  } cases[] = {{0.0, 0.0, 0.0}, {0.003, 3125.0, 0.02175}, {2.0, 100000.0, 2.6}};
  for (const auto& c : cases) {
    const LoadSettlementPoint p = solver.solve(c.w0);
    EXPECT_EQ(p.status, SolutionStatus::CONVERGED);
    EXPECT_NEAR(p.tip_load, c.tip_load, 1e-3) << c.w0;
    EXPECT_DOUBLE_EQ(p.top_load, p.tip_load) << c.w0;
    EXPECT_NEAR(p.top_movement, c.w0 + p.tip_load * 600.0 / 1e8, 1e-12) << c.w0;
    EXPECT_NEAR(p.top_movement, c.head_movement, 1e-8) << c.w0;
  }
}

// A non-softening uniform curve fully mobilised (every movement beyond 20 zp = 0.2 in):
//   Q_top = Qp + pi D f L = 100000 + 3.1416 x 12 x 5 x 600 = 213097.6 lb,
//   w_top = w0 + (Qp L + pi D f L^2 / 2) / AE
//         = 2 + (6e7 + 0.5 x 3.1416 x 12 x 5 x 600^2) / 1e8 = 2 + 0.9392928 = 2.9392928 in,
// whatever the number of segments (the middle load is exact for a linear load).
TEST(LoadSettlementSolver, AFullyMobilisedUniformCurveGivesTheClosedForm) {
  const UniformPile pile(600.0);
  for (int m : {1, 7, 10}) {
    const LoadSettlementPoint p = pile.solve(inputs(m, 600.0), 2.0);
    EXPECT_EQ(p.status, SolutionStatus::CONVERGED) << m;
    EXPECT_NEAR(p.top_load, 213097.6, kRelative * 213097.6) << m;
    EXPECT_NEAR(p.top_movement, 2.9392928, kRelative * 2.9392928) << m;
  }
  // Without a tip the head carries the side load transfer alone: 3.1416 x 12 x 5 x 600 =
  // 113097.6 lb, and moves 2 + 0.3392928 in.
  const LoadSettlementPoint p = UniformPile(600.0, 0.0).solve(inputs(10, 600.0), 2.0);
  EXPECT_NEAR(p.top_load, 113097.6, kRelative * 113097.6);
  EXPECT_NEAR(p.top_movement, 2.3392928, kRelative * 2.3392928);
}

// Ten segments of 60 in; no transfer where the segment middle is less than 120 in from the
// head (segments 9 and 10, middles at 90 and 30 in): 100000 + 8 x 3.1416 x 12 x 5 x 60 =
// 190478.08 lb, and the two top segments carry the load of node 8 at their middles.
TEST(LoadSettlementSolver, NoTransferWithinTheZeroFrictionLength) {
  LoadSettlementSolverInputs in = inputs(10, 600.0);
  in.zero_friction_length = 120.0;
  const LoadSettlementPoint p = UniformPile(600.0).solve(in, 2.0);
  EXPECT_NEAR(p.top_load, 190478.08, kRelative * 190478.08);
  ASSERT_EQ(p.distribution.size(), 10u);
  EXPECT_DOUBLE_EQ(p.distribution[8].load, p.top_load);
  EXPECT_DOUBLE_EQ(p.distribution[9].load, p.top_load);
  EXPECT_LT(p.distribution[7].load, p.top_load);
  EXPECT_DOUBLE_EQ(p.distribution[9].distance_from_head, 30.0);
}

// OD 14 in tapering at 1 degree, 320 in long in two segments of 160 in: the lower segment's
// middle lies 240 in below the head, D = 14 - 2 x 240 x tan(0.01745) = 14 - 480 x 0.01745177
// = 5.623150 in. Its load transfer dQ = 2 (Qm - Qp) = D x 3.1416 x 160 x 5.
TEST(LoadSettlementSolver, ATaperedPileNarrowsWithDepth) {
  LoadSettlementSolverInputs in = inputs(2, 320.0);
  in.outside_diameter = 14.0;
  in.taper_angle = 1.0;
  const LoadSettlementPoint p = UniformPile(320.0).solve(in, 2.0);
  ASSERT_EQ(p.distribution.size(), 2u);
  const double dq = 2.0 * (p.distribution[0].load - 100000.0);
  EXPECT_NEAR(dq / (kPi * 160.0 * 5.0), 5.623150, 1e-6);
}

// With a printing increment of 3 and ten segments the distribution holds segments 1, 4, 7
// and 10, from the tip upward.
TEST(LoadSettlementSolver, TheDistributionHoldsThePrintedSegments) {
  LoadSettlementSolverInputs in = inputs(10, 600.0);
  in.printing_increment = 3;
  const LoadSettlementPoint p = UniformPile(600.0).solve(in, 0.5);
  std::vector<int> segments;
  for (const auto& r : p.distribution) segments.push_back(r.segment);
  EXPECT_EQ(segments, (std::vector<int>{1, 4, 7, 10}));
  EXPECT_DOUBLE_EQ(p.distribution.front().distance_from_head, 570.0);
}

// A clay curve (f = 10 psi, zp = 0.1 in, residual 0.3 f from 0.2 in) over a very soft
// bottom segment (AE = 13572 lb, 12 in long, D = 12 in) cycles under the plain iteration:
//   wm(w) = a + S t(w) with k = 0.25 x 12 / 13572 = 2.210434e-4 in/lb and
//   S = 0.5 x 3.1416 x 12 x 12 x k = 0.0500000 in/psi, so S f = 0.5 in = 5 zp; between zp and
//   2 zp t falls 70 psi per inch and wm(w) falls 3.5 times faster than w rises.
// At w0 = 0.0001 in (Q0 = 625 x 0.0001 / 0.006 = 10.41667 lb) a = 0.0001 + 2 x 10.41667 x k
// = 0.0047051 in, and the fixed point on the falling branch, w = a + S (f + 70 (zp - w)),
// is w = (a + 1.7 S f) / (1 + 3.5) = 0.854705 / 4.5 = 0.189934 in. The bisection finds it;
// the head values are finite.
TEST(LoadSettlementSolver, ACyclingSegmentIsSolvedByBisection) {
  TzCurveSet curves = uniform_curves(10.0, 0.1, 60.0, 2, 0.3);
  StiffnessTable soft_tip;
  soft_tip.stiffness_section_count = 4;
  soft_tip.section_position = {0.0, 47.9, 48.0, 60.0};
  soft_tip.section_stiffness = {1e9, 1e9, 13572.0, 13572.0};
  const TipCurve tip = api_tip(10000.0);
  const LoadSettlementSolver solver(curves, soft_tip, tip, inputs(5, 60.0));

  const LoadSettlementPoint p = solver.solve(0.0001);
  EXPECT_EQ(p.status, SolutionStatus::CONVERGED_BY_BISECTION);
  EXPECT_EQ(p.bisected_segment_count, 1);
  ASSERT_EQ(p.distribution.size(), 5u);
  EXPECT_NEAR(p.distribution[0].movement, 0.189934, 1e-4);
  EXPECT_TRUE(std::isfinite(p.top_load));
  EXPECT_TRUE(std::isfinite(p.top_movement));
  // Above it the movements lie beyond 5 zp: the residual 3 psi on four stiff segments.
  EXPECT_NEAR(p.top_load - p.distribution[1].load, 3.5 * kPi * 12.0 * 12.0 * 3.0,
              kRelative * 4750.1);

  // From w0 = 0.005 in on the plain iteration converges again.
  EXPECT_EQ(solver.solve(0.005).status, SolutionStatus::CONVERGED);
}

// A point without a finite solution is reported as such, never as a number, and the other
// points are still solved: a tip curve whose last point has lost its load (NaN), and a pile
// section without stiffness.
TEST(LoadSettlementSolver, APointWithoutAFiniteSolutionIsNotConverged) {
  UniformPile broken_tip(600.0);
  broken_tip.tip.tip_curve_load[9] = std::numeric_limits<double>::quiet_NaN();
  const LoadSettlementResults all =
      LoadSettlementSolver(broken_tip.curves, broken_tip.ae, broken_tip.tip, inputs(10, 600.0))
          .solve_all(std::vector{0.1, 2.0});
  ASSERT_EQ(all.load_point_count, 2);
  EXPECT_EQ(all.points[0].status, SolutionStatus::CONVERGED);
  EXPECT_TRUE(std::isfinite(all.points[0].top_load));
  EXPECT_EQ(all.points[1].status, SolutionStatus::NOT_CONVERGED);  // 2 in lies beyond 0.15 D

  UniformPile no_stiffness(600.0);
  no_stiffness.ae = constant_stiffness(0.0, 600.0);
  EXPECT_EQ(no_stiffness.solve(inputs(10, 600.0), 0.1).status, SolutionStatus::NOT_CONVERGED);
}

}  // namespace
}  // namespace varno
