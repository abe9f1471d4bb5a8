/*
 * Places t-z curves along the pile and has each one built from the soil at its depth. The three
 * builders share one TzCurveInputs and the same steps: choose a depth, store friction, soil type
 * and friction angle in the curve, then call build_curve_at. Two depths run side by side:
 * curve_depth counts from the pile head, while the lookup depth x counts from the ground surface,
 * and they differ by the vertical stick-up.
 */
#include "loadtransfer/curve_sets.h"

#include <cmath>

#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Layer curves lie this far inside their layer: 0.5 in (English) or 0.01 m (SI).
constexpr double LAYER_CURVE_INSET_IN = 0.5;
constexpr double LAYER_CURVE_INSET_M = sp(0.01f);

}  // namespace

bool has_stickup(const PileProperties& pile) { return pile.stickup_length > TOL_1E_6; }

// The batter angle must be in radians, as std::cos takes it.
double vertical_stickup(const PileProperties& pile) {
  return has_stickup(pile) ? pile.stickup_length * std::cos(pile.batter_angle) : 0.0;
}

// The lookups are built from units, so units must stay declared before lookups in the struct. The
// state is held by reference and must outlive this object.
TzCurveInputs::TzCurveInputs(const State& s) : state(s), units(curve_units(s)), lookups(s, units) {
  form.usace = s.run.load_transfer_method == method::USACE;
  form.english = units.english;
  form.outside_diameter = units.outside_diameter;
  cos_batter = std::cos(s.pile.batter_angle);
  stickup = has_stickup(s.pile);
  stickup_vertical = vertical_stickup(s.pile);
}

// Call this last for a curve, once its friction, type and angle are stored. The multipliers act on
// finished points, so they follow build_tz_curve.
void build_curve_at(const TzCurveInputs& in, TzCurve& curve, int k, double x) {
  curve.curve_number = k;
  curve.curve_point_count = TZ_CURVE_POINTS;
  build_tz_curve(curve, in.lookups.peak_movement(x), in.lookups.residual_ratio(x), in.form);
  if (in.lookups.has_multipliers()) apply_tz_multipliers(curve, in.lookups.multipliers(x));
}

TzCurveSet build_layer_tz_curves(const TzCurveInputs& in) {
  const SoilProfile& soil = in.state.soil;
  const bool english = in.units.english;
  const double s = in.stickup_depth();
  const double sv = in.stickup_vertical;
  const double to_curve = in.units.length_per_profile_length;
  // The middle of a span given in the profile unit, in the curve unit: x 6 in per ft, x 0.5.
  const double half_to_curve = 0.5 * to_curve;
  const double inset = english ? LAYER_CURVE_INSET_IN : LAYER_CURVE_INSET_M;  // curve unit
  // 0.5 in is 0.0417 ft; the friction angles are blended over depths in the profile unit.
  const double inset_ft = inset / to_curve;                                   // profile unit
  // Curve depths from the pile head (curve unit) with their soil types and friction angles.
  struct Placed {
    double depth;
    int type;
    double angle;
  };
  std::vector<Placed> placed;
  // A vertical stick-up of 3 ft gives depths of 0, 18 and 35.5 in.
  if (in.stickup) {
    const int clay = static_cast<int>(soil_type::CLAY);
    placed.push_back({0.0, clay, 0.0});
    placed.push_back({sv * half_to_curve, clay, 0.0});
    placed.push_back({sv * to_curve - inset, clay, 0.0});
  }
  int soil_layers = 0;
  const double thinnest = min_tz_layer_thickness(english);
  for (int p = 1; p < soil.point_count; ++p) {
    const double top = soil.point_depth(p);
    const double bottom = soil.point_depth(p + 1);
    // Skips the pairs of equal depth that mark a jump in the profile, and, through the negated
    // test, a thickness that is NaN.
    if (!(bottom - top >= thinnest)) continue;
    ++soil_layers;
    const double type_top = soil.soil(p, soil_col::SOIL_TYPE);
    const double type_bottom = soil.soil(p + 1, soil_col::SOIL_TYPE);
    // Type 3 stands for a pair whose ends are not both sand or both clay, such as sand over clay.
    int type = 3;
    if (type_top == soil_type::SAND && type_bottom == soil_type::SAND) type = 1;
    if (type_top == soil_type::CLAY && type_bottom == soil_type::CLAY) type = 2;
    const double phi_top = soil.soil(p, soil_col::FRICTION_ANGLE);
    const double phi_bottom = soil.soil(p + 1, soil_col::FRICTION_ANGLE);
    // The top and bottom curves' depths below the ground surface, profile unit.
    const double upper = top + inset_ft;
    const double lower = bottom - inset_ft;
    const double phi_upper = blend_curves(phi_top, phi_bottom, top, bottom, upper);
    const double phi_lower = blend_curves(phi_top, phi_bottom, top, bottom, lower);
    const double phi_middle = (phi_top + phi_bottom) / 2.0;
    // Without a stick-up, a layer from 10 to 20 ft gets curves at 120.5, 180 and 239.5 in.
    placed.push_back({top * to_curve + inset + s, type, phi_upper});
    placed.push_back({(top + bottom) * half_to_curve + s, type, phi_middle});
    placed.push_back({bottom * to_curve - inset + s, type, phi_lower});
  }

  TzCurveSet set;
  // Without a soil layer there is no curve at all, stick-up or not.
  if (soil_layers == 0) return set;
  set.resize(static_cast<int>(placed.size()));
  const int stickup_curves = in.stickup ? STICKUP_LAYER_CURVES : 0;
  for (int k = 1; k <= set.curve_count(); ++k) {
    const Placed& at = placed[static_cast<std::size_t>(k - 1)];
    TzCurve& curve = set.curve(k);
    curve.curve_depth = at.depth;
    curve.curve_soil_type = at.type;
    curve.curve_friction_angle = at.angle;
    // Back to a depth below the ground surface. For the stick-up curves x is negative (-36, -18
    // and -0.5 in for 3 ft), so their friction is set to zero without a lookup.
    const double x = at.depth - s;
    curve.curve_max_unit_friction = k <= stickup_curves ? 0.0 : in.lookups.unit_side_resistance(x);
    build_curve_at(in, curve, k, x);
  }
  return set;
}

