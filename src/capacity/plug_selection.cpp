// The plugged or unplugged tip of a pile at every row of the penetration grid.
//
// An open-ended pipe driven into soil either cores (soil enters the pipe and the tip resistance
// is the annulus of the wall plus the friction of the soil plug on the inside of the pipe) or
// plugs (the soil plug moves with the pile and the full section bears). The smaller of the two
// governs. The plug length builds up from the ground surface down: while the pipe cores, the
// soil enters over the whole step; once it plugs, the plug grows only by the part of the
// plugged capacity that the plug friction must still supply. In tension the tip resistance is
// the self weight of the pile, submerged below the water table.

#include <algorithm>
#include <cmath>

#include "capacity/method_table.h"
#include "capacity/tip_capacity.h"
#include "capacity/tip_depth_profile.h"
#include "common/errors.h"

namespace varno {
namespace {

// Unit weights of the pile material (kcf / kN/m3) and of water.
constexpr PerUnitSystem TIMBER_UNIT_WEIGHT{sp(0.05f), 7.854350566864014};
constexpr PerUnitSystem CONCRETE_UNIT_WEIGHT{sp(0.15f), 23.563051223754883};
constexpr PerUnitSystem STEEL_UNIT_WEIGHT{sp(0.49f), 76.9726333618164};
constexpr PerUnitSystem WATER_UNIT_WEIGHT{sp(0.0624f), sp(9.8f)};
// A water table shallower than this acts just below the ground surface.
constexpr double SHALLOW_WATER_TABLE = 1.0;
constexpr double SHALLOW_WATER_TABLE_DEPTH = 0.1;

const PerUnitSystem& pile_unit_weight(int type) {
  if (type == pile_type::TIMBER) return TIMBER_UNIT_WEIGHT;
  if (type == pile_type::PRECAST_CONCRETE) return CONCRETE_UNIT_WEIGHT;
  return STEEL_UNIT_WEIGHT;
}

// Self weight of the pile, the stick-up included, down to a penetration.
struct SelfWeight {
  double material = 0.0;     // t
  double water = 0.0;        // gamma_w
  double weight_area = 0.0;  // o, the material section
  double full_area = 0.0;    // ai, the full section
  double water_table = 0.0;  // W
  double stickup = 0.0;
  bool full_section_buoyancy = false;

