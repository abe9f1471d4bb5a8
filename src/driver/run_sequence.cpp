#include "driver/run_sequence.h"

#include <algorithm>
#include <optional>
#include <string>

#include "capacity/method_run.h"
#include "capacity/method_table.h"
#include "capacity/methods/api_rp2a.h"
#include "common/errors.h"
#include "driver/control_file.h"
#include "driver/load_transfer_stage.h"
#include "driver/run_files.h"
#include "input/completion.h"
#include "input/cpt_profile_file.h"
#include "input/input_data_file.h"
#include "input/input_unit.h"
#include "report/capacity_tables.h"
#include "report/input_information.h"
#include "report/method_warnings.h"
#include "report/plot_file.h"
#include "report/report_head.h"
#include "report/stop_messages.h"
#include "report/table_selection.h"
#include "report/unit_labels.h"
#include "soil/penetration_grid.h"
#include "soil/soil_column.h"

namespace varno {

namespace {

// One method of the pass: its side friction (with the report lines it produced, written where
// it computes), its tip, the LRFD bearing factor on the tip, and its table when selected.
void run_method(State& s, RunIo& io, const MethodRow& row) {
  const MethodWarnings warnings = compute_side_friction(s, row);
  write_method_warnings(io.report, warnings, s.texts.length_label);
  if (tip_follows_side_friction(row, s.run)) compute_method_tip(s, row);
  apply_lrfd_bearing_factor(s, row);
  s.results.of(row.method).method_computed = 1;
  if (method_table_written(s, row.method)) {
    compute_positions(s);
    write_method_table(s, io, row);
  }
}

// Hands the chosen method's unit side friction and tip (before the bearing factor) to the
// load-transfer stage. A method that this call did not compute has nothing to hand over.
void hand_over_to_load_transfer(State& s) {
  const int m = s.run.load_transfer_method;
  if (find_method_row(m) == nullptr || s.results.of(m).method_computed != 1) {
    throw AnalysisStopped(StopCause::refused_input(
        "THE METHOD FOR UNIT LOAD TRANSFERS (" + std::to_string(m) +
        ") WAS NOT COMPUTED IN THIS ANALYSIS;\n"
        "NO LOAD-SETTLEMENT ANALYSIS IS MADE. SELECT A METHOD THAT IS COMPUTED\n"
        "FOR THIS PILE AS THE METHOD FOR UNIT LOAD TRANSFERS."));
  }
  const MethodResult& chosen = s.results.of(m);
  for (int j = 1; j <= s.grid.row_count; ++j) {
    s.hand_over.row_unit_friction_clipped(j) = chosen.method_unit_friction(j);
    s.hand_over.row_tip_capacity(j) = chosen.unfactored_tip_capacity(j);
  }
}

// Both passes build the soil column afresh and compute the tips of the first three tip codes
// before any side routine, then the methods of the pass in the order of the method table. The
// dependences between methods that the design states are these, and no other:
//  - the start-of-pass tips write their methods' tips, plug states and plug lengths (those of
//    pass 2 are the ones the load-transfer hand-over takes for FHWA, USACE and Revised Lambda),
//    and the FHWA side friction reads the plug state of tip code 1 so left;
//  - the tips of codes 1, 2 and 5 to 8 read the soil plug pairs that their own side routine
//    wrote into its results (the start-of-pass tips those of the previous pass, none in pass 1);
//  - with the critical depth by stress, the USACE end bearing uses the critical depth that the
//    USACE side friction of the same pass found (usace_critical_depth);
//  - the segment heights that the side routines read are stored with the column, before any tip.
void run_pass(State& s, RunIo& io) {
  build_pile_segments(s);
  compute_effective_stress_profile(s);
  // Defaults of the column that the API RP-2A rules read, filled before any method runs.
  complete_api_column_defaults(s.seg, s.units);

  for (const MethodRow& row : METHOD_TABLE) {
    if (row.tip_at_pass_start) compute_method_tip(s, row);
  }
  lay_penetration_grid(s);
  s.user_units_gate = evaluate_user_units_gate(s);
  if (s.analysis.pass_number == 1) write_plot_header_record(s, io.plot);
  // Each start-of-pass tip carries the bearing factor once.
  for (const MethodRow& row : METHOD_TABLE) {
    if (row.tip_at_pass_start) apply_lrfd_bearing_factor(s, row);
  }

  for (const MethodRow& row : METHOD_TABLE) {
    if (row.pass == s.analysis.pass_number && row.built && method_runs(s, row)) {
      run_method(s, io, row);
    }
  }
  if (s.analysis.pass_number == 2) {
    hand_over_to_load_transfer(s);
    run_load_transfer_stage(s, io);
  }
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
  // The inputs are opened before the report and the plot data file are emptied, so that their
  // identities as opened are checked against the outputs first. The plot data file is emptied
  // with the report, before any input is read, so that a run that stops leaves no earlier run's
  // plot data behind. Without a CPT profile file name (the console fallback does not ask for
  // one) the run has no CPT profile.
  InputUnit input(7, "input data file");
  InputUnit cpt(4, "CPT profile file");
  const std::optional<FatalIoError> unusable_input = open_run_files(s.files, io, input, cpt);
  const bool has_cpt_file = cpt.is_open();
  write_report_banner(io.report, s.files);
  write_file_location_lines(io.report, s.files);
  write_date_time_block(io.report, s.texts, io.clock());
  if (unusable_input) throw *unusable_input;

  read_input_data_file(s, input);
  set_unit_labels(s.texts, s.units);
  if (has_cpt_file) {
    read_cpt_profile_file(s, cpt);
  } else {
    s.cpt.cpt_point_count = 0;
  }

  check_pile_geometry(s);
  const SoilExtentCheck extent = check_soil_extent(s);
  if (extent.console_warning) {
    write_soil_extent_warning(io.console, extent.required_depth, s.texts.length_label);
  }
  // The input checks read the values as read; from here on every step reads the completed
  // embedded length, batter in radians and section area. The echo prints both.
  complete_pile_properties(s);
  write_input_information(s, io);
  prepare_soil_column(s);

  s.analysis.pass_number = 1;
  run_pass(s, io);
  s.analysis.pass_number = 2;
  run_pass(s, io);
  s.analysis.pass_number = 3;
}

}  // namespace varno
