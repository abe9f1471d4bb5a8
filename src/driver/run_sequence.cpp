#include "driver/run_sequence.h"

#include <algorithm>
#include <string>

#include "capacity/api_side_friction.h"
#include "capacity/tip_capacity.h"
#include "common/errors.h"
#include "driver/control_file.h"
#include "driver/load_transfer_stage.h"
#include "driver/run_files.h"
#include "driver/run_stop.h"
#include "input/completion.h"
#include "input/cpt_profile_file.h"
#include "input/input_data_file.h"
#include "input/input_unit.h"
#include "report/capacity_tables.h"
#include "report/input_information.h"
#include "report/plot_file.h"
#include "report/report_head.h"
#include "report/table_selection.h"
#include "report/unit_labels.h"
#include "soil/penetration_grid.h"
#include "soil/soil_column.h"

namespace varno {

namespace {

std::string file_name(const std::string& field) { return std::string(trim_trailing_blanks(field)); }

void open_input(InputUnit& unit, const std::string& field) {
  const std::string name = file_name(field);
  if (name.empty()) throw FatalIoError(unit.label() + ": no file name was given");
  unit.open_file(name);
}

// The LRFD bearing factor of row j: that of the segment which begins at the row's depth; the
// last row of a pile whose tip lies at the bottom of the soil column takes the last segment's.
double row_bearing_factor(const State& s, int j) {
  return s.seg.seg_lrfd_bearing_factor(std::min(j, s.seg.segment_count));
}

void run_tip(State& s, int code) {
  s.analysis.tip_method_code = code;
  compute_tip_capacity(s);
}

// Tips of the FHWA, USACE and Revised Lambda codes times the bearing factor; the Revised
// Lambda tip is the last one computed and is kept apart for the load-transfer hand-over.
void factor_first_three_tips(State& s) {
  MethodResults& r = s.results;
  for (int j = 1; j <= s.grid.row_count; ++j) {
    const double f = row_bearing_factor(s, j);
    r.fhwa_tip_capacity(j) *= f;
    r.usace_tip_capacity(j) *= f;
    r.row_tip_capacity(j) *= f;
    r.lambda_tip_capacity(j) = r.row_tip_capacity(j);
  }
}

void factor_row_tip(State& s) {
  for (int j = 1; j <= s.grid.row_count; ++j) {
    s.results.row_tip_capacity(j) *= row_bearing_factor(s, j);
  }
}

// A pass-2 method: its side friction, its tip, and its table when selected.
void run_pass_two_method(State& s, RunIo& io, int method, int tip_code,
                         void (*side_friction)(State&)) {
  side_friction(s);
  run_tip(s, tip_code);
  rewrite_row_depth(s);
  keep_method_results(s, method);
  factor_row_tip(s);
  compute_positions(s);
  if (method_table_written(s, method)) write_method_capacity_table(s, io, method);
}

// Hands the chosen method's unit side friction and tip (before the bearing factor) to the
// load-transfer stage. A method that this call did not compute has nothing to hand over.
void hand_over_to_load_transfer(State& s, RunIo& io) {
  const int m = s.run.load_transfer_method;
  if (m < 1 || m > method::COUNT || s.results.method_computed(m) != 1) {
    stop_run(io, "THE METHOD FOR UNIT LOAD TRANSFERS (" + std::to_string(m) +
                     ") WAS NOT COMPUTED IN THIS ANALYSIS;\n"
                     "NO LOAD-SETTLEMENT ANALYSIS IS MADE. SELECT A METHOD THAT IS COMPUTED\n"
                     "FOR THIS PILE AS THE METHOD FOR UNIT LOAD TRANSFERS.");
  }
  for (int j = 1; j <= s.grid.row_count; ++j) {
    s.side.row_unit_friction_clipped(j) = s.results.method_unit_friction(j, m);
    s.results.row_tip_capacity(j) = s.results.unfactored_tip_capacity(j, m);
  }
}

void run_pass(State& s, RunIo& io) {
  build_pile_segments(s);
  compute_effective_stress_profile(s);
  for (int code = tip_method::FHWA; code <= tip_method::REVISED_LAMBDA; ++code) run_tip(s, code);
  lay_penetration_grid(s, io);
  s.user_units_gate = evaluate_user_units_gate(s);

  if (s.analysis.pass_number == 1) {
    write_plot_header_record(s, io.plot);
    factor_first_three_tips(s);
    rewrite_row_depth(s);
    compute_positions(s);
    return;
  }

  factor_first_three_tips(s);
  run_pass_two_method(s, io, method::API, tip_method::API, compute_api_side_friction);
  hand_over_to_load_transfer(s, io);
  run_load_transfer_stage(s, io);
}

}  // namespace

void run_axial_pile_analysis(State& s, RunIo& io) {
  s.texts.blank_mark = " ";
  s.texts.star_mark = "*";
  s.soil.water_table_depth = WATER_TABLE_NONE;
  s.run.tension_reduction_factor = 1.0;

  InputUnit control(2, "control file");
  control.open_file(CONTROL_FILE_NAME);
  read_control_file(s, control, io);

  write_report_banner(io.console, s.files);
  // The plot data file is emptied with the report, before any input is read, so that a run
  // that stops leaves no earlier run's plot data behind.
  open_report_and_plot(s.files, io);
  write_report_banner(io.report, s.files);
  write_file_location_lines(io.report, s.files);
  write_date_time_block(io.report, s.texts, io.clock());

  InputUnit input(7, "input data file");
  open_input(input, s.files.input_file_name);
  // Without a CPT profile file name (the console fallback does not ask for one) the run has
  // no CPT profile.
  InputUnit cpt(4, "CPT profile file");
  const bool has_cpt_file = !file_name(s.files.cpt_file_name).empty();
  if (has_cpt_file) open_input(cpt, s.files.cpt_file_name);

  read_input_data_file(s, input);
  set_unit_labels(s.texts, s.run.unit_system);
  if (has_cpt_file) {
    read_cpt_profile_file(s, cpt);
  } else {
    s.cpt.cpt_point_count = 0;
  }

  check_pile_geometry(s, io);
  check_soil_extent(s, io);
  // The input checks read the values as read; from here on every step reads the completed
  // embedded length, batter in radians and section area. The echo prints both.
  complete_pile_properties(s);
  write_input_information(s, io);
  prepare_soil_column(s, io);

  s.analysis.pass_number = 1;
  run_pass(s, io);
  s.analysis.pass_number = 2;
  run_pass(s, io);
  s.analysis.pass_number = 3;
}

}  // namespace varno
