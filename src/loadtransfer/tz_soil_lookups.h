#pragma once
// The depth look-ups that feed the t-z curves: the load-transfer method's unit side
// resistance from the result rows, and the soil type, friction angle, movement at peak
// resistance and residual ratio from the soil profile, and the user's t-z multipliers.
//
// Every depth argument is a vertical depth below the ground surface in the curve unit
// (in / m); in English it is divided by 12 before it is compared with profile or row depths.
// The result rows are compared by their vertical depths too, so that a battered pile's
// friction profile is not compressed by the cosine of its batter.

#include <vector>

#include "common/records.h"
#include "loadtransfer/curve_units.h"

namespace varno {

// The stored real soil code truncated to an integer; a value far from any code is none (0).
int soil_type_code(double code);

struct TzMultipliers {
  double load = 1.0;      // on the load transfer t
  double movement = 1.0;  // on the movement z
};

// A pair of profile points this far apart or more (ft / m) is a layer of its own for the t-z
// curves: 0.11 ft, and the same length in metres, so that a thin layer gets its curves and its
// friction angle in both unit systems alike. The pairs that join one layer's bottom to the next
// layer's top lie at one depth and never count.
double min_tz_layer_thickness(bool english);

class TzSoilLookups {
 public:
  // Reads the result rows (row_depth, row_unit_friction_clipped), the soil profile and the
  // multiplier table of the state, which must outlive the look-ups.
  TzSoilLookups(const State& state, const CurveUnits& units);

  // Unit side resistance f (psi / kPa), linear in the result rows, held at the first and the
  // last row outside them.
  double unit_side_resistance(double depth) const;
  // Movement at peak resistance (in / m) and residual ratio from soil columns 18 and 19 by
  // the layer rule: linear within the first layer whose bottom lies below the depth, so that
  // a depth on a layer boundary takes the top of the lower layer; point 1 at or above the
  // surface, the last point at or below it. A value of 0 or less means none was given.
  double peak_movement(double depth) const;
  double residual_ratio(double depth) const;
  // SOIL_TYPE of the bottom point of the first layer whose bottom is at or below the depth:
  // a depth on a layer boundary belongs to the upper layer.
  int soil_type(double depth) const;
  // Friction angle (degrees), linear in the first pair of profile points at least
  // min_tz_layer_thickness apart whose lower point is at or below the depth; where no such pair
  // exists, by the layer rule.
  double friction_angle(double depth) const;
  // The user's multipliers at the depth; none (both 1) without a multiplier table.
  bool has_multipliers() const { return !multiplier_depth_.empty(); }
  TzMultipliers multipliers(double depth) const;

 private:
  double profile_depth(double depth) const;
  double layer_value(int column, double depth_in_profile_unit) const;

  const SoilProfile& soil_;
  CurveUnits units_;
  std::vector<double> row_vertical_depth_;  // ft / m
  std::vector<double> row_unit_friction_;   // ksf / kPa
  std::vector<double> multiplier_depth_;    // ft / m
  std::vector<double> load_multiplier_;
  std::vector<double> movement_multiplier_;
};

}  // namespace varno
