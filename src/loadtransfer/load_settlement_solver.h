#pragma once
// The load-settlement curve of the pile head by the load-transfer method (Coyle and Reese,
// 1966): for an assumed tip movement the tip load is read from the tip curve, and the pile is
// walked from the tip to the head segment by segment, each segment's side load transfer taken
// from the t-z curves at its current movement and its elastic shortening from its axial
// stiffness. The load and movement reached at the head are one point of the curve.

#include <span>
#include <vector>

#include "common/load_transfer_records.h"

namespace varno {

struct LoadSettlementSolverInputs {
  int segment_count = 0;              // M: the result rows; the pile, stick-up included, in M
  double total_pile_length = 0.0;     // Lt, in / m along the pile
  double cos_batter = 1.0;            // cosine of the batter
  double outside_diameter = 0.0;      // in / m at the pile head
  double taper_angle = 0.0;           // degrees; the diameter narrows with depth when above 0
  double zero_friction_length = 0.0;  // in / m from the pile head without load transfer
  int printing_increment = 1;         // every n-th segment from the tip goes into the distribution
  double movement_tolerance = 0.0;    // in / m
};

// The segment iteration: the plain fixed-point iteration w := wm(w) while it converges, at
// most this many passes, then the bisection of the segment's own fixed point.
inline constexpr int MAX_SEGMENT_PASSES = 100;
inline constexpr int MAX_BISECTION_STEPS = 200;

class LoadSettlementSolver {
 public:
  // Segment geometry, diameters, stiffness and the curves around each segment are fixed
  // once here; the curves, table and tip curve must outlive the solver.
  LoadSettlementSolver(const TzCurveSet& node_curves, const StiffnessTable& stiffness,
                       const TipCurve& tip_curve, const LoadSettlementSolverInputs& inputs);

  // The solution for one assumed tip movement w0 (in / m).
  LoadSettlementPoint solve(double tip_movement) const;

  // Every assumed tip movement in order.
  LoadSettlementResults solve_all(std::span<const double> tip_movements) const;

 private:
  struct Segment {
    double distance_from_head = 0.0;  // xs, along the pile to the segment's middle
    double depth = 0.0;               // ds, vertical below the head
    double diameter = 0.0;
    double stiffness = 0.0;  // AE at xs
    bool frictionless = false;
    int lower_curve = 0;  // node curves around ds; equal when one curve serves
    int upper_curve = 0;
    double depth_above_lower = 0.0;  // ds - depth(lower)
    double curve_spacing = 0.0;      // depth(upper) - depth(lower)
    double least_load_transfer = 0.0;
    double greatest_load_transfer = 0.0;
  };
  struct Step {
    double qm = 0.0;  // load at the middle
    double qt = 0.0;  // load at the top node
    double wt = 0.0;  // movement of the top node
    double wm = 0.0;  // movement of the middle
  };
  enum class SegmentOutcome { PLAIN, BISECTED, FAILED };

  double load_transfer(const Segment& seg, double w) const;
  Step evaluate(const Segment& seg, double qb, double wb, double w) const;
  SegmentOutcome solve_segment(const Segment& seg, double qb, double wb, Step& step) const;
  bool bisect_segment(const Segment& seg, double qb, double wb, Step& step) const;

  const TzCurveSet& curves_;
  const TipCurve& tip_curve_;
  LoadSettlementSolverInputs in_;
  double segment_length_ = 0.0;  // dl
  std::vector<Segment> segments_;
  std::vector<int> printed_segments_;
};

}  // namespace varno
