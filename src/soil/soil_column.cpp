#include "soil/soil_column.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"
#include "input/completion.h"
#include "soil/friction_angle.h"
#include "soil/penetration_grid.h"
#include "soil/soil_messages.h"

namespace varno {

using soil_detail::diameter_unit;
using soil_detail::fixed_text;
using soil_detail::input_file_text;
using soil_detail::integer_text;
using soil_detail::length_unit;

namespace {

// Far beyond every capacity, yet a plain int: used to report absurd counts.
constexpr double kCountCeiling = 1.0e9;
constexpr double kRightAngleDegrees = 90.0;

// Critical depth in diameters by the friction angle of a cohesionless segment (Meyerhof's
// limiting depth: 10 D in loose, 15 D in medium dense, 20 D in dense sand).
constexpr double kMediumDenseAngle = 33.0;
constexpr double kDenseAngle = 36.0;
constexpr double kLooseDiameters = 10.0;
constexpr double kMediumDiameters = 15.0;
constexpr double kDenseDiameters = 20.0;

// Outside diameter in ft (English) or m (SI).
double diameter_in_length_units(const State& state) {
  return state.pile.outside_diameter / state.units.diameter_per_length;
}

[[noreturn]] void refuse_input(const State& state, const std::string& where,
                               const std::string& what) {
  throw AnalysisStopped(StopCause::refused_input(input_file_text(state) + ", " + where + ":\n" +
                                                 what + "\nCOMPUTATION DOES NOT PROCEED."));
}

}  // namespace

void check_pile_geometry(const State& state) {
  const PileProperties& pile = state.pile;
  const SoilProfile& soil = state.soil;
  const std::string unit = length_unit(state);

  if (!(pile.length_increment > 0.0)) {
    refuse_input(state, "INPUT RECORD 7",
                 "THE LENGTH INCREMENT " + fixed_text(pile.length_increment, 3) + " " + unit +
                     " IS NOT POSITIVE; THE PILE CANNOT BE DIVIDED INTO SEGMENTS.");
  }
  check_printing_increment(state);
  if (soil.point_count < 2) {
    refuse_input(state, "INPUT RECORD 4",
                 "THE SOIL PROFILE HAS " + integer_text(soil.point_count) +
                     " POINTS; AT LEAST ONE LAYER (A TOP AND A BOTTOM POINT) IS NEEDED.");
  }
  if (!(pile.stickup_length < pile.input_pile_length)) {
    refuse_input(state, "PILE RECORD LINE (INPUT RECORD 5)",
                 "THE STICK-UP LENGTH " + fixed_text(pile.stickup_length, 2) + " " + unit +
                     " (ITEM 7) IS NOT SHORTER THAN THE TOTAL PILE LENGTH " +
                     fixed_text(pile.input_pile_length, 2) + " " + unit +
                     " (ITEM 6):\nTHE PILE HAS NO EMBEDDED LENGTH.");
  }
  if (!(std::abs(pile.input_batter_angle) < kRightAngleDegrees)) {
    refuse_input(state, "INPUT RECORD 6",
                 "THE BATTER ANGLE " + fixed_text(pile.input_batter_angle, 2) +
                     " DEGREES IS NOT LESS THAN 90 DEGREES; THE PILE WOULD NOT GO DOWN INTO "
                     "THE SOIL.");
  }
  const double first_thickness = soil.point_depth(2) - soil.point_depth(1);
  if (!(first_thickness > 0.0)) {
    refuse_input(state, "SOIL POINTS 1 AND 2",
                 "THE FIRST SOIL LAYER FROM " + fixed_text(soil.point_depth(1), 2) + " TO " +
                     fixed_text(soil.point_depth(2), 2) + " " + unit +
                     " HAS NO THICKNESS; ITS PROPERTIES CANNOT BE INTERPOLATED.");
  }
  const double diameter = diameter_in_length_units(state);
  if (!(diameter > 0.0)) {
    refuse_input(state, "PILE RECORD LINE (INPUT RECORD 5)",
                 "THE PILE DIAMETER " + fixed_text(pile.outside_diameter, 2) + " " +
                     diameter_unit(state) + " IS NOT POSITIVE.");
  }
  // The annulus, the steel section and the soil plug all need a wall of positive thickness.
  for (const auto& [value, what] :
       {std::pair{pile.inside_diameter, "INSIDE DIAMETER (ITEM 4)"},
        std::pair{pile.end_section_inside_diameter, "INSIDE DIAMETER OF THE END SECTION"}}) {
    if (value < 0.0 || !(value < pile.outside_diameter)) {
      refuse_input(state, "PILE RECORD LINE (INPUT RECORD 5)",
                   std::string("THE ") + what + " " + fixed_text(value, 2) + " " +
                       diameter_unit(state) + " IS NOT BETWEEN ZERO AND THE OUTSIDE DIAMETER " +
                       fixed_text(pile.outside_diameter, 2) + " " + diameter_unit(state) + ".");
    }
  }
  if (pile.taper_angle > 0.0) {
    const double total = pile.stickup_length + (pile.input_pile_length - pile.stickup_length);
    const double tip_diameter = tapered_tip_diameter(pile, state.units);
    if (!(tip_diameter > 0.0)) {
      const double shown = tip_diameter * state.units.diameter_per_length;
      refuse_input(state, "INPUT RECORD 7",
                   "THE TAPER ANGLE " + fixed_text(pile.taper_angle, 3) +
                       " DEGREES NARROWS THE PILE DIAMETER OF " +
                       fixed_text(pile.outside_diameter, 2) + " " + diameter_unit(state) + " TO " +
                       fixed_text(shown, 2) + " " + diameter_unit(state) + " AT THE TIP\nOF THE " +
                       fixed_text(total, 2) + " " + unit +
                       " PILE: THE DIAMETER MUST STAY POSITIVE OVER THE WHOLE PILE.");
    }
  }
}

SoilExtentCheck check_soil_extent(const State& state) {
  const PileProperties& pile = state.pile;
  const SoilProfile& soil = state.soil;
  // On the total length as read and the batter in degrees: the vertical embedded length plus
  // two diameters must lie within the soil profile.
  SoilExtentCheck check;
  check.required_depth = (pile.input_pile_length - pile.stickup_length) *
                             std::cos(pile.input_batter_angle * PI_SINGLE / 180.0) +
                         2.0 * pile.outside_diameter / state.units.diameter_per_length;
  check.console_warning =
      soil.point_count >= 1 && check.required_depth > soil.point_depth(soil.point_count);
  if (check.required_depth > soil.deepest_soil_depth) {
    throw AnalysisStopped(StopCause::soil_extent(soil.deepest_soil_depth, check.required_depth,
                                                 check.console_warning));
  }
  return check;
}

namespace {

// INT(depth / increment + 1e-6): the tolerance makes a depth that is a whole number of
// increments count fully (0.7 / 0.1 is 6.999999999999999).
double whole_increments(double depth, double increment) {
  return std::trunc(depth / increment + TOL_1E_6);
}

// The same as a count, clamped when absurdly large.
int count_increments(double depth, double increment) {
  const double quotient = whole_increments(depth, increment);
  if (!(quotient < kCountCeiling)) return static_cast<int>(kCountCeiling);
  if (quotient < 0.0) return 0;
  return static_cast<int>(quotient);
}

}  // namespace

int compute_segment_count(const State& state) {
  const int n = count_increments(state.soil.deepest_soil_depth, state.pile.vertical_increment);
  return n < MAX_COLUMN_SEGMENTS ? n : MAX_COLUMN_SEGMENTS;
}

void prepare_soil_column(State& state) {
  PileProperties& pile = state.pile;
  SoilProfile& soil = state.soil;

  // Snap the profile points to the computation increment, each against the point above as
  // already snapped: a thin layer vanishes or grows to one increment. A gap of exactly half an
  // increment grows; the comparisons allow the depth tolerance, so that a gap typed as half an
  // increment (2.48 ft of 4.96 ft, computed as 2.479999999999997) is not taken for less by the
  // rounding of one unit system and not of the other.
  const double dz = pile.length_increment;
  for (int i = 2; i <= soil.point_count; ++i) {
    const double gap = soil.point_depth(i) - soil.point_depth(i - 1);
    if (gap < 0.5 * dz - TOL_1E_6) {
      soil.point_depth(i) = soil.point_depth(i - 1);
    } else if (gap < dz - TOL_1E_6) {
      soil.point_depth(i) = soil.point_depth(i - 1) + dz;
    }
  }

  // Each segment is one length increment along the pile and one vertical increment high.
  pile.vertical_increment = pile.length_increment * std::cos(pile.batter_angle);

  // The segment limit is judged on the soil depth in length increments.
  // The count goes into the message as it is, however large.
  const double along = whole_increments(soil.deepest_soil_depth, pile.length_increment);
  if (!(along <= MAX_SEGMENTS)) throw AnalysisStopped(StopCause::segment_limit(along));
  // The column itself is counted in vertical increments, so that under a battered pile it
  // reaches as deep as the soil profile (within the capacity) and not only to the profile's
  // depth times the cosine of the batter. For a vertical pile both counts are the same.
  const int n = compute_segment_count(state);
  state.seg.segment_count = n;

  // The result rows have a capacity of their own; refuse here, before any pass needs them.
  check_penetration_grid(state);

  // The segment that ends at the tip row must exist: the rows run to the embedded length.
  const int rows = compute_row_count(pile);
  if (n < rows - 1) {
    const std::string unit = length_unit(state);
    throw AnalysisStopped(StopCause::refused_input(
        "THE SOIL COLUMN OF " + integer_text(n) + " SEGMENTS ENDS AT A DEPTH OF " +
        fixed_text(static_cast<double>(n) * pile.vertical_increment, 2) + " " + unit +
        ",\nABOVE THE PILE TIP AT A DEPTH OF " +
        fixed_text(static_cast<double>(rows - 1) * pile.vertical_increment, 2) + " " + unit +
        "\nTHE SOIL PROFILE MUST REACH THE PILE TIP. COMPUTATION DOES NOT PROCEED."));
  }
  // Below the deepest segment the tip computation holds the last segment's values, which is
  // right only where the soil profile itself ends: a column cut short by the segment store
  // must still reach the bottom of the tip averaging window.
  const int needed = count_increments(soil.deepest_soil_depth, pile.vertical_increment);
  if (needed > n) {
    const double window = state.run.tip_averaging_option < 1
                              ? 0.0
                              : state.run.tip_averaging_diameters * diameter_in_length_units(state);
    const double column_bottom = static_cast<double>(n) * pile.vertical_increment;
    const double window_bottom = static_cast<double>(rows - 1) * pile.vertical_increment + window;
    if (column_bottom < window_bottom) {
      const std::string unit = length_unit(state);
      throw AnalysisStopped(StopCause::refused_input(
          "THE SOIL COLUMN UNDER THE BATTERED PILE NEEDS " + integer_text(needed) +
          " SEGMENTS OF " + fixed_text(pile.vertical_increment, 4) + " " + unit +
          " TO REACH THE SOIL DEPTH;\nITS " + integer_text(n) + " SEGMENTS END AT A DEPTH OF " +
          fixed_text(column_bottom, 2) + " " + unit + ", ABOVE THE BOTTOM OF THE TIP WINDOW AT " +
          fixed_text(window_bottom, 2) + " " + unit +
          ".\nPLEASE INCREASE THE LENGTH INCREMENT (INPUT RECORD 7). COMPUTATION DOES NOT "
          "PROCEED."));
    }
  }
}

void build_pile_segments(State& state) {
  const SoilProfile& soil = state.soil;
  const RunOptions& run = state.run;
  PileSegments& seg = state.seg;
  const int n = compute_segment_count(state);
  if (n >= 1 && soil.point_count < 2) throw InternalError("soil profile without a layer");

  const double v = state.pile.vertical_increment;
  const int last_point = soil.point_count;
  // User unit load transfers are reduced only where the pile is pulled.
  const double tension_factor =
      run.loading_type == loading::TENSION ? run.tension_reduction_factor : 1.0;
  const double psf_per_stress = state.units.psf_per_stress;

  seg.seg_top_depth(1) = 0.0;
  int w = 1;
  for (int i = 1; i <= n; ++i) {
    // Depths by repeated addition of the vertical increment.
    seg.seg_bottom_depth(i) = seg.seg_top_depth(i) + v;
    seg.seg_top_depth(i + 1) = seg.seg_bottom_depth(i);
    seg.seg_height(i) = seg.seg_bottom_depth(i) - seg.seg_top_depth(i);
    const double top = seg.seg_top_depth(i);

    // The pair of consecutive points whose lower point lies more than 1e-6 below the top; a
    // top on a boundary takes the layer below. The search stops at the last pair.
    while (w + 1 < last_point && soil.point_depth(w + 1) - top <= TOL_1E_6) ++w;
    const bool below_profile = soil.point_depth(w + 1) - top <= TOL_1E_6;

    const double u = top + 0.5 * v - soil.point_depth(w);
    const double t = soil.point_depth(w + 1) - soil.point_depth(w);
    // Linear in the pair at the segment middle, extrapolated along the same line outside it;
    // below the last profile point the values of the last pair are held (the parameter is
    // clamped to the pair), and a pair without thickness gives the value of its nearer point.
    // A value that both points give as zero or more is not carried below zero: a strength, a
    // unit weight or a coefficient falling steeply across a gap between layers (from 2 ksf to 0
    // over 1.4 ft) would otherwise reach a segment that straddles the gap's lower point as a
    // negative one, and with it a side friction that pulls against the load.
    auto value = [&](int c) {
      const double a = soil.soil(w, c);
      const double b = soil.soil(w + 1, c);
      if (t == 0.0) return u <= 0.0 ? a : b;
      if (below_profile) {
        if (t < 0.0 || u >= t) return b;
        if (u <= 0.0) return a;
      }
      const double line = a + (b - a) / t * u;
      return (a >= 0.0 && b >= 0.0 && line < 0.0) ? 0.0 : line;
    };
    // The user's limits: a point without one holds the marker 9999999, which is no quantity.
    // Between such a point and one with a limit the line still runs from "no limit" to the
    // limit, but carried past either point it gives a limit far below zero (from 9999999 at
    // one point to 30 kPa at the next it falls by as much again over the same depth), which
    // would take the side and tip resistance of that segment with it. Such a pair is held at
    // its points.
    auto limit_value = [&](int c) {
      const double a = soil.soil(w, c);
      const double b = soil.soil(w + 1, c);
      if ((a == NO_USER_LIMIT) != (b == NO_USER_LIMIT) && t > 0.0) {
        if (u <= 0.0) return a;
        if (u >= t) return b;
      }
      return value(c);
    };

    seg.seg_soil_type(i) = soil.soil(w, soil_col::SOIL_TYPE);
    const double k = value(soil_col::EARTH_PRESSURE_COEFFICIENT);
    seg.seg_earth_pressure_coefficient(i) = k == 0.0 ? DEFAULT_EARTH_PRESSURE_COEFFICIENT : k;
    seg.seg_effective_unit_weight(i) = value(soil_col::EFFECTIVE_UNIT_WEIGHT);
    seg.seg_friction_angle(i) = value(soil_col::FRICTION_ANGLE);
    seg.seg_bearing_capacity_factor(i) = value(soil_col::BEARING_CAPACITY_FACTOR);
    seg.seg_max_unit_friction(i) = limit_value(soil_col::MAX_UNIT_FRICTION);
    seg.seg_max_unit_bearing(i) = limit_value(soil_col::MAX_UNIT_BEARING);
    seg.seg_undrained_strength(i) = value(soil_col::UNDRAINED_STRENGTH);
    seg.seg_remolded_strength(i) = value(soil_col::REMOLDED_STRENGTH);
    seg.seg_strength_ratio_or_blow_count(i) = value(soil_col::STRENGTH_RATIO_OR_BLOW_COUNT);
    seg.seg_plasticity_index(i) = value(soil_col::PLASTICITY_INDEX);
    seg.seg_cone_resistance(i) = value(soil_col::CONE_RESISTANCE);
    const double user_friction = value(soil_col::USER_UNIT_FRICTION) * tension_factor;
    const double user_bearing = value(soil_col::USER_UNIT_BEARING) * tension_factor;
    seg.seg_user_unit_friction(i) = user_friction / psf_per_stress;
    seg.seg_user_unit_bearing(i) = user_bearing / psf_per_stress;
    seg.seg_lrfd_friction_factor(i) = value(soil_col::LRFD_FRICTION_FACTOR);
    seg.seg_lrfd_bearing_factor(i) = value(soil_col::LRFD_BEARING_FACTOR);
    const double column17 = value(soil_col::ADHESION_CASE_OR_TIP_MOVEMENT);
    seg.seg_reference_tip_movement(i) = column17;
    seg.seg_adhesion_case(i) = column17;
    seg.seg_peak_movement(i) = value(soil_col::PEAK_MOVEMENT);
  }
  seg.segment_count = n;
}

void compute_effective_stress_profile(State& state) {
  PileSegments& seg = state.seg;
  const RunOptions& run = state.run;
  const int n = seg.segment_count;
  const UnitFactors& units = state.units;
  auto& stress = seg.seg_effective_stress;
  auto& limited = seg.seg_critical_effective_stress;

  // Vertical effective stress from the effective unit weights (buoyant below the water
  // table as the user gave them), in ksf (pcf x ft / 1000) or kPa.
  auto weight_of = [&](int i, double height) {
    const double w = height * seg.seg_effective_unit_weight(i);
    return w / units.psf_per_stress;
  };

  // The critical depth in force: the input's, or under option 1 the one found below.
  seg.critical_depth =
      run.critical_depth_option == critical_depth_option::BY_STRESS ? 0.0 : run.critical_depth;
  const double critical_stress = units.of(CRITICAL_STRESS);

  stress.top(1) = 0.0;
  for (int i = 1; i <= n; ++i) {
    stress.bottom(i) = stress.top(i) + weight_of(i, seg.seg_bottom_depth(i) - seg.seg_top_depth(i));
    stress.top(i + 1) = stress.bottom(i);

    const double stress_psi = units.english
                                  ? stress.bottom(i) * PSF_PER_KSF / SQUARE_INCHES_PER_SQUARE_FOOT
                                  : stress.bottom(i) / KPA_PER_PSI;
    // A missing friction angle is estimated from the blow count whatever the soil type; with
    // no blow count it stays as given.
    if (seg.seg_friction_angle(i) < TOL_1E_10 && seg.seg_strength_ratio_or_blow_count(i) > 0.0) {
      seg.seg_friction_angle(i) =
          estimate_friction_angle_from_spt(seg.seg_strength_ratio_or_blow_count(i), stress_psi);
    }
    // Undrained strength from the cone resistance, su = qc / 15 (qc held in psf in English).
    if (seg.seg_undrained_strength(i) < TOL_1E_10) {
      const double cone = seg.seg_cone_resistance(i) / units.psf_per_stress;
      seg.seg_undrained_strength(i) = cone / CONE_FACTOR_UNDRAINED;
    }
    // Critical depth by stress: the bottom of the first segment (from the second on) whose
    // effective stress exceeds 3.5 ksf.
    if (i >= 2 && run.critical_depth_option == critical_depth_option::BY_STRESS &&
        stress.bottom(i) > critical_stress && seg.critical_depth < TOL_1E_5) {
      seg.critical_depth = seg.seg_bottom_depth(i);
    }
  }
  if (n < 1) return;

  const double diameter = diameter_in_length_units(state);
  auto is_clay = [&](int i) { return !(seg.seg_soil_type(i) < 1.5 || seg.seg_soil_type(i) > 2.5); };
  auto depth_by_density = [&](int i) {
    const double phi = seg.seg_friction_angle(i);
    if (phi < kMediumDenseAngle) return kLooseDiameters * diameter;
    if (phi < kDenseAngle) return kMediumDiameters * diameter;
    return kDenseDiameters * diameter;
  };

  // A clay segment takes the critical depth of the segment above it; the clay segments at
  // the head of the range take that of the deepest cohesionless segment.
  double h = 0.0;
  for (int i = n; i >= 2; --i) {
    if (!is_clay(i)) {
      h = depth_by_density(i);
      break;
    }
  }

  limited.bottom(1) = stress.bottom(1);
  double cached_depth = 0.0;
  double cached_stress = 0.0;
  bool cached = false;
  for (int i = 2; i <= n; ++i) {
    if (!is_clay(i)) h = depth_by_density(i);
    const double depth = run.critical_depth_option > 0 ? seg.critical_depth : h;
    // A critical depth that is never reached (none found by stress, an all-clay column, a
    // user depth of 0) sets no limit.
    if (depth <= 0.0 || seg.seg_bottom_depth(i) < depth) {
      limited.bottom(i) = stress.bottom(i);
      continue;
    }
    if (!cached || depth != cached_depth) {
      // The stress at the critical depth, extended from the top of the segment above the
      // first one that reaches it. That segment exists: segment i reaches the depth.
      int j = 2;
      while (seg.seg_bottom_depth(j) < depth) ++j;
      const int k = j - 1;
      cached_stress = stress.top(k) + weight_of(k, depth - seg.seg_top_depth(k));
      cached_depth = depth;
      cached = true;
    }
    limited.bottom(i) = cached_stress;
  }
  limited.top(1) = 0.0;
  for (int i = 2; i <= n; ++i) limited.top(i) = limited.bottom(i - 1);
}

}  // namespace varno
