#include "capacity/tip_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "capacity/api_side_friction.h"
#include "capacity/tip_depth_profile.h"
#include "capacity/unit_end_bearing.h"
#include "common/errors.h"
#include "soil/penetration_grid.h"

namespace varno {
namespace {

bool uses_method_plug_pairs(int code) {
  return code == tip_method::FHWA || code == tip_method::USACE || code == tip_method::NGI ||
         code == tip_method::ICP || code == tip_method::FUGRO || code == tip_method::UWA;
}

// Cone resistance that carries the annulus of an open pipe on the cone-based methods, in ksf
// or kPa: the segment's own value, else the CPT profile at the segment's top, else 2.8 pa N.
double annulus_cone_resistance(const State& s, int k) {
  const bool english = s.run.unit_system < unit_system::SI;
  const double c = s.seg.seg_cone_resistance(k);
  if (c >= TOL_1E_5) return english ? c / PSF_PER_KSF : c;
  if (s.cpt.cpt_point_count >= 1) {
    const double qc = interpolate_cpt_profile(s.cpt, s.seg.seg_top_depth(k));
    return english ? qc / PSF_PER_KSF : qc;
  }
  double pa = 0.0;
  if (s.run.unit_system == unit_system::ENGLISH) pa = PA_ENGLISH_KSF;
  if (s.run.unit_system == unit_system::SI) pa = PA_SI_KPA;
  return CONE_FROM_BLOW_COUNT * pa * s.seg.seg_strength_ratio_or_blow_count(k);
}

// Step 2: tip capacity of the pile wall (the annulus) at every point of the soil column.
void compute_annulus_tip_at_points(State& s, int code) {
  const int n = s.seg.segment_count;
  const bool english = s.run.unit_system < unit_system::SI;
  const PileProperties& pile = s.pile;
  // An open pipe on the cone-based methods bears on its wall with the cone resistance itself.
  // A pile given as closed-ended is closed whatever its end-section diameter says.
  const bool cone_annulus = code >= tip_method::NGI && code <= tip_method::USER_UNITS_TENSION &&
                            pile.end_section_inside_diameter > TOL_1E_4 &&
                            pile.closed_end != pile_end::CLOSED;
  const double area =
      pile.tip_area > TOL_1E_4
          ? pile.tip_area
          : PI_OVER_4_TIP *
                (pile.outside_diameter * pile.outside_diameter -
                 pile.end_section_inside_diameter * pile.end_section_inside_diameter) /
                (english ? SQUARE_INCHES_PER_SQUARE_FOOT : SQUARE_MM_PER_SQUARE_METRE);
  for (int p = 1; p <= 2 * n; ++p) {
    double unit = s.tip.point_unit_end_bearing.point(p);
    if (cone_annulus) {
      // The top point of segment i takes segment i, its bottom point the segment below; the
      // bottom of the deepest segment has none below it and keeps the deepest segment's.
      const int k = std::min(p / 2 + 1, n);
      unit = annulus_cone_resistance(s, k);
    }
    s.tip.point_annulus_tip.point(p) = unit * area;
  }
}

// Step 3: unit friction inside the soil plug per segment, and the plug friction cumulated over
// the inner perimeter of the end section from the ground surface to every point.
void compute_plug_friction_at_points(State& s, int code) {
  const int n = s.seg.segment_count;
  const bool english = s.run.unit_system < unit_system::SI;
  PileSegments& seg = s.seg;
  TipCapacityWork& tip = s.tip;
  const auto& pairs = s.side.plug_segment_friction(code);
  const double inner_perimeter_factor = PI_OVER_2_TIP * s.pile.end_section_inside_diameter /
                                        (english ? INCHES_PER_FOOT : MM_PER_METRE);
  const double along_pile = s.pile.length_increment / s.pile.vertical_increment;

  tip.point_plug_friction(1) = 0.0;
  for (int i = 1; i <= n; ++i) {
    double fs_top = 0.0;
    double fs_bottom = 0.0;
    if (seg.seg_soil_type(i) - 1.0 <= TOL_1E_6) {
      const double phi = seg.seg_friction_angle(i);
      const double t = api_sand_friction_ratio(phi, seg.seg_earth_pressure_coefficient(i));
      fs_top = std::min(t * seg.seg_effective_stress.top(i), seg.seg_max_unit_friction(i));
      fs_bottom = std::min(t * seg.seg_effective_stress.bottom(i), seg.seg_max_unit_friction(i));
      if (uses_method_plug_pairs(code)) {
        fs_top = pairs.top(i);
        fs_bottom = pairs.bottom(i);
      } else if (code == tip_method::API) {
        const double limit =
            api_sand_friction_limit(api_interface_angle(phi), s.run.unit_system == unit_system::SI);
        fs_top = std::min(fs_top, limit);
        fs_bottom = std::min(fs_bottom, limit);
      }
    } else {
      double& stress_bottom = seg.seg_effective_stress.bottom(i);
      stress_bottom = std::max(stress_bottom, TOL_1E_10);
      const double alpha = api_clay_alpha(seg.seg_undrained_strength(i), stress_bottom);
      const double fs =
          uses_method_plug_pairs(code) ? pairs.top(i) : alpha * seg.seg_remolded_strength(i);
      fs_top = fs;
      fs_bottom = fs;
    }
    tip.seg_plug_unit_friction.top(i) = fs_top;
    tip.seg_plug_unit_friction.bottom(i) = fs_bottom;
    const double h = tip_profile::segment_thickness(seg, i);
    const double increment = h * (fs_top + fs_bottom) * inner_perimeter_factor * along_pile;
    const double below = tip.point_plug_friction(2 * i - 1) + increment;
    tip.point_plug_friction(2 * i) = below;
    tip.point_plug_friction(2 * i + 1) = below;
  }
  // A pile declared unplugged carries no plug friction.
  if (s.run.plug_condition == plug_condition::UNPLUGGED) {
    for (int p = 1; p <= 2 * n + 1; ++p) tip.point_plug_friction(p) = 0.0;
  }
}

// Step 5: plug friction over the end-section length just above every row, and its increments.
void compute_end_section_plug_friction_at_rows(State& s, int m) {
  TipCapacityWork& tip = s.tip;
  const auto plug_friction = [&tip](int p) { return tip.point_plug_friction(p); };
  const double v = s.pile.vertical_increment;
  for (int j = 1; j <= m; ++j) {
    const double y = (j - 1) * v;
    const double at_row =
        j == 1 ? tip.point_plug_friction(1) : tip_profile::value_at_depth(s.seg, plug_friction, y);
    const double end_depth = y - s.pile.end_section_length;
    const double at_section_top =
        (j == 1 || end_depth <= TOL_1E_6)
            ? 0.0
            : tip_profile::value_at_depth(s.seg, plug_friction, end_depth);
    tip.row_end_section_plug_friction(j) = at_row - at_section_top;
    tip.row_end_section_plug_increment(j) =
        j == 1 ? tip.row_end_section_plug_friction(1)
               : tip.row_end_section_plug_friction(j) - tip.row_end_section_plug_friction(j - 1);
  }
}

// Step 6: the annulus tip at the rows, at the row depth or averaged over the tip window.
void compute_annulus_tip_at_rows(State& s, int m) {
  TipCapacityWork& tip = s.tip;
  const int n = s.seg.segment_count;
  const auto annulus = [&tip](int p) { return tip.point_annulus_tip.point(p); };
  const double v = s.pile.vertical_increment;
  // A negative averaging option is taken as no averaging, here and for the plugged tip.
  if (s.run.tip_averaging_option < 1) {
    for (int j = 1; j <= m; ++j) {
      tip.row_annulus_tip(j) =
          j == 1 ? annulus(1) : tip_profile::value_at_depth(s.seg, annulus, (j - 1) * v);
    }
    return;
  }
  const bool english = s.run.unit_system < unit_system::SI;
  const double w = s.run.tip_averaging_diameters * s.pile.outside_diameter /
                   (english ? INCHES_PER_FOOT : MM_PER_METRE);
  for (int i = 1; i <= n; ++i) {
    tip.seg_annulus_integral(i) =
        (annulus(2 * i - 1) + annulus(2 * i)) / 2.0 * tip_profile::segment_thickness(s.seg, i);
  }
  const auto integral = [&tip](int i) { return tip.seg_annulus_integral(i); };
  for (int j = 1; j <= m; ++j) {
    tip.row_annulus_tip(j) = tip_profile::window_mean(s.seg, annulus, integral, (j - 1) * v, w);
  }
}

}  // namespace

void check_tip_method_code(int code) {
  if (code < 1 || code > tip_method::COUNT) {
    throw InternalError("tip capacity asked for tip method code " + std::to_string(code));
  }
}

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
  compute_unit_end_bearing(state);
  compute_tip_capacity_from_unit_end_bearing(state);
}

void compute_tip_capacity_from_unit_end_bearing(State& state) {
  const int code = state.analysis.tip_method_code;
  check_tip_method_code(code);
  const int m = tip_row_count(state.pile);
  compute_annulus_tip_at_points(state, code);
  compute_plug_friction_at_points(state, code);
  compute_end_section_plug_friction_at_rows(state, m);
  compute_annulus_tip_at_rows(state, m);
  select_plugged_or_unplugged_tip(state);
}

}  // namespace varno
