/*
 * Runs the load-transfer stage by gathering the inputs of the curve builders, the stiffness table,
 * the tip curve and the solver, and converting them to the curve units. The order matters: the tip
 * curve takes its friction angle from the last node curve, and the solver needs the node curves,
 * stiffness table and tip curve complete. The solver then starts from each assumed tip movement
 * and works up to the pile head.
 */
#include "loadtransfer/load_settlement.h"

#include <algorithm>
#include <array>

#include "common/codes.h"
#include "common/constants.h"
#include "loadtransfer/curve_sets.h"
#include "loadtransfer/curve_units.h"
#include "loadtransfer/load_settlement_solver.h"
#include "loadtransfer/stiffness_sections.h"
#include "loadtransfer/tip_curve.h"

namespace varno {

namespace {

// The default assumed tip movements, inches.
constexpr std::array<double, 13> DEFAULT_TIP_MOVEMENTS_IN = {
    sp(0.0001f), sp(0.001f), sp(0.005f), sp(0.01f), sp(0.02f), sp(0.05f), sp(0.08f),
    sp(0.1f),    sp(0.2f),   0.5,        sp(0.8f),  1.0,       2.0};
// The convergence tolerance of the segment iteration: 1e-4 in, and the same length in metres.
constexpr double MOVEMENT_TOLERANCE_IN = TOL_1E_4;
constexpr double METRES_PER_INCH = 0.0254;

}  // namespace

// In SI 1e-4 in becomes 2.54e-6 m, so the iteration stops at the same physical length.
double movement_tolerance(bool english) {
  return english ? MOVEMENT_TOLERANCE_IN : MOVEMENT_TOLERANCE_IN * METRES_PER_INCH;
}

std::vector<double> assumed_tip_movements(const State& state) {
  const LoadTransferOptions& lt = state.load_transfer;
  std::vector<double> w;
  // The user's movements are taken as entered, without conversion, so they must already be in
  // inches or metres. A count of zero gives an empty list and so no load points.
  if (lt.tip_movement_list_option >= 1) {
    for (int i = 1; i <= lt.tip_movement_count; ++i) w.push_back(lt.tip_movement_list(i));
    return w;
  }
  const bool english = state.units.english;
  for (const double inches : DEFAULT_TIP_MOVEMENTS_IN) {
    w.push_back(movement_from_inches(english, inches));
  }
  return w;
}

LoadTransferAnalysis compute_load_settlement(const State& state) {
  const TzCurveInputs in(state);
  const PileProperties& pile = state.pile;
  // The one row count serves as the number of node curves and of solver segments, and row m is the
  // tip.
  const int m = state.grid.row_count;
  LoadTransferAnalysis out;
  TzCurveStore& tz = out.curves;

  tz.layer_curves = build_layer_tz_curves(in);
  tz.node_curves = build_node_tz_curves(in);

  const double to_curve = in.units.length_per_profile_length;
  // Measured along the pile axis, not vertically; the solver gets the cosine of the batter
  // separately to find depths.
  const double total_pile_length = (pile.stickup_length + pile.pile_length) * to_curve;
  tz.stiffness = build_stiffness_sections(state, in.units, total_pile_length);

  TipCurveInputs tip;
  tip.tip_capacity = state.hand_over.row_tip_capacity(m) * in.units.load_per_force;
  tip.outside_diameter = in.units.outside_diameter;
  tip.english = in.units.english;
  tip.usace = in.form.usace;
  // This depth is vertical and stays in the profile unit, like the soil profile it is compared
  // with.
  tip.tip_soil_type = find_tip_soil_type(state.soil, pile.pile_length * in.cos_batter);
  // Soil column 17 at the segment that starts at the tip (the deepest one when the column
  // ends there).
  const int tip_segment = std::min(m, state.seg.segment_count);
  tip.reference_tip_movement =
      tip_segment >= 1 ? state.seg.seg_reference_tip_movement(tip_segment) : 0.0;
  // The last node curve lies at the tip when there are two or more rows; with a single row it lies
  // at the middle of the embedded length.
  tip.tip_friction_angle = tz.node_curves.curve(tz.node_curves.curve_count()).curve_friction_angle;
  const LoadTransferOptions& lt = state.load_transfer;
  tip.multipliers = lt.tip_curve_multiplier_option > 0;
  tip.load_multiplier = lt.tip_load_multiplier;
  tip.movement_multiplier = lt.tip_movement_multiplier;
  tz.tip_curve = build_tip_curve(tip);

  LoadSettlementSolverInputs solver;
  solver.segment_count = m;
  solver.total_pile_length = total_pile_length;
  solver.cos_batter = in.cos_batter;
  solver.outside_diameter = in.units.outside_diameter;
  solver.taper_angle = pile.taper_angle;
  // Compared with the distance of each segment's middle from the pile head along the axis, so it
  // needs the curve unit but no cosine.
  solver.zero_friction_length = pile.zero_friction_length * to_curve;
  solver.printing_increment = state.run.printing_increment;
  solver.movement_tolerance = movement_tolerance(in.units.english);
  const LoadSettlementSolver solve(tz.node_curves, tz.stiffness, tz.tip_curve, solver);
  out.settlement = solve.solve_all(assumed_tip_movements(state));
  return out;
}

}  // namespace varno
