#include "loadtransfer/load_settlement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loadtransfer/load_transfer_state.h"

namespace varno {
namespace {

using testing::LoadTransferState;

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerInch = 0.0254;
constexpr double kKpaPerKsf = 47.88025898;
constexpr double kKpaPerPsi = 6.894757293;
constexpr double kKnPerKip = 4.4482216153;

// A 24 in by 23 in pipe, 20 ft embedded in clay (0-10 ft, zp 0.3 in, residual 0.5) over
// sand, unit friction 0.5 ksf, tip 200 kip, E 29e6 psi; the same pile in SI units.
LoadTransferState pipe(int units) {
  const bool english = units == unit_system::ENGLISH;
  const double ft = english ? 1.0 : kMetresPerFoot;
  const double zp = english ? 0.3 : 0.3 * kMetresPerInch;
  LoadTransferState lt(units);
  lt.rows(21, ft, english ? 0.5 : 0.5 * kKpaPerKsf, english ? 200.0 : 200.0 * kKnPerKip);
  lt.profile(
      {{0, 2, 0, zp, 0.5}, {10 * ft, 2, 0, zp, 0.5}, {10 * ft, 1, 34, zp}, {40 * ft, 1, 36, zp}});
  PileProperties& pile = lt.s().pile;
  pile.outside_diameter = english ? 24.0 : 24.0 * 25.4;
  pile.inside_diameter = english ? 23.0 : 23.0 * 25.4;
  pile.elastic_modulus = english ? 29.0e6 : 29.0e6 * kKpaPerPsi;
  LoadTransferOptions& o = lt.s().load_transfer;
  o.tip_movement_list_option = 1;
  o.tip_movement_count = 3;
  const double in = english ? 1.0 : kMetresPerInch;
  o.tip_movement_list(1) = 0.001 * in;
  o.tip_movement_list(2) = 0.1 * in;
  o.tip_movement_list(3) = 1.0 * in;
  return lt;
}

TEST(LoadSettlement, AssumedTipMovements) {
  LoadTransferState english;
  const std::vector<double> w = assumed_tip_movements(english.s());
  ASSERT_EQ(w.size(), 13u);
  EXPECT_NEAR(w.front(), 0.0001, 1e-11);
  EXPECT_DOUBLE_EQ(w.back(), 2.0);
  LoadTransferState si(unit_system::SI);
  const std::vector<double> m = assumed_tip_movements(si.s());
  ASSERT_EQ(m.size(), 13u);
  EXPECT_NEAR(m.front(), 0.0001 / 39.37, 1e-12);
  EXPECT_NEAR(m.back(), 2.0 / 39.37, 1e-8);

  // The user's five movements, in the order given and unchanged.
  english.rows(11, 1.0, 0.5, 100.0);
  english.profile({{0, 2}, {20, 2}});
  LoadTransferOptions& o = english.s().load_transfer;
  o.tip_movement_list_option = 1;
  o.tip_movement_count = 5;
  const double given[] = {0.5, 0.01, 2.5, 0.2, 1.0};
  for (int i = 1; i <= 5; ++i) o.tip_movement_list(i) = given[i - 1];
  EXPECT_EQ(assumed_tip_movements(english.s()), (std::vector<double>{0.5, 0.01, 2.5, 0.2, 1.0}));
  const LoadTransferAnalysis a = compute_load_settlement(english.s());
  ASSERT_EQ(a.settlement.load_point_count, 5);
  EXPECT_DOUBLE_EQ(a.settlement.points[2].assumed_tip_movement, 2.5);
  // A count of 0 solves nothing.
  o.tip_movement_count = 0;
  EXPECT_EQ(compute_load_settlement(english.s()).settlement.load_point_count, 0);
}

// The same pile described in English and in SI units gives the same load-settlement curve
// after conversion: the curves, the stiffness and the tolerance (1e-4 in = 2.54e-6 m) are the
// same lengths and forces in both.
TEST(LoadSettlement, EnglishAndSiGiveTheSameCurve) {
  LoadTransferState e = pipe(unit_system::ENGLISH);
  LoadTransferState m = pipe(unit_system::SI);
  const LoadSettlementResults en = compute_load_settlement(e.s()).settlement;
  const LoadSettlementResults si = compute_load_settlement(m.s()).settlement;
  EXPECT_NEAR(si.movement_tolerance, 2.54e-6, 1e-12);
  ASSERT_EQ(en.load_point_count, 3);
  ASSERT_EQ(si.load_point_count, 3);
  for (int i = 0; i < 3; ++i) {
    const LoadSettlementPoint& a = en.points[static_cast<std::size_t>(i)];
    const LoadSettlementPoint& b = si.points[static_cast<std::size_t>(i)];
    EXPECT_EQ(a.status, SolutionStatus::CONVERGED) << i;
    EXPECT_NEAR(b.top_load / kKnPerKip * 1000.0, a.top_load, 1e-9 * a.top_load) << i;
    EXPECT_NEAR(b.top_movement / kMetresPerInch, a.top_movement, 1e-9 * a.top_movement) << i;
    EXPECT_NEAR(b.tip_load / kKnPerKip * 1000.0, a.tip_load, 1e-9 * a.tip_load) << i;
  }
  // The curves the solver read: peak 0.5 ksf = 3.4722 psi, 23.94 kPa.
  const LoadTransferAnalysis sa = compute_load_settlement(m.s());
  EXPECT_NEAR(sa.curves.node_curves.curve(5).curve_max_unit_friction / kKpaPerPsi,
              0.5 * 1000.0 / 144.0, 1e-9);
  EXPECT_GT(en.points[2].top_load, en.points[1].top_load);
}

// A 5 ft stick-up over the 20 ft embedded: 21 segments of 300 / 21 = 14.29 in. The middles of
// segments 18 to 21 lie less than 60 in below the head, above the node curve at the ground
// surface, and carry no load transfer; segment 17 (64.3 in) lies between that curve and the
// next and carries some.
TEST(LoadSettlement, SegmentsInTheStickUpCarryNoLoadTransfer) {
  LoadTransferState lt = pipe(unit_system::ENGLISH);
  lt.s().pile.stickup_length = 5.0;
  const LoadTransferAnalysis a = compute_load_settlement(lt.s());
  EXPECT_DOUBLE_EQ(a.settlement.total_pile_length, 300.0);
  const LoadSettlementPoint& p = a.settlement.points[2];
  ASSERT_EQ(p.distribution.size(), 21u);
  for (std::size_t s = 17; s < 21; ++s) EXPECT_DOUBLE_EQ(p.distribution[s].load, p.top_load) << s;
  EXPECT_LT(p.distribution[16].load, p.top_load);
}

// The USACE tip curve reads the friction angle of the deepest node curve (phi 36 at the tip
// in sand: exponent 0.333) and the reference movement of soil column 17 at the tip segment
// (1 in): at W = 0.5 in, Q = Qp (0.5)^0.333 = 0.793884 Qp with Qp = 200000 lb.
TEST(LoadSettlement, TheUsaceTipCurveTakesTheTipAngleAndReferenceMovement) {
  LoadTransferState lt = pipe(unit_system::ENGLISH);
  lt.s().run.load_transfer_method = method::USACE;
  lt.s().seg.seg_reference_tip_movement(21) = 1.0;
  const LoadTransferAnalysis a = compute_load_settlement(lt.s());
  const TzCurveSet& nodes = a.curves.node_curves;
  EXPECT_NEAR(nodes.curve(nodes.curve_count()).curve_friction_angle, 34.0 + 2.0 * 10.0 / 30.0,
              1e-9);
  EXPECT_DOUBLE_EQ(a.curves.tip_curve.tip_curve_movement[7], 0.5);
  EXPECT_NEAR(a.curves.tip_curve.tip_curve_load[7], 0.793884 * 200000.0, 1.0);
  // The node curves take the USACE movements: 10 in at point 10.
  EXPECT_DOUBLE_EQ(nodes.curve(3).curve_movement[9], 10.0);
}

}  // namespace
}  // namespace varno
