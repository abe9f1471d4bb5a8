#pragma once
// The three sets of t-z curves of the load-transfer stage: three curves per soil layer,
// printed for the user; one curve per result row, evenly from the ground surface to the pile
// tip, which the load-settlement solver reads; and one curve per verification depth.

#include "common/load_transfer_records.h"
#include "common/records.h"
#include "loadtransfer/curve_units.h"
#include "loadtransfer/tz_curves.h"
#include "loadtransfer/tz_soil_lookups.h"

namespace varno {

// The pile has a stick-up when it is longer than 1e-6 (profile unit).
bool has_stickup(const PileProperties& pile);
// The vertical stick-up (profile unit), 0 without a stick-up: the depth of the ground surface
// below the pile head.
double vertical_stickup(const PileProperties& pile);

// The layer set of a pile with a stick-up begins with three curves for the stick-up.
inline constexpr int STICKUP_LAYER_CURVES = 3;

// What every curve of one run is built from. Holds references into the state.
struct TzCurveInputs {
  explicit TzCurveInputs(const State& state);

  const State& state;
  CurveUnits units;
  TzCurveForm form;
  TzSoilLookups lookups;
  double cos_batter = 1.0;
  bool stickup = false;
  double stickup_vertical = 0.0;  // ft / m, 0 without a stick-up
  // The vertical stick-up in the curve unit: the depth of the ground surface below the head.
  double stickup_depth() const { return stickup_vertical * units.length_per_profile_length; }
};

// Builds curve k's points at lookup depth x (below the ground surface, curve unit) from its
// stored friction, type and angle, then applies the multipliers at x.
void build_curve_at(const TzCurveInputs& in, TzCurve& curve, int k, double x);

// Three curves per soil layer (a pair of profile points at least 0.11 apart): just below its
// top, at its middle and just above its bottom; with a stick-up, three curves of no
// resistance for the stick-up come first. Depths from the pile head.
TzCurveSet build_layer_tz_curves(const TzCurveInputs& in);

// One curve per result row M, from the ground surface (curve 1) to the pile tip (curve M);
// with a single row, one curve at the middle of the embedded length. With a stick-up, curve 1
// carries no resistance: the stick-up segments above it take its values (with a single row
// the one segment spans the stick-up too, and carries none). Depths from the pile head.
TzCurveSet build_node_tz_curves(const TzCurveInputs& in);

// One curve per verification depth (below the ground surface, profile unit).
TzCurveSet build_verification_tz_curves(const TzCurveInputs& in);

// 0 <= depth <= the deepest profile point (profile unit).
bool depth_inside_soil_range(const SoilProfile& soil, double depth);

}  // namespace varno
