#pragma once
// The records of the load-transfer stage: the t-z curve sets, the tip load-movement curve, the
// axial stiffness table and the load-settlement results.
//
// Units inside the stage (the curve units): lengths, depths and movements in inches (English)
// or metres (SI); unit load transfer t in psi or kPa; loads and axial stiffness AE in pounds
// or kN. Only the report converts English loads to kip and depths to feet.

#include <array>
#include <vector>

#include "common/constants.h"

namespace varno {

inline constexpr int TZ_CURVE_POINTS = 10;
inline constexpr int TIP_CURVE_POINTS = 10;
// The node set holds one curve per result row.
inline constexpr int MAX_TZ_CURVES = MAX_ROWS;
// The stiffness table holds every row of the input's area table.
inline constexpr int MAX_STIFFNESS_SECTIONS = MAX_AREA_ROWS;

// One t-z curve: the unit side load transfer t that the soil carries at one depth against the
// pile's movement z there, ten points joined by straight lines, point 1 at (0, 0).
struct TzCurve {
  int curve_number = 0;
  int curve_point_count = 0;
  double curve_depth = 0.0;  // in / m, vertical, below the pile head (layer and node sets)
  // SOIL_TYPE that selects the builder: 2 the softening curve, any other the non-softening.
  int curve_soil_type = 0;
  double curve_max_unit_friction = 0.0;                       // psi / kPa, the peak f
  double curve_friction_angle = 0.0;                          // degrees
  std::array<double, TZ_CURVE_POINTS> curve_load_transfer{};  // psi / kPa, point 1 first
  std::array<double, TZ_CURVE_POINTS> curve_movement{};       // in / m, ascending
};

// A set of t-z curves numbered 1..curve_count.
class TzCurveSet {
 public:
  int curve_count() const { return static_cast<int>(curves_.size()); }
  // Makes room for `count` fresh curves (0..MAX_TZ_CURVES); more is an engine fault.
  void resize(int count);
  TzCurve& curve(int k);
  const TzCurve& curve(int k) const;

 private:
  std::vector<TzCurve> curves_;
};

// The tip load-movement curve, point 1 at (0, 0), movements ascending.
struct TipCurve {
  int tip_curve_point_count = 0;
  std::array<double, TIP_CURVE_POINTS> tip_curve_load{};      // lb / kN
  std::array<double, TIP_CURVE_POINTS> tip_curve_movement{};  // in / m
};

// Axial stiffness along the pile, by distance from the pile head; row 1 first.
struct StiffnessTable {
  int stiffness_section_count = 0;
  std::array<double, MAX_STIFFNESS_SECTIONS> section_position{};   // in / m from the pile head
  std::array<double, MAX_STIFFNESS_SECTIONS> section_stiffness{};  // AE, lb / kN
};

struct TzCurveStore {
  TzCurveSet layer_curves;         // three per soil layer, printed for the user
  TzCurveSet node_curves;          // one per result row, read by the solver
  TzCurveSet verification_curves;  // one per verification depth
  TipCurve tip_curve;
  StiffnessTable stiffness;
};

enum class SolutionStatus {
  CONVERGED,               // every segment by the plain iteration
  CONVERGED_BY_BISECTION,  // some segment needed the bisection of its own fixed point
  NOT_CONVERGED,           // some segment had no finite fixed point: left out of the curve
};

// The load and movement at the middle of one printed pile segment.
struct LoadDistributionRow {
  int segment = 0;                  // 1 at the tip, M at the pile head
  double distance_from_head = 0.0;  // in / m, along the pile
  double load = 0.0;                // lb / kN
  double movement = 0.0;            // in / m
};

// The solution for one assumed tip movement: one point of the load-settlement curve.
struct LoadSettlementPoint {
  double assumed_tip_movement = 0.0;  // in / m
  double tip_load = 0.0;              // lb / kN
  double top_load = 0.0;              // lb / kN, at the pile head
  double top_movement = 0.0;          // in / m, of the pile head
  SolutionStatus status = SolutionStatus::NOT_CONVERGED;
  int bisected_segment_count = 0;
  // The printed segments from the tip upward: segment 1, every printing_increment-th after
  // it and segment M. Incomplete when the point did not converge.
  std::vector<LoadDistributionRow> distribution;
};

struct LoadSettlementResults {
  int load_point_count = 0;
  double movement_tolerance = 0.0;          // in / m: 1e-4 in in either unit system
  double total_pile_length = 0.0;           // in / m, stick-up plus embedded length along the pile
  std::vector<LoadSettlementPoint> points;  // load_point_count, in solution order
};

}  // namespace varno
