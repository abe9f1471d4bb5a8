#include "input/input_data_file.h"

#include <string>
#include <vector>

#include "capacity/method_table.h"
#include "common/codes.h"
#include "common/constants.h"
#include "input/completion.h"
#include "input/free_format_reader.h"
#include "input/input_ranges.h"

namespace varno {

namespace {

// Numbers that the pile record line must hold: perimeter, tip area, outside and inside
// diameter, modulus, total length and stick-up.
constexpr std::size_t PILE_RECORD_REQUIRED_NUMBERS = 7;
// With exactly this many numbers the last one is the tip averaging option.
constexpr std::size_t PILE_RECORD_NUMBERS_WITH_AVERAGING = 10;
constexpr double TIP_AVERAGING_NONE = 0.0;
constexpr double TIP_AVERAGING_SHORT = 1.5;  // diameters
constexpr double TIP_AVERAGING_LONG = 3.0;   // diameters

const char* const kMethodFlagNames[method::COUNT] = {
    "method_selected(1)", "method_selected(2)", "method_selected(3)",
    "method_selected(4)", "method_selected(5)", "method_selected(6)",
    "method_selected(7)", "method_selected(8)", "method_selected(9)",
};

std::string item_text(std::string_view name) { return "item '" + std::string(name) + "': "; }

// The numbers of the pile record line that the analysis reads as quantities, with their ranges
// (items 8 and 10 are options, truncated to integers).
struct PileLineItem {
  std::size_t position;  // from 1
  std::string_view name;
  const InputRange* range;
};
constexpr PileLineItem kPileLineItems[] = {
    {1, "pile_perimeter", &input_range::PILE_PERIMETER},
    {2, "tip_area", &input_range::TIP_AREA},
    {3, "outside_diameter", &input_range::OUTSIDE_DIAMETER},
    {4, "inside_diameter", &input_range::INSIDE_DIAMETER},
    {5, "elastic_modulus", &input_range::ELASTIC_MODULUS},
    {6, "pile_length", &input_range::PILE_LENGTH},
    {7, "stickup_length", &input_range::STICKUP_LENGTH},
    {9, "reference_elevation", &input_range::REFERENCE_ELEVATION},
};

std::string project_text(InputUnit& unit, std::string_view record) {
  std::string text = unit.read_text_record(PROJECT_TEXT_READ_LENGTH, record);
  text.resize(PROJECT_TEXT_LENGTH, ' ');
  return text;
}

// Record 4: unit system, printing increment, number of profile points, pile end.
void read_units_and_counts(State& state, InputUnit& unit) {
  const std::string_view record = "record 4 (units and counts)";
  read_free_format(unit, record,
                   {FreeFormatItem::integer("unit_system", state.run.unit_system),
                    FreeFormatItem::integer("printing_increment", state.run.printing_increment),
                    FreeFormatItem::integer("point_count", state.soil.point_count),
                    FreeFormatItem::integer("closed_end", state.pile.closed_end)});
  const int units = state.run.unit_system;
  if (units != unit_system::ENGLISH && units != unit_system::SI) {
    unit.fail(record, item_text("unit_system") + std::to_string(units) +
                          " is not a unit system (1 English, 2 SI)");
  }
  state.units = make_unit_factors(units);
  if (state.run.printing_increment < 1) {
    unit.fail(record, item_text("printing_increment") +
                          std::to_string(state.run.printing_increment) +
                          " is below 1; every n-th result row is printed, n at least 1");
  }
  const int points = state.soil.point_count;
  if (points >= 2) {
    check_count(unit, record, "point_count", points, MAX_PROFILE_POINTS, "soil profile points");
  }
  if (points < 2 || points % 2 != 0) {
    unit.fail(record, item_text("point_count") + std::to_string(points) +
                          (points < 2 ? " is below 2" : " is odd") +
                          "; every soil layer has a top and a bottom point");
  }
}

// An option item of the pile record line, held as a real and truncated toward zero.
int truncated_option(InputUnit& unit, std::string_view record, int position, std::string_view name,
                     double value) {
  // Truncation of a value outside the 32-bit range has no defined result.
  if (!(value > -2147483649.0 && value < 2147483648.0)) {
    unit.fail(record, "number " + std::to_string(position) + " of the line (" + std::string(name) +
                          ") is outside the range of an integer option");
  }
  return static_cast<int>(value);
}

// Record 5: the pile record line, read whole as text and parsed for its numbers.
void read_pile_record_line(State& state, InputUnit& unit) {
  const std::string_view record = "record 5 (pile record line)";
  state.files.pile_record_line = unit.read_text_record(PILE_RECORD_LINE_LENGTH, record);
  std::vector<double>& list = state.pile_record_list;
  if (auto problem = parse_real_list(state.files.pile_record_line, list,
                                     static_cast<std::size_t>(MAX_PILE_RECORD_NUMBERS))) {
    unit.fail(record, *problem);
  }
  const std::size_t n = list.size();
  if (n < PILE_RECORD_REQUIRED_NUMBERS) {
    unit.fail(record, "the line holds " + std::to_string(n) +
                          " numbers; at least 7 are needed (perimeter, tip area, outside "
                          "diameter, inside diameter, elastic modulus, pile length, stick-up)");
  }
  for (const PileLineItem& item : kPileLineItems) {
    if (item.position > n) continue;
    if (auto problem = range_problem(list[item.position - 1], *item.range, state.units)) {
      unit.fail(record, "number " + std::to_string(item.position) + " of the line (" +
                            std::string(item.name) + "): " + *problem);
    }
  }
  PileProperties& pile = state.pile;
  pile.pile_perimeter = list[0];
  pile.input_tip_area = list[1];
  pile.tip_area = list[1] / state.units.given_area_per_area;
  pile.input_outside_diameter = list[2];
  pile.outside_diameter = list[2];
  pile.inside_diameter = list[3];
  pile.elastic_modulus = list[4];
  pile.input_pile_length = list[5];
  pile.stickup_length = list[6];
  // A noncircular section is given by its perimeter: the equivalent diameter carries the same
  // perimeter, and the section counts as solid.
  if (pile.pile_perimeter > TOL_1E_10) {
    pile.outside_diameter = pile.pile_perimeter / PI_SECTION;
    pile.inside_diameter = 0.0;
  }

  RunOptions& run = state.run;
  run.elevation_output_option = truncated_option(unit, record, 8, "elevation_output_option",
                                                 get_element_or_default(list, 8, 0.0));
  run.reference_elevation = get_element_or_default(list, 9, 0.0);
  run.tip_averaging_option =
      n == PILE_RECORD_NUMBERS_WITH_AVERAGING
          ? truncated_option(unit, record, 10, "tip_averaging_option", list[9])
          : 1;
  run.tip_averaging_diameters = run.tip_averaging_option == 0   ? TIP_AVERAGING_NONE
                                : run.tip_averaging_option == 2 ? TIP_AVERAGING_LONG
                                                                : TIP_AVERAGING_SHORT;
}

// Record 6: enhanced end section and batter.
void read_end_section(State& state, InputUnit& unit) {
  PileProperties& pile = state.pile;
  const UnitFactors& units = state.units;
  // The batter is refused at 90 degrees or more by the pile geometry checks after the reading.
  read_free_format(
      unit, "record 6 (enhanced end section and batter)",
      {FreeFormatItem::real("end_section_length", pile.end_section_length,
                            input_range::END_SECTION_LENGTH, units),
       FreeFormatItem::real("end_section_inside_diameter", pile.end_section_inside_diameter,
                            input_range::END_SECTION_INSIDE_DIAMETER, units),
       FreeFormatItem::real("batter_angle", pile.input_batter_angle, input_range::ANY_FINITE_VALUE,
                            units)});
  if (pile.end_section_length < TOL_1E_5) {
    // No end section: the tip carries the pile's own inside diameter, and the end-section
    // length reaches just short of the total length so that the plug is counted from the top.
    pile.end_section_given = 0;
    pile.end_section_inside_diameter = pile.inside_diameter;
    pile.end_section_length = pile.input_pile_length - TOL_1E_7;
  } else {
    pile.end_section_given = 1;
  }
}

// Record 7: increments, pile type and method options.
void read_pile_and_method_options(State& state, InputUnit& unit) {
  const std::string_view record = "record 7 (increments, pile type and method options)";
  PileProperties& pile = state.pile;
  RunOptions& run = state.run;
  const UnitFactors& units = state.units;
  read_free_format(
      unit, record,
      {FreeFormatItem::real("zero_friction_length", pile.zero_friction_length,
                            input_range::ZERO_FRICTION_LENGTH, units),
       FreeFormatItem::real("length_increment", pile.length_increment,
                            input_range::LENGTH_INCREMENT, units),
       FreeFormatItem::integer("pile_type", pile.pile_type),
       FreeFormatItem::real("taper_angle", pile.taper_angle, input_range::TAPER_ANGLE, units),
       FreeFormatItem::integer("load_transfer_method", run.load_transfer_method),
       FreeFormatItem::integer("cpt_flag", run.cpt_flag),
       FreeFormatItem::integer("lrfd_option", run.lrfd_option)});
  if (pile.pile_type < pile_type::STEEL_PIPE || pile.pile_type > pile_type::MONOTUBE_TAPERED) {
    unit.fail(record, item_text("pile_type") + std::to_string(pile.pile_type) +
                          " is not a pile type (1 steel pipe to 7 tapered monotube)");
  }
  // Every method narrows the pile by the taper from its head down, and the tip diameter is the
  // narrowest. A pile without a diameter is refused by the pile geometry checks.
  const double head = pile.outside_diameter / units.diameter_per_length;  // ft / m
  const double tip = tapered_tip_diameter(pile, units);
  if (pile.taper_angle > 0.0 && head > 0.0 && !(tip > 0.0)) {
    const std::string diameter_unit(input_range::DIAMETER_UNIT.of(units));
    unit.fail(record, item_text("taper_angle") + shortest_text(pile.taper_angle) +
                          " degrees narrows the pile from " +
                          six_digit_text(pile.outside_diameter) + " " + diameter_unit +
                          " at its head to " + six_digit_text(tip * units.diameter_per_length) +
                          " " + diameter_unit + " at the tip of the " +
                          shortest_text(pile.input_pile_length) + " " +
                          std::string(input_range::LENGTH_UNIT.of(units)) +
                          " pile; the diameter must stay positive down to the tip");
  }
}

// Record 8: the nine method flags, then the CPT option they decide with the CPT flag.
void read_method_selection(State& state, InputUnit& unit) {
  RunOptions& run = state.run;
  std::vector<FreeFormatItem> items;
  for (int m = 1; m <= method::COUNT; ++m)
    items.push_back(FreeFormatItem::integer(kMethodFlagNames[m - 1], run.method_selected(m)));
  read_free_format(unit, "record 8 (method selection)", items);
  // The cone-based methods are the rows of the method table behind the CPT option.
  int cone_methods = 0;
  for (const MethodRow& row : METHOD_TABLE)
    if (row.gate == MethodGate::CPT_OPTION && run.method_selected(row.method) == 1) ++cone_methods;
  run.cpt_option = run.cpt_flag == 1 && cone_methods >= 1 ? 1 : 0;
}

// Items of the soil columns from `first` to `last` of point p, each with its range in the soil
// of the given type.
std::vector<FreeFormatItem> soil_column_items(State& state, int p, int first, int last,
                                              double soil_type_code) {
  std::vector<FreeFormatItem> items;
  for (int c = first; c <= last; ++c) {
    const input_range::SoilColumnInput& column =
        input_range::SOIL_COLUMNS[static_cast<std::size_t>(c - 1)];
    items.push_back(FreeFormatItem::real(column.name, state.soil.soil(p, c),
                                         column.in(soil_type_code), state.units));
  }
  return items;
}

// One soil profile point: its two records and what the reader completes on them.
void read_soil_point(State& state, InputUnit& unit, int p) {
  SoilProfile& soil = state.soil;
  soil.max_friction_defaulted(p) = 0;
  soil.max_bearing_defaulted(p) = 0;

  const std::string point = "soil point " + std::to_string(p);
  std::vector<FreeFormatItem> first{FreeFormatItem::real("point_depth", soil.point_depth(p),
                                                         input_range::PROFILE_DEPTH, state.units)};
  // The soil type comes first: the columns of the second record take their ranges by it (those
  // of the first record are the same in every soil).
  std::vector<FreeFormatItem> columns = soil_column_items(
      state, p, soil_col::SOIL_TYPE, soil_col::BEARING_CAPACITY_FACTOR, soil_type::SAND);
  first.insert(first.end(), columns.begin(), columns.end());
  const std::string first_record = point + ", first record";
  read_free_format(unit, first_record, first);
  // The layers are stacked from the ground surface down: the soil column and the snapping of
  // the points to the increment take the points in this order.
  if (p > 1) {
    check_depth_order(unit, first_record, "point_depth", p, soil.point_depth(p),
                      soil.point_depth(p - 1));
  }
  const double type = soil.soil(p, soil_col::SOIL_TYPE);
  read_free_format(
      unit, point + ", second record",
      soil_column_items(state, p, soil_col::MAX_UNIT_FRICTION, soil_col::RESIDUAL_RATIO, type));

  // In sand the strength columns hold no strength: the blow count given in column 9 belongs in
  // column 10. The test is exact, as the code is written in the file.
  if (type == soil_type::SAND) {
    soil.soil(p, soil_col::STRENGTH_RATIO_OR_BLOW_COUNT) =
        soil.soil(p, soil_col::REMOLDED_STRENGTH);
    soil.soil(p, soil_col::REMOLDED_STRENGTH) = 0.0;
  }

  const bool english = state.units.english;
  // The first point whose effective unit weight is a buoyant one lies below the water table.
  if (soil.water_table_depth >= WATER_TABLE_NONE) {
    const double limit = state.units.of(WATER_TABLE_UNIT_WEIGHT);
    if (soil.soil(p, soil_col::EFFECTIVE_UNIT_WEIGHT) < limit)
      soil.water_table_depth = soil.point_depth(p);
  }

  if (english) {
    for (int c : {soil_col::MAX_UNIT_FRICTION, soil_col::MAX_UNIT_BEARING,
                  soil_col::UNDRAINED_STRENGTH, soil_col::REMOLDED_STRENGTH})
      soil.soil(p, c) /= PSF_PER_KSF;
  } else {
    soil.soil(p, soil_col::PEAK_MOVEMENT) /= MM_PER_METRE;
  }

  if (soil.soil(p, soil_col::MAX_UNIT_FRICTION) < TOL_1E_10) {
    soil.max_friction_defaulted(p) = 1;
    soil.soil(p, soil_col::MAX_UNIT_FRICTION) = NO_USER_LIMIT;
  }
  if (soil.soil(p, soil_col::MAX_UNIT_BEARING) < TOL_1E_10) {
    soil.max_bearing_defaulted(p) = 1;
    soil.soil(p, soil_col::MAX_UNIT_BEARING) = NO_USER_LIMIT;
  }
}

// Records 10 to 10b: the depths of the verification t-z curves.
void read_verification_depths(State& state, InputUnit& unit) {
  LoadTransferOptions& lt = state.load_transfer;
  read_free_format(unit, "record 10 (verification option)",
                   {FreeFormatItem::integer("verification_option", lt.verification_option)});
  if (lt.verification_option != 1) return;
  const std::string_view record = "record 10a (verification depth count)";
  read_free_format(
      unit, record,
      {FreeFormatItem::integer("verification_depth_count", lt.verification_depth_count)});
  check_count(unit, record, "verification_depth_count", lt.verification_depth_count,
              MAX_VERIFICATION_DEPTHS, "verification depths");
  for (int k = 1; k <= lt.verification_depth_count; ++k) {
    read_free_format(unit, "verification depth " + std::to_string(k),
                     {FreeFormatItem::real("verification_depth", lt.verification_depth(k),
                                           input_range::VERIFICATION_DEPTH, state.units)});
  }
}

// Records 13 and 13a: the cross-section area table. Its rows are read whatever the area
// option, so that the records after them stay in place.
void read_area_table(State& state, InputUnit& unit) {
  PileProperties& pile = state.pile;
  const std::string_view record = "record 13 (area table count and area option)";
  read_free_format(unit, record,
                   {FreeFormatItem::integer("section_count", pile.section_count),
                    FreeFormatItem::integer("area_option", pile.area_option)});
  check_count(unit, record, "section_count", pile.section_count, MAX_AREA_ROWS, "area table rows");
  // The table is the axial stiffness of the load-settlement analysis when the option asks for
  // it: it needs a row, areas that carry load and distances that increase down the pile (the
  // stiffness between two rows is interpolated by distance).
  const bool table_used = pile.area_option >= area_option::TABLE;
  if (table_used && pile.section_count < 1) {
    unit.fail(record, item_text("section_count") + std::to_string(pile.section_count) +
                          ": area option " + std::to_string(pile.area_option) +
                          " takes the axial stiffness from the table of cross-section areas, "
                          "which needs at least one row");
  }
  for (int k = 1; k <= pile.section_count; ++k) {
    const std::string row = "area table row " + std::to_string(k);
    // The rows of a table that the area option does not use are read and not looked at.
    const InputRange& any = input_range::ANY_FINITE_VALUE;
    read_free_format(
        unit, row,
        {FreeFormatItem::real("section_distance", pile.section_distance(k),
                              table_used ? input_range::SECTION_DISTANCE : any, state.units),
         FreeFormatItem::real("section_area", pile.section_area(k),
                              table_used ? input_range::SECTION_AREA : any, state.units)});
    if (!table_used) continue;
    if (k > 1 && !(pile.section_distance(k) > pile.section_distance(k - 1))) {
      unit.fail(row, item_text("section_distance") + shortest_text(pile.section_distance(k)) +
                         " is not below the distance " +
                         shortest_text(pile.section_distance(k - 1)) + " of row " +
                         std::to_string(k - 1) + "; the distances must increase down the pile");
    }
  }
}

// Records 15 to 15b: the t-z multiplier table.
void read_tz_multipliers(State& state, InputUnit& unit) {
  LoadTransferOptions& lt = state.load_transfer;
  read_free_format(unit, "record 15 (t-z multiplier option)",
                   {FreeFormatItem::integer("tz_multiplier_option", lt.tz_multiplier_option)});
  int rows_read = 0;
  if (lt.tz_multiplier_option == 1) {
    const std::string_view record = "record 15a (t-z multiplier count)";
    read_free_format(unit, record,
                     {FreeFormatItem::integer("tz_multiplier_count", lt.tz_multiplier_count)});
    check_count(unit, record, "tz_multiplier_count", lt.tz_multiplier_count, MAX_MULTIPLIER_ROWS,
                "t-z multiplier rows");
    // A table needs two rows to be read at all; a single announced row is not read.
    if (lt.tz_multiplier_count >= 2) {
      for (int k = 1; k <= lt.tz_multiplier_count; ++k) {
        const std::string row = "t-z multiplier row " + std::to_string(k);
        read_free_format(
            unit, row,
            {FreeFormatItem::real("tz_multiplier_depth", lt.tz_multiplier_depth(k),
                                  input_range::MULTIPLIER_DEPTH, state.units),
             FreeFormatItem::real("tz_load_multiplier", lt.tz_load_multiplier(k),
                                  input_range::CURVE_MULTIPLIER, state.units),
             FreeFormatItem::real("tz_movement_multiplier", lt.tz_movement_multiplier(k),
                                  input_range::CURVE_MULTIPLIER, state.units)});
        // The multipliers are interpolated by depth from the top down.
        if (k > 1) {
          check_depth_order(unit, row, "tz_multiplier_depth", k, lt.tz_multiplier_depth(k),
                            lt.tz_multiplier_depth(k - 1));
        }
      }
      rows_read = lt.tz_multiplier_count;
    }
  }
  // Without rows read there is no table: the t-z curves must not be scaled by rows of zeros.
  if (rows_read == 0) {
    lt.tz_multiplier_option = 0;
    lt.tz_multiplier_count = 0;
  }
}

// Records 16 to 16b: the user's list of assumed tip movements.
void read_tip_movements(State& state, InputUnit& unit) {
  LoadTransferOptions& lt = state.load_transfer;
  read_free_format(
      unit, "record 16 (tip movement option)",
      {FreeFormatItem::integer("tip_movement_list_option", lt.tip_movement_list_option)});
  if (lt.tip_movement_list_option != 1) {
    // Only 1 announces a list; any other value reads none, so none may be used.
    lt.tip_movement_list_option = 0;
    return;
  }
  const std::string_view record = "record 16a (tip movement count)";
  read_free_format(unit, record,
                   {FreeFormatItem::integer("tip_movement_count", lt.tip_movement_count)});
  check_count(unit, record, "tip_movement_count", lt.tip_movement_count, MAX_TIP_MOVEMENTS,
              "assumed tip movements");
  for (int k = 1; k <= lt.tip_movement_count; ++k) {
    read_free_format(unit, "tip movement " + std::to_string(k),
                     {FreeFormatItem::real("tip_movement_list", lt.tip_movement_list(k),
                                           input_range::TIP_MOVEMENT, state.units)});
  }
}

// Records 17 and 17a: multipliers on the tip load-movement curve.
void read_tip_curve_multipliers(State& state, InputUnit& unit) {
  LoadTransferOptions& lt = state.load_transfer;
  read_free_format(
      unit, "record 17 (tip curve multiplier option)",
      {FreeFormatItem::integer("tip_curve_multiplier_option", lt.tip_curve_multiplier_option)});
  if (lt.tip_curve_multiplier_option != 1) {
    // Only 1 announces the multipliers; with any other value none were read.
    lt.tip_curve_multiplier_option = 0;
    return;
  }
  read_free_format(unit, "record 17a (tip curve multipliers)",
                   {FreeFormatItem::real("tip_load_multiplier", lt.tip_load_multiplier,
                                         input_range::CURVE_MULTIPLIER, state.units),
                    FreeFormatItem::real("tip_movement_multiplier", lt.tip_movement_multiplier,
                                         input_range::CURVE_MULTIPLIER, state.units)});
}

}  // namespace

void read_input_data_file(State& state, InputUnit& unit) {
  InputUnitCloser closer(unit);

  // Every field of these records comes from this file or from a rule of this reader; nothing
  // of an earlier reading may remain. The two presets are those of the run sequence.
  state.run = RunOptions{};
  state.units = UnitFactors{};
  state.pile = PileProperties{};
  state.soil = SoilProfile{};
  state.load_transfer = LoadTransferOptions{};
  state.pile_record_list.clear();
  state.soil.water_table_depth = WATER_TABLE_NONE;
  state.run.tension_reduction_factor = 1.0;

  state.texts.project_description = project_text(unit, "record 1 (project description)");
  state.texts.designer_name = project_text(unit, "record 2 (designer name)");
  state.texts.job_number = project_text(unit, "record 3 (job number)");

  read_units_and_counts(state, unit);
  read_pile_record_line(state, unit);
  read_end_section(state, unit);
  read_pile_and_method_options(state, unit);
  read_method_selection(state, unit);

  const std::string_view depth_record = "record 9 (soil depth and section area)";
  read_free_format(unit, depth_record,
                   {FreeFormatItem::real("deepest_soil_depth", state.soil.deepest_soil_depth,
                                         input_range::DEEPEST_SOIL_DEPTH, state.units),
                    FreeFormatItem::real("cross_section_area", state.pile.input_cross_section_area,
                                         input_range::CROSS_SECTION_AREA, state.units)});
  // The soil column is the soil depth in length increments; without one whole increment it
  // holds no segment.
  if (!(state.soil.deepest_soil_depth >= state.pile.length_increment)) {
    unit.fail(depth_record, item_text("deepest_soil_depth") +
                                shortest_text(state.soil.deepest_soil_depth) +
                                " is less than the length increment " +
                                shortest_text(state.pile.length_increment) +
                                " of record 7; the soil column would hold no segment");
  }

  for (int p = 1; p <= state.soil.point_count; ++p) read_soil_point(state, unit, p);

  read_verification_depths(state, unit);

  RunOptions& run = state.run;
  read_free_format(unit, "record 11 (loading)",
                   {FreeFormatItem::integer("loading_type", run.loading_type),
                    FreeFormatItem::real("tension_reduction_factor", run.tension_reduction_factor,
                                         input_range::TENSION_REDUCTION_FACTOR, state.units)});
  read_free_format(unit, "record 12 (clay, plug and long-pile options)",
                   {FreeFormatItem::integer("icp_clay_drained", run.icp_clay_drained),
                    FreeFormatItem::integer("plug_condition", run.plug_condition),
                    FreeFormatItem::integer("usace_long_pile_option", run.usace_long_pile_option)});
  read_area_table(state, unit);
  read_free_format(unit, "record 14 (critical depth)",
                   {FreeFormatItem::integer("critical_depth_option", run.critical_depth_option),
                    FreeFormatItem::real("critical_depth", run.critical_depth,
                                         input_range::CRITICAL_DEPTH, state.units)});
  read_tz_multipliers(state, unit);
  read_tip_movements(state, unit);
  read_tip_curve_multipliers(state, unit);
}

}  // namespace varno
