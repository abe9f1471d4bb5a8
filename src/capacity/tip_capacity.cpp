#include "capacity/tip_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "capacity/method_table.h"
#include "capacity/methods/api_rp2a.h"
#include "capacity/tip_depth_profile.h"
#include "capacity/unit_end_bearing.h"
#include "common/errors.h"
#include "soil/penetration_grid.h"

namespace varno {
namespace {

// Cone resistance that carries the annulus of an open pipe on the cone-based methods, in ksf
// or kPa: the segment's own value, else the CPT profile at the segment's top, else 2.8 pa N.
double annulus_cone_resistance(const MethodInputs& in, int k) {
  const double c = in.column.seg_cone_resistance(k);
  if (c >= TOL_1E_5) return c / in.units.psf_per_stress;
  if (in.cpt.cpt_point_count >= 1) {
    return interpolate_cpt_profile(in.cpt, in.column.seg_top_depth(k)) / in.units.psf_per_stress;
  }
  return CONE_FROM_BLOW_COUNT * in.units.reference_pressure *
         in.column.seg_strength_ratio_or_blow_count(k);
}

// Step 2: tip capacity of the pile wall (the annulus) at every point of the soil column.
void compute_annulus_tip_at_points(const MethodInputs& in, const MethodRow& row,
                                   TipCapacityWork& tip) {
  const int n = in.column.segment_count;
  const PileProperties& pile = in.pile;
  // An open pipe on the cone-based methods bears on its wall with the cone resistance itself.
  // A pile given as closed-ended is closed whatever its end-section diameter says.
  const bool cone_annulus = row.annulus_from_cone_resistance &&
                            pile.end_section_inside_diameter > TOL_1E_4 &&
                            pile.closed_end != pile_end::CLOSED;
  const double area =
      pile.tip_area > TOL_1E_4
          ? pile.tip_area
          : PI_OVER_4_TIP *
                (pile.outside_diameter * pile.outside_diameter -
                 pile.end_section_inside_diameter * pile.end_section_inside_diameter) /
                in.units.diameter_squared_per_area;
  for (int p = 1; p <= 2 * n; ++p) {
    double unit = tip.point_unit_end_bearing.point(p);
    if (cone_annulus) {
      // The top point of segment i takes segment i, its bottom point the segment below; the
      // bottom of the deepest segment has none below it and keeps the deepest segment's.
      const int k = std::min(p / 2 + 1, n);
      unit = annulus_cone_resistance(in, k);
    }
    tip.point_annulus_tip.point(p) = unit * area;
  }
}

struct PlugPair {
  double top;
  double bottom;
};

// The unit friction inside the soil plug of segment i as the tip's rule gives it.
PlugPair plug_unit_friction(const MethodInputs& in, const PlugFrictionRule& rule,
                            const MethodResult& own, int i) {
  const PileSegments& column = in.column;
  const bool from_pairs = rule.source == PlugFrictionSource::SIDE_ROUTINE_PAIRS;
  const auto& pairs = own.plug_segment_friction;
  if (column.seg_soil_type(i) - 1.0 <= TOL_1E_6) {
    if (from_pairs) return {pairs.top(i), pairs.bottom(i)};
    const double phi = column.seg_friction_angle(i);
    const double t = api_sand_friction_ratio(phi, column.seg_earth_pressure_coefficient(i));
    const double fmax = (column.*rule.max_unit_friction)(i);
    double top = std::min(t * column.seg_effective_stress.top(i), fmax);
    double bottom = std::min(t * column.seg_effective_stress.bottom(i), fmax);
    if (rule.api_friction_limit) {
      const double limit = api_sand_friction_limit(api_interface_angle(phi), in.units.si);
      top = std::min(top, limit);
      bottom = std::min(bottom, limit);
    }
    return {top, bottom};
  }
  // Clay and silt: one value over the segment.
  if (from_pairs) return {pairs.top(i), pairs.top(i)};
  const double bottom_stress = std::max(column.seg_effective_stress.bottom(i), TOL_1E_10);
  const double fs = api_clay_alpha(column.seg_undrained_strength(i), bottom_stress) *
                    column.seg_remolded_strength(i);
  return {fs, fs};
}

// Step 3: unit friction inside the soil plug per segment, and the plug friction cumulated over
// the inner perimeter of the end section from the ground surface to every point.
void compute_plug_friction_at_points(const MethodInputs& in, const MethodRow& row,
                                     const MethodResult& own, TipCapacityWork& tip) {
  const int n = in.column.segment_count;
  const double inner_perimeter_factor =
      PI_OVER_2_TIP * in.pile.end_section_inside_diameter / in.units.diameter_per_length;
  const double along_pile = in.pile.length_increment / in.pile.vertical_increment;

  tip.point_plug_friction(1) = 0.0;
  for (int i = 1; i <= n; ++i) {
    const PlugPair fs = plug_unit_friction(in, row.plug_friction, own, i);
    tip.seg_plug_unit_friction.top(i) = fs.top;
    tip.seg_plug_unit_friction.bottom(i) = fs.bottom;
    const double h = tip_profile::segment_thickness(in.column, i);
    const double increment = h * (fs.top + fs.bottom) * inner_perimeter_factor * along_pile;
    const double below = tip.point_plug_friction(2 * i - 1) + increment;
    tip.point_plug_friction(2 * i) = below;
    tip.point_plug_friction(2 * i + 1) = below;
  }
  // A pile declared unplugged carries no plug friction.
  if (in.run.plug_condition == plug_condition::UNPLUGGED) {
    for (int p = 1; p <= 2 * n + 1; ++p) tip.point_plug_friction(p) = 0.0;
  }
}

// Step 5: plug friction over the end-section length just above every row, and its increments.
void compute_end_section_plug_friction_at_rows(const MethodInputs& in, const SegmentDepths& depths,
                                               TipCapacityWork& tip) {
  const auto plug_friction = [&tip](int p) { return tip.point_plug_friction(p); };
  // One profile for the rows' depths, one for the depths of the end-section tops above them.
  tip_profile::PointProfile at_row_depth(depths, plug_friction);
  tip_profile::PointProfile at_section_top_depth(depths, plug_friction);
  const double v = in.pile.vertical_increment;
  for (int j = 1; j <= in.row_count; ++j) {
    const double y = (j - 1) * v;
    const double at_row = j == 1 ? tip.point_plug_friction(1) : at_row_depth.value_at(y);
    const double end_depth = y - in.pile.end_section_length;
    const double at_section_top =
        (j == 1 || end_depth <= TOL_1E_6) ? 0.0 : at_section_top_depth.value_at(end_depth);
    tip.row_end_section_plug_friction(j) = at_row - at_section_top;
    tip.row_end_section_plug_increment(j) =
        j == 1 ? tip.row_end_section_plug_friction(1)
               : tip.row_end_section_plug_friction(j) - tip.row_end_section_plug_friction(j - 1);
  }
}

// Step 6: the annulus tip at the rows, at the row depth or averaged over the tip window.
void compute_annulus_tip_at_rows(const MethodInputs& in, const SegmentDepths& depths,
                                 TipCapacityWork& tip) {
  const PileSegments& column = in.column;
  const int n = column.segment_count;
  const int m = in.row_count;
  const auto annulus = [&tip](int p) { return tip.point_annulus_tip.point(p); };
  const double v = in.pile.vertical_increment;
  // A negative averaging option is taken as no averaging, here and for the plugged tip.
  if (in.run.tip_averaging_option < 1) {
    tip_profile::PointProfile profile(depths, annulus);
    for (int j = 1; j <= m; ++j) {
      tip.row_annulus_tip(j) = j == 1 ? annulus(1) : profile.value_at((j - 1) * v);
    }
    return;
  }
  const double w =
      in.run.tip_averaging_diameters * in.pile.outside_diameter / in.units.diameter_per_length;
  for (int i = 1; i <= n; ++i) {
    tip.seg_annulus_integral(i) =
        (annulus(2 * i - 1) + annulus(2 * i)) / 2.0 * tip_profile::segment_thickness(column, i);
  }
  const auto integral = [&tip](int i) { return tip.seg_annulus_integral(i); };
  tip_profile::IntegratedProfile profile(depths, annulus, integral);
  for (int j = 1; j <= m; ++j) tip.row_annulus_tip(j) = profile.window_mean((j - 1) * v, w);
}

}  // namespace

int tip_row_count(const PileProperties& pile) {
  if (!(pile.length_increment > 0.0) || !(pile.vertical_increment > 0.0)) {
    throw InternalError("tip capacity needs a positive length increment and vertical increment");
  }
  const int rows = compute_row_count(pile);
  if (rows > MAX_ROWS) {
    throw InternalError("tip capacity asked for " + std::to_string(rows) + " rows, more than " +
                        std::to_string(MAX_ROWS));
  }
  return rows;
}

void compute_tip_capacity(State& state) {
  const MethodRow& row = method_row_of_tip_code(state.analysis.tip_method_code);
  MethodResult& own = state.results.of(row.method);
  const MethodInputs in = method_inputs(state);
  compute_unit_end_bearing(in, row, own, state.tip.point_unit_end_bearing);
  compute_tip_capacity_from_unit_end_bearing(in, row, state.tip, own);
}

void compute_tip_capacity_from_unit_end_bearing(const MethodInputs& in, const MethodRow& row,
                                                TipCapacityWork& tip, MethodResult& own) {
  compute_annulus_tip_at_points(in, row, tip);
  compute_plug_friction_at_points(in, row, own, tip);
  // The segment bottoms that every depth look-up of this tip reads, summed once.
  const SegmentDepths depths = tip_profile::segment_depths(in.column);
  compute_end_section_plug_friction_at_rows(in, depths, tip);
  compute_annulus_tip_at_rows(in, depths, tip);
  select_plugged_or_unplugged_tip(in, row, depths, tip, own);
}

void compute_tip_capacity_from_unit_end_bearing(State& state) {
  const MethodRow& row = method_row_of_tip_code(state.analysis.tip_method_code);
  compute_tip_capacity_from_unit_end_bearing(method_inputs(state), row, state.tip,
                                             state.results.of(row.method));
}

}  // namespace varno