TzCurveSet build_node_tz_curves(const TzCurveInputs& in) {
  const int m = in.state.grid.row_count;
  const double lv = in.state.pile.pile_length * in.cos_batter;  // vertical embedded length
  const double sv = in.stickup_vertical;
  const double to_curve = in.units.length_per_profile_length;
  TzCurveSet set;
  set.resize(m);
  // With 40 ft of vertical embedment and 5 rows, dk is 0, 10, 20, 30 and 40 ft. The depths must
  // ascend, because the solver finds its curves by binary search.
  for (int k = 1; k <= m; ++k) {
    // Evenly from the ground surface to the tip; a single row has its curve at the middle.
    const double dk =
        m > 1 ? static_cast<double>(k - 1) * lv / static_cast<double>(m - 1) : 0.5 * lv;
    const double x = dk * to_curve;
    TzCurve& curve = set.curve(k);
    curve.curve_depth = (dk + sv) * to_curve;
    // Segments in the stick-up lie above curve 1 and use it alone, so its friction must be zero
    // there. Segments between curves 1 and 2 are interpolated from that zero.
    curve.curve_max_unit_friction = in.stickup && k == 1 ? 0.0 : in.lookups.unit_side_resistance(x);
    curve.curve_soil_type = in.lookups.soil_type(x);
    curve.curve_friction_angle = in.lookups.friction_angle(x);
    build_curve_at(in, curve, k, x);
  }
  return set;
}

// Takes the last profile point as the deepest, so the points must be in order of depth. An empty
// profile contains no depth, and a NaN is outside.
bool depth_inside_soil_range(const SoilProfile& soil, double depth) {
  if (soil.point_count < 1) return false;
  return depth >= 0.0 && depth <= soil.point_depth(soil.point_count);
}

TzCurveSet build_verification_tz_curves(const TzCurveInputs& in) {
  const LoadTransferOptions& lt = in.state.load_transfer;
  TzCurveSet set;
  // A negative count gives an empty set.
  set.resize(lt.verification_depth_count > 0 ? lt.verification_depth_count : 0);
  for (int i = 1; i <= set.curve_count(); ++i) {
    // The given depth already starts at the ground surface, so the stick-up is added for
    // curve_depth but not for the lookups.
    const double x = lt.verification_depth(i) * in.units.length_per_profile_length;
    TzCurve& curve = set.curve(i);
    curve.curve_depth = x + in.stickup_depth();
    curve.curve_friction_angle = in.lookups.friction_angle(x);
    curve.curve_max_unit_friction = in.lookups.unit_side_resistance(x);
    curve.curve_soil_type = in.lookups.soil_type(x);
    build_curve_at(in, curve, i, x);
  }
  return set;
}

}  // namespace varno