  double at(double depth) const {
    double weight = 0.0;
    if (depth <= water_table) {
      weight = material * weight_area * depth;
    } else if (full_section_buoyancy) {
      // A closed section displaces water over its full area.
      weight = material * weight_area * depth - water * full_area * (depth - water_table);
    } else {
      weight = material * weight_area * water_table +
               (material - water) * weight_area * (depth - water_table);
    }
    return weight + material * weight_area * stickup;
  }
};

}  // namespace

void select_plugged_or_unplugged_tip(const MethodInputs& in, const MethodRow& row,
                                     const SegmentDepths& depths, TipCapacityWork& tip,
                                     MethodResult& own) {
  const int m = in.row_count;
  const PileSegments& seg = in.column;
  const int n = seg.segment_count;
  const PileProperties& pile = in.pile;
  const RunOptions& run = in.run;
  const UnitFactors& units = in.units;
  const double diameter_to_length = units.diameter_per_length;
  const double diameter_squared_to_area = units.diameter_squared_per_area;
  const double v = pile.vertical_increment;
  const double along_pile = pile.length_increment / v;

  // 1. Plugged area, at the tip diameter of a tapered pile.
  double d = pile.outside_diameter / diameter_to_length;
  if (pile.taper_angle > 0.0) {
    d -= (pile.stickup_length + pile.pile_length) * 2.0 *
         std::tan(pile.taper_angle * TAPER_RADIANS_PER_DEGREE);
  }
  const double plugged_area = pile.tip_area > TOL_1E_4 ? pile.tip_area : PI_OVER_4_TIP * d * d;

  // 2. The maximum plugged tip of each segment (the segment heights are the soil column's).
  for (int i = 1; i <= n; ++i) {
    tip.seg_max_tip(i) = seg.seg_max_unit_bearing(i) * plugged_area;
    tip.seg_max_tip_integral(i) = tip.seg_max_tip(i) * tip_profile::segment_thickness(seg, i);
  }

  // 3. Plugged tip at the points. ICP/MTD: a plugged pile never bears less than its annulus.
  for (int p = 1; p <= 2 * n; ++p) {
    double plugged = tip.point_unit_end_bearing.point(p) * plugged_area;
    if (row.plugged_tip_at_least_annulus) {
      plugged = std::max(plugged, tip.point_annulus_tip.point(p));
    }
    tip.point_plugged_tip.point(p) = plugged;
  }
  for (int i = 1; i <= n; ++i) {
    tip.seg_plugged_integral(i) = (tip.point_plugged_tip.top(i) + tip.point_plugged_tip.bottom(i)) /
                                  2.0 * tip_profile::segment_thickness(seg, i);
  }

  // 4. Plugged tip at the rows, limited by the maximum unit bearing. A negative averaging
  //    option is taken as no averaging, as for the annulus tip.
  const auto plugged_point = [&tip](int p) { return tip.point_plugged_tip.point(p); };
  const auto plugged_integral = [&tip](int i) { return tip.seg_plugged_integral(i); };
  const auto max_point = [&tip](int p) { return tip.seg_max_tip((p + 1) / 2); };
  const auto max_integral = [&tip](int i) { return tip.seg_max_tip_integral(i); };
  const bool averaging = run.tip_averaging_option >= 1;
  const double half_window =
      run.tip_averaging_diameters * pile.outside_diameter / diameter_to_length;
  tip_profile::IntegratedProfile plugged_profile(depths, plugged_point, plugged_integral);
  tip_profile::IntegratedProfile max_profile(depths, max_point, max_integral);
  for (int j = 1; j <= m; ++j) {
    const double y = (j - 1) * v;
    double plugged = 0.0;
    double max_tip = 0.0;
    if (averaging) {
      plugged = plugged_profile.window_mean(y, half_window);
      max_tip = max_profile.window_mean(y, half_window);
    } else if (j == 1) {
      plugged = n >= 1 ? tip.point_plugged_tip.point(1) : 0.0;
      max_tip = n >= 1 ? tip.seg_max_tip(1) : 0.0;
    } else {
      plugged = plugged_profile.value_at(y);
      max_tip = max_profile.value_at(y);
    }
    tip.row_max_tip(j) = max_tip;
    tip.row_plugged_tip(j) = plugged - max_tip > TOL_1E_6 ? max_tip : plugged;
  }

  // 5. Water table and self weight. A water table given shallower than 1 ft or 1 m acts just
  //    below the ground surface.
  const double given_water_table = in.soil.water_table_depth;
  const double water_table =
      given_water_table < SHALLOW_WATER_TABLE ? SHALLOW_WATER_TABLE_DEPTH : given_water_table;
  const bool closed = pile.inside_diameter < TOL_1E_10 || pile.closed_end == pile_end::CLOSED;
  SelfWeight weight;
  weight.material = units.of(pile_unit_weight(pile.pile_type));
  weight.water = units.of(WATER_UNIT_WEIGHT);
  weight.weight_area = PI_OVER_4_TIP *
                       (pile.outside_diameter * pile.outside_diameter -
                        pile.inside_diameter * pile.inside_diameter) /
                       diameter_squared_to_area;
  if (pile.cross_section_area > TOL_1E_6) {
    weight.weight_area = pile.cross_section_area / units.given_area_per_area;
  }
  weight.full_area =
      PI_OVER_4_TIP * pile.outside_diameter * pile.outside_diameter / diameter_squared_to_area;
  weight.water_table = water_table;
  weight.stickup = pile.stickup_length;
  const bool closed_section_type = pile.pile_type == pile_type::STEEL_PIPE ||
                                   pile.pile_type == pile_type::RAYMOND_STEP_TAPER ||
                                   pile.pile_type == pile_type::RAYMOND_UNIFORM_TAPER ||
                                   pile.pile_type == pile_type::MONOTUBE_TAPERED;
  weight.full_section_buoyancy =
      closed && closed_section_type && pile.cross_section_area > TOL_1E_5;
  const bool tension = run.loading_type == loading::TENSION;

  // The plug starts empty at the ground surface in every computation.
  for (int j = 1; j <= m; ++j) {
    tip.row_accumulated_plug_friction(j) = 0.0;
    own.plug_length(j) = 0.0;
  }

  // The method's tip, before the LRFD bearing factor that the driver applies to tip_capacity.
  const auto store = [&own](int j, double tip_value, int flag) {
    own.tip_capacity(j) = tip_value;
    own.unfactored_tip_capacity(j) = tip_value;
    own.plug_flag(j) = flag;
  };

  // 6. Closed end: always plugged.
  if (closed) {
    for (int j = 1; j <= m; ++j) {
      if (tension) tip.row_plugged_tip(j) = weight.at((j - 1) * v);
      tip.row_unplugged_tip(j) = 0.0;
      store(j, tip.row_plugged_tip(j), plug_state::PLUGGED);
    }
    return;
  }

  // 7. Open end.
  const bool solid_end_section =
      pile.end_section_inside_diameter < TOL_1E_4 && pile.end_section_length > TOL_1E_4;
  auto& x = tip.row_accumulated_plug_friction;
  auto& plug_length = own.plug_length;
  for (int j = 1; j <= m; ++j) {
    const double y = (j - 1) * v;
    const double annulus = tip.row_annulus_tip(j);
    const double increment = tip.row_end_section_plug_increment(j);
    // The plug friction mobilised inside the end section is never below zero: where weaker
    // soil enters the end section after the plug has taken only part of a step's friction, the
    // fall of the end-section friction releases what was mobilised, no more, and the plug
    // cannot pull the pile out of the ground under a compressive load.
    const double entered = j == 1 ? 0.0 : std::max(0.0, x(j - 1) + increment);
    const double unplugged = j == 1 ? annulus : entered + annulus;
    tip.row_unplugged_tip(j) = unplugged;
    double& plugged = tip.row_plugged_tip(j);
    const double step_along_pile = j == 1 ? 0.0 : (y - (j - 2) * v) * along_pile;
    double tip_value = 0.0;
    int flag = plug_state::PLUGGED;
    if (unplugged - plugged > TOL_1E_6 && run.plug_condition != plug_condition::UNPLUGGED) {
      if (tension) plugged = weight.at(y);
      tip_value = plugged;
      flag = plug_state::PLUGGED;
      if (j >= 2) {
        const double still_needed = plugged - x(j - 1) - annulus;
        // The plug lengthens by the share of the step whose friction the plugged capacity still
        // needs. A step that adds no plug friction cannot lengthen the plug (in compression the
        // branch already implies an increment above 2e-6; in tension, where the self weight
        // stands for the plugged tip, a rounding residue must not divide the step).
        if (still_needed > TOL_1E_6 && increment > TOL_1E_6) {
          x(j) = x(j - 1) + still_needed;
          plug_length(j) = plug_length(j - 1) + step_along_pile * still_needed / increment;
        } else {
          x(j) = x(j - 1);
          plug_length(j) = plug_length(j - 1);
        }
      }
    } else {
      if (tension) plugged = weight.at(y);
      tip_value = tension ? plugged : unplugged;
      if (j >= 2) {
        x(j) = entered;
        plug_length(j) = plug_length(j - 1) + step_along_pile;
      }
      flag = solid_end_section ? plug_state::PLUGGED : plug_state::UNPLUGGED;
      if (run.plug_condition == plug_condition::PLUGGED) {
        tip_value = plugged;
        flag = plug_state::PLUGGED;
      } else if (run.plug_condition == plug_condition::UNPLUGGED) {
        flag = plug_state::UNPLUGGED;
      }
    }
    store(j, tip_value, flag);
  }
}

}  // namespace varno
