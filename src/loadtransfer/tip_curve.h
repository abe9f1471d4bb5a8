#pragma once
// The tip load-movement curve of the pile: the tip load as a function of the tip's movement,
// ten points from the load-transfer method's tip capacity.

#include "common/load_transfer_records.h"
#include "common/records.h"

namespace varno {

struct TipCurveInputs {
  double tip_capacity = 0.0;      // Qp, lb / kN, before the LRFD bearing factor
  double outside_diameter = 0.0;  // D, in / m
  bool english = true;
  bool usace = false;
  // The USACE form only.
  int tip_soil_type = 0;                // SOIL_TYPE at the tip; 1 and 3 cohesionless
  double reference_tip_movement = 0.0;  // wr, in / m; 0 or less: 0.05 D
  double tip_friction_angle = 0.0;      // degrees
  bool multipliers = false;             // the user's tip-curve multipliers apply
  double load_multiplier = 1.0;
  double movement_multiplier = 1.0;
};

// Every method but USACE: the API RP 2A Q-z curve, the full tip capacity at 0.1 D. USACE:
// fixed movements with Q = Qp (W / wr)^e in sand and silt and Q = 0.5 Qp sqrt(W / 0.01 D) in
// clay, neither above Qp.
TipCurve build_tip_curve(const TipCurveInputs& in);

// The tip load at tip movement w: point 1 at or below its movement, linear between the two
// points around w, the last point beyond the last movement.
double lookup_tip_load(const TipCurve& curve, double w);

// The soil type at the tip: that of the first profile point at or below the vertical
// embedded depth (profile unit), or of the last point; 0 without points.
int find_tip_soil_type(const SoilProfile& soil, double vertical_embedded_depth);

}  // namespace varno
