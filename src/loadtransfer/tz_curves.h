#pragma once
// One t-z curve from the soil values at its depth, in the softening (clay) or non-softening
// form, the user's multipliers on it, and its value at a movement.

#include "common/load_transfer_records.h"
#include "loadtransfer/tz_soil_lookups.h"

namespace varno {

// What selects the curve forms: the USACE method has forms of its own with fixed movements.
struct TzCurveForm {
  bool usace = false;
  bool english = true;
  double outside_diameter = 0.0;  // in / m: the default peak movement is 1 % of it
};

// Points 1..10 of the curve from its curve_max_unit_friction. Softening: t rises to f at the
// peak movement zp and falls to the residual r f from 2 zp on. A peak movement of 0 or less
// takes 0.01 D, a residual ratio of 0 or less 0.9. The USACE form ignores both.
void build_softening_tz_curve(TzCurve& curve, double peak_movement, double residual_ratio,
                              const TzCurveForm& form);
// Non-softening: t rises to f at zp and stays there; the USACE form is a hyperbola whose
// initial slope follows curve_friction_angle.
void build_nonsoftening_tz_curve(TzCurve& curve, double peak_movement, const TzCurveForm& form);
// The builder of the curve's soil type: 2 softening, any other non-softening.
void build_tz_curve(TzCurve& curve, double peak_movement, double residual_ratio,
                    const TzCurveForm& form);

// Initial slope Es of the USACE hyperbola (psf per inch) at a friction angle in degrees.
double usace_initial_slope(double friction_angle);

// Scales t and z of points 1..10.
void apply_tz_multipliers(TzCurve& curve, const TzMultipliers& m);

// t at movement w: point 1 at or below its movement, linear between the two points around w,
// the last point beyond the last movement.
double tz_curve_value(const TzCurve& curve, double w);

}  // namespace varno
