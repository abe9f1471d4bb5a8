#pragma once
// The shared records of one analysis. A State holds all of them and is made fresh (all zero)
// for every call of the entry point, so nothing of an earlier call can reach a later one.
// Values stay in the input's unit system; each routine converts where it computes.

#include <cstdint>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/constants.h"
#include "common/indexed_array.h"
#include "common/load_transfer_records.h"

namespace varno {

// Run-wide switches from the input data file.
struct RunOptions {
  int unit_system = 0;
  int printing_increment = 0;
  int elevation_output_option = 0;
  double reference_elevation = 0.0;
  int tip_averaging_option = 0;
  double tip_averaging_diameters = 0.0;
  int load_transfer_method = 0;
  int cpt_flag = 0;
  int cpt_option = 0;
  int lrfd_option = 0;
  Array1<int, method::COUNT> method_selected{};
  int loading_type = 0;
  double tension_reduction_factor = 0.0;
  int icp_clay_drained = 0;
  int plug_condition = 0;
  int usace_long_pile_option = 0;
  int critical_depth_option = 0;
  double critical_depth = 0.0;
};

struct PileProperties {
  int closed_end = 0;
  double pile_perimeter = 0.0;          // in / mm, 0 for a circular section
  double input_tip_area = 0.0;          // in2 / m2 as read
  double tip_area = 0.0;                // ft2 / m2
  double input_outside_diameter = 0.0;  // in / mm as read
  double outside_diameter = 0.0;        // in / mm
  double inside_diameter = 0.0;         // in / mm
  double elastic_modulus = 0.0;         // psi / kPa
  // The total length, the batter and the section area are each held twice: as read, and as
  // completed for the analysis (complete_pile_properties, input/completion.h). The input checks
  // and the input echo read the values as read; every step after them the completed ones.
  double input_pile_length = 0.0;            // ft / m, total length as read
  double pile_length = 0.0;                  // ft / m, embedded: total - stick-up (completed)
  double stickup_length = 0.0;               // ft / m
  double end_section_length = 0.0;           // ft / m
  double end_section_inside_diameter = 0.0;  // in / mm
  int end_section_given = 0;                 // 1 when the input gave an enhanced end section
  double input_batter_angle = 0.0;           // degrees as read
  double batter_angle = 0.0;                 // radians (completed)
  double zero_friction_length = 0.0;         // ft / m
  double length_increment = 0.0;             // ft / m, along the pile
  double vertical_increment = 0.0;           // ft / m, length_increment * cos(batter)
  int pile_type = 0;
  double taper_angle = 0.0;               // degrees
  double input_cross_section_area = 0.0;  // in2 / m2, the constant area as read
  double cross_section_area =
      0.0;  // in2 / m2: computed with area option 0, else as read (completed)
  int section_count = 0;
  int area_option = 0;
  Array1<double, MAX_AREA_ROWS> section_distance{};
  Array1<double, MAX_AREA_ROWS> section_area{};
};

// Profile points in pairs: point 2i-1 is the top and 2i the bottom of layer i.
struct SoilProfile {
  int point_count = 0;
  double deepest_soil_depth = 0.0;
  Array1<double, MAX_PROFILE_POINTS> point_depth{};
  Array2<double, MAX_PROFILE_POINTS, soil_col::COUNT> soil{};  // (point, column)
  double water_table_depth = 0.0;
  Array1<int, MAX_PROFILE_POINTS> max_friction_defaulted{};
  Array1<int, MAX_PROFILE_POINTS> max_bearing_defaulted{};
};

struct CptProfile {
  int cpt_point_count = 0;
  Array1<double, MAX_CPT_POINTS> cpt_depth{};            // ft / m
  Array1<double, MAX_CPT_POINTS> cpt_cone_resistance{};  // psf / kPa
};

struct LoadTransferOptions {
  int verification_option = 0;
  int verification_depth_count = 0;
  Array1<double, MAX_VERIFICATION_DEPTHS> verification_depth{};
  int tz_multiplier_option = 0;
  int tz_multiplier_count = 0;
  Array1<double, MAX_MULTIPLIER_ROWS> tz_multiplier_depth{};
  Array1<double, MAX_MULTIPLIER_ROWS> tz_load_multiplier{};
  Array1<double, MAX_MULTIPLIER_ROWS> tz_movement_multiplier{};
  int tip_movement_list_option = 0;
  int tip_movement_count = 0;
  Array1<double, MAX_TIP_MOVEMENTS> tip_movement_list{};
  int tip_curve_multiplier_option = 0;
  double tip_load_multiplier = 0.0;
  double tip_movement_multiplier = 0.0;
};

struct AnalysisState {
  int pass_number = 0;
  int tip_method_code = 0;
  // Scratch cells lent to the capacity methods; they hold nothing between routines.
  double scratch_adhesion = 0.0;
  double scratch_cone_resistance = 0.0;
};

// Slices of the soil column, one length increment along the pile each. The top-depth and
// stress arrays hold one element more than the segment capacity: the bottom of segment N is
// also the top of "segment N + 1".
struct PileSegments {
  int segment_count = 0;
  Array1<double, MAX_COLUMN_SEGMENTS + 1> seg_top_depth{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_bottom_depth{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_soil_type{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_earth_pressure_coefficient{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_effective_unit_weight{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_friction_angle{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_bearing_capacity_factor{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_unit_friction{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_unit_bearing{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_undrained_strength{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_remolded_strength{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_strength_ratio_or_blow_count{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_plasticity_index{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_cone_resistance{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_user_unit_friction{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_user_unit_bearing{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_lrfd_friction_factor{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_lrfd_bearing_factor{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_reference_tip_movement{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_adhesion_case{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_peak_movement{};
  PointPairs<MAX_COLUMN_SEGMENTS + 1> seg_effective_stress{};           // ksf / kPa
  PointPairs<MAX_COLUMN_SEGMENTS + 1> seg_critical_effective_stress{};  // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_height{};
};

// Result rows, one per length increment along the pile from the ground surface.
struct PenetrationGrid {
  int row_count = 0;
  Array1<double, MAX_ROWS> row_depth{};
  int printed_row_count = 0;
  Array1<double, MAX_ROWS> depth_position{};
  Array1<double, MAX_ROWS> plot_position{};
};

// Working rows of the side-friction method that runs.
struct SideFrictionWork {
  PointPairs<MAX_COLUMN_SEGMENTS> segment_friction{};
  PointPairs<MAX_COLUMN_SEGMENTS> fhwa_segment_friction{};
  Array1<double, MAX_ROWS> row_unit_friction{};
  Array1<double, MAX_ROWS> row_side_increment{};
  Array1<double, MAX_ROWS> row_cumulative_side{};
  Array1<double, MAX_ROWS> row_factored_cumulative_side{};
  Array1<double, MAX_ROWS> row_unit_friction_clipped{};
  Array2<double, MAX_ROWS, method::COUNT> row_max_unit_friction{};  // (row, method)
  Array2<double, MAX_ROWS, method::COUNT> row_max_increment{};      // (row, method)
  // Unit friction pairs inside the soil plug, per tip code 1..8 (index by tip code).
  Array1<PointPairs<MAX_COLUMN_SEGMENTS>, tip_method::COUNT> plug_segment_friction{};
};

struct TipCapacityWork {
  PointPairs<MAX_COLUMN_SEGMENTS> point_unit_end_bearing{};  // q(p)
  PointPairs<MAX_COLUMN_SEGMENTS> point_annulus_tip{};       // A(p)
  PointPairs<MAX_COLUMN_SEGMENTS> seg_plug_unit_friction{};
  Array1<double, 2 * MAX_COLUMN_SEGMENTS + 1> point_plug_friction{};  // PF(p)
  Array1<double, MAX_ROWS> row_end_section_plug_friction{};           // PE(j)
  Array1<double, MAX_ROWS> row_end_section_plug_increment{};          // dPE(j)
  Array1<double, MAX_ROWS> row_annulus_tip{};                         // Ag(j)
  Array1<double, MAX_COLUMN_SEGMENTS> seg_annulus_integral{};
  Array1<double, MAX_ROWS> row_accumulated_plug_friction{};  // X(j)
  PointPairs<MAX_COLUMN_SEGMENTS> point_plugged_tip{};       // P(p)
  Array1<double, MAX_COLUMN_SEGMENTS> seg_plugged_integral{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_tip{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_tip_integral{};
  Array1<double, MAX_ROWS> row_plugged_tip{};  // Pc(j)
  Array1<double, MAX_ROWS> row_max_tip{};
  Array1<double, MAX_ROWS> row_unplugged_tip{};  // U(j)
};

// Per-method result columns read by the tables, the plot rows and the load-transfer stage.
struct MethodResults {
  Array2<double, MAX_ROWS, method::COUNT> method_cumulative_side{};  // (row, method)
  Array2<double, MAX_ROWS, method::COUNT> method_unit_friction{};    // (row, method)
  Array1<double, MAX_ROWS> fhwa_unit_friction{};
  Array1<double, MAX_ROWS> fhwa_cumulative_side{};
  Array1<double, MAX_ROWS> fhwa_side_increment{};
  Array1<double, MAX_ROWS> lambda_unit_friction{};
  Array1<double, MAX_ROWS> lambda_cumulative_side{};
  Array1<double, MAX_ROWS> row_tip_capacity{};
  Array1<double, MAX_ROWS> fhwa_tip_capacity{};
  Array1<double, MAX_ROWS> usace_tip_capacity{};
  Array1<double, MAX_ROWS> lambda_tip_capacity{};
  Array1<double, MAX_ROWS> row_end_bearing{};
  Array1<double, MAX_ROWS> row_skin_friction{};
  Array1<double, MAX_ROWS> user_units_end_bearing{};
  Array2<int, MAX_ROWS, tip_method::COUNT> plug_flag{};  // (row, tip code)
  Array1<double, MAX_ROWS> plug_length{};
  Array1<double, MAX_ROWS> fhwa_plug_length{};
  Array1<double, MAX_ROWS> usace_plug_length{};
  // Kept for the load-transfer hand-over: each method's tip before the LRFD bearing factor,
  // and whether the method was computed in this call at all.
  Array2<double, MAX_ROWS, method::COUNT> unfactored_tip_capacity{};  // (row, method)
  Array1<int, method::COUNT> method_computed{};
};

struct ReportTexts {
  std::string length_label;         // 3
  std::string small_length_label;   // 3
  std::string force_label;          // 3
  std::string stress_label;         // 3
  std::string unit_weight_label;    // 7
  std::string area_label;           // 3
  std::string modulus_label;        // 3
  std::string blank_mark;           // 1
  std::string star_mark;            // 1
  std::string plug_mark;            // 1
  std::string project_description;  // 255
  std::string designer_name;        // 255
  std::string job_number;           // 255
  // Local date and time of the analysis.
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minutes = 0;
  int seconds = 0;
};

struct FileNames {
  std::string version_text;      // 12
  std::string input_file_name;   // 255
  std::string output_file_name;  // 255
  std::string plot_file_name;    // 255
  std::string cpt_file_name;     // 255
  std::string path_drive;        // 3
  std::string path_directory;    // 256
  std::string path_name;         // 256
  std::string path_extension;    // 5
  std::string pile_record_line;  // 1000
  // The input, output and plot file names were typed at the console (the fallback).
  bool names_typed_at_console = false;
};

struct State {
  RunOptions run;
  PileProperties pile;
  SoilProfile soil;
  CptProfile cpt;
  LoadTransferOptions load_transfer;
  AnalysisState analysis;
  PileSegments seg;
  PenetrationGrid grid;
  SideFrictionWork side;
  TipCapacityWork tip;
  MethodResults results;
  TzCurveStore tz;
  LoadSettlementResults settlement;
  ReportTexts texts;
  FileNames files;
  // The numbers parsed from the pile record line.
  std::vector<double> pile_record_list;
  // Whether some segment carries a non-zero user unit value (the user-units method runs).
  bool user_units_gate = false;
};

}  // namespace varno
