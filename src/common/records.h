#pragma once
// The shared records of one analysis. A State holds all of them and is made fresh (reading as
// all zero) for every call of the entry point, so nothing of an earlier call can reach a later
// one; making it costs only what the call then uses of it.
// Values stay in the input's unit system; each routine converts where it computes.

#include <cstdint>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/constants.h"
#include "common/indexed_array.h"
#include "common/load_transfer_records.h"
#include "common/unit_factors.h"

namespace varno {

// Run-wide switches from the input data file, as read.
struct RunOptions {
  int unit_system = 0;  // UNIT_SYSTEM: 1 English, 2 SI
  int printing_increment = 0;
  int elevation_output_option = 0;   // POSITION_OUTPUT
  double reference_elevation = 0.0;  // ft / m
  int tip_averaging_option = 0;
  double tip_averaging_diameters = 0.0;  // half the averaging window, in pile diameters
  int load_transfer_method = 0;          // ANALYSIS_METHOD
  int cpt_flag = 0;
  int cpt_option = 0;  // 1: the cone-based methods run
  int lrfd_option = 0;
  Array1<int, method::COUNT> method_selected{};  // by ANALYSIS_METHOD
  int loading_type = 0;                          // LOADING_TYPE
  double tension_reduction_factor = 0.0;
  int icp_clay_drained = 0;
  int plug_condition = 0;  // PLUG_CONDITION
  int usace_long_pile_option = 0;
  int critical_depth_option = 0;
  double critical_depth = 0.0;  // ft / m as read (the soil column holds the one in force)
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
  Array1<double, MAX_AREA_ROWS> section_distance{};  // ft / m
  Array1<double, MAX_AREA_ROWS> section_area{};      // in2 / m2
};

// Profile points in pairs: point 2i-1 is the top and 2i the bottom of layer i.
// Columns in the units of the reader's conversions: English stresses of columns 6 to 9 in ksf,
// column 12 (cone resistance) in psf, column 3 in pcf; SI kPa and kN/m3.
struct SoilProfile {
  int point_count = 0;
  double deepest_soil_depth = 0.0;                             // ft / m
  Array1<double, MAX_PROFILE_POINTS> point_depth{};            // ft / m
  Array2<double, MAX_PROFILE_POINTS, soil_col::COUNT> soil{};  // (point, column)
  double water_table_depth = 0.0;                              // ft / m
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
  Array1<double, MAX_VERIFICATION_DEPTHS> verification_depth{};  // ft / m
  int tz_multiplier_option = 0;
  int tz_multiplier_count = 0;
  Array1<double, MAX_MULTIPLIER_ROWS> tz_multiplier_depth{};  // ft / m
  Array1<double, MAX_MULTIPLIER_ROWS> tz_load_multiplier{};
  Array1<double, MAX_MULTIPLIER_ROWS> tz_movement_multiplier{};
  int tip_movement_list_option = 0;
  int tip_movement_count = 0;
  Array1<double, MAX_TIP_MOVEMENTS> tip_movement_list{};  // in / m
  int tip_curve_multiplier_option = 0;
  double tip_load_multiplier = 0.0;
  double tip_movement_multiplier = 0.0;
};

struct AnalysisState {
  int pass_number = 0;
  int tip_method_code = 0;  // TIP_METHOD of the latest tip computation
};

// Slices of the soil column, one length increment along the pile each, with the soil values at
// their middles (units of the soil profile's columns, except the user unit values, in ksf /
// kPa). Built at the start of each pass and then read, never written, by the design methods.
// The top-depth and stress arrays hold one element more than the segment capacity: the bottom of
// segment N is also the top of "segment N + 1".
struct PileSegments {
  int segment_count = 0;
  Array1<double, MAX_COLUMN_SEGMENTS + 1> seg_top_depth{};  // ft / m
  Array1<double, MAX_COLUMN_SEGMENTS> seg_bottom_depth{};   // ft / m
  Array1<double, MAX_COLUMN_SEGMENTS> seg_soil_type{};      // SOIL_TYPE
  Array1<double, MAX_COLUMN_SEGMENTS> seg_earth_pressure_coefficient{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_effective_unit_weight{};  // pcf / kN/m3
  Array1<double, MAX_COLUMN_SEGMENTS> seg_friction_angle{};         // degrees
  Array1<double, MAX_COLUMN_SEGMENTS>
      seg_bearing_capacity_factor{};  // Nq, the API RP-2A default filled in
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_unit_friction{};   // ksf / kPa, 9999999: no limit
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_unit_bearing{};    // ksf / kPa, 9999999: no limit
  Array1<double, MAX_COLUMN_SEGMENTS> seg_undrained_strength{};  // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_remolded_strength{};   // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_strength_ratio_or_blow_count{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_plasticity_index{};    // %
  Array1<double, MAX_COLUMN_SEGMENTS> seg_cone_resistance{};     // psf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_user_unit_friction{};  // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_user_unit_bearing{};   // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_lrfd_friction_factor{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_lrfd_bearing_factor{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_reference_tip_movement{};  // in / m
  Array1<double, MAX_COLUMN_SEGMENTS> seg_adhesion_case{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_peak_movement{};              // in / m
  PointPairs<MAX_COLUMN_SEGMENTS + 1> seg_effective_stress{};           // ksf / kPa
  PointPairs<MAX_COLUMN_SEGMENTS + 1> seg_critical_effective_stress{};  // ksf / kPa
  Array1<double, MAX_COLUMN_SEGMENTS> seg_height{};                     // ft / m, bottom - top
  // The maximum unit friction as the API RP-2A rules apply it (ksf / kPa): sand segments marked
  // with 9999 take the API RP-2A default, every other segment its own maximum.
  Array1<double, MAX_COLUMN_SEGMENTS> seg_api_max_unit_friction{};
  // The critical depth of the limited stresses (ft / m): found by stress under critical-depth
  // option 1 (0 when none is found), the input's otherwise.
  double critical_depth = 0.0;
};

// Result rows, one per length increment along the pile from the ground surface.
struct PenetrationGrid {
  int row_count = 0;
  Array1<double, MAX_ROWS> row_depth{};  // ft / m along the pile, (j - 1) * length_increment
  int printed_row_count = 0;
  Array1<double, MAX_ROWS> depth_position{};  // ft / m, the vertical depth or the elevation
  Array1<double, MAX_ROWS> plot_position{};   // ft / m, along the pile or the elevation
};

// Working rows of the side-friction method that runs: each method overwrites them before it
// reads them, and nothing outside the method reads them afterwards.
struct SideFrictionWork {
  PointPairs<MAX_COLUMN_SEGMENTS> segment_friction{};  // ksf / kPa, top and bottom of each segment
  Array1<double, MAX_ROWS> row_unit_friction{};        // ksf / kPa (rule B clips it in place)
  Array1<double, MAX_ROWS> row_side_increment{};       // kip / kN
  Array1<double, MAX_ROWS> row_cumulative_side{};      // kip / kN, the factored sums at the end
  Array1<double, MAX_ROWS> row_factored_cumulative_side{};  // kip / kN
  Array1<double, MAX_ROWS> row_unit_friction_clipped{};     // ksf / kPa
  Array1<double, MAX_ROWS> row_max_unit_friction{};         // ksf / kPa
  Array1<double, MAX_ROWS> row_max_increment{};             // kip / kN
};

// Working values of the tip computation that runs (forces kip / kN, unit stresses ksf / kPa).
struct TipCapacityWork {
  PointPairs<MAX_COLUMN_SEGMENTS> point_unit_end_bearing{};  // q(p)
  PointPairs<MAX_COLUMN_SEGMENTS> point_annulus_tip{};       // A(p)
  PointPairs<MAX_COLUMN_SEGMENTS> seg_plug_unit_friction{};
  Array1<double, 2 * MAX_COLUMN_SEGMENTS + 1> point_plug_friction{};  // PF(p)
  Array1<double, MAX_ROWS> row_end_section_plug_friction{};           // PE(j)
  Array1<double, MAX_ROWS> row_end_section_plug_increment{};          // dPE(j)
  Array1<double, MAX_ROWS> row_annulus_tip{};                         // Ag(j)
  Array1<double, MAX_COLUMN_SEGMENTS> seg_annulus_integral{};         // kip ft / kN m
  Array1<double, MAX_ROWS> row_accumulated_plug_friction{};           // X(j)
  PointPairs<MAX_COLUMN_SEGMENTS> point_plugged_tip{};                // P(p)
  Array1<double, MAX_COLUMN_SEGMENTS> seg_plugged_integral{};         // kip ft / kN m
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_tip{};
  Array1<double, MAX_COLUMN_SEGMENTS> seg_max_tip_integral{};  // kip ft / kN m
  Array1<double, MAX_ROWS> row_plugged_tip{};                  // Pc(j)
  Array1<double, MAX_ROWS> row_max_tip{};
  Array1<double, MAX_ROWS> row_unplugged_tip{};  // U(j)
};

// What METHOD_RESULTS keeps for one design method, per row of the penetration grid. Only the
// method's own computation writes it (its side-friction routine, and the tip computations of
// its tip code); the tables, the plot rows and the load-transfer hand-over read it.
struct MethodResult {
  // Written out so that the nine of MethodResults are each made empty, not zeroed whole.
  MethodResult() {}

  int method_computed = 0;  // 1 once its side resistance and tip are computed in this call
  // Cumulative side resistance as the table prints it (kip / kN): unfactored with lrfd_option
  // 0, with the LRFD friction factors with 1.
  Array1<double, MAX_ROWS> method_cumulative_side{};
  Array1<double, MAX_ROWS> method_unit_friction{};     // ksf / kPa, as printed and handed over
  Array1<double, MAX_ROWS> tip_capacity{};             // kip / kN, after the LRFD bearing factor
  Array1<double, MAX_ROWS> unfactored_tip_capacity{};  // kip / kN, before it
  Array1<int, MAX_ROWS> plug_flag{};                   // PLUG_STATE
  Array1<double, MAX_ROWS> plug_length{};              // ft / m along the pile
  // Unit friction pairs of the soil plug (ksf / kPa) that the side-friction routine wrote for
  // its tip; kept until the routine runs again (the tips at the start of pass 2 read those of
  // pass 1).
  PointPairs<MAX_COLUMN_SEGMENTS> plug_segment_friction{};
  // A critical depth (ft / m) that the side-friction routine found for its own end bearing in
  // pass `critical_depth_pass` (0: none): USACE with the critical depth by stress.
  double critical_depth = 0.0;
  int critical_depth_pass = 0;
};

// The results of the nine design methods, reached through their ANALYSIS_METHOD.
class MethodResults {
 public:
  MethodResult& of(int method) { return by_method_(method); }
  const MethodResult& of(int method) const { return by_method_(method); }

 private:
  Array1<MethodResult, method::COUNT> by_method_{};
};

// The rows that the load-transfer stage reads, handed over by the driver from the method for
// unit load transfers once both passes are done.
struct LoadTransferHandOver {
  Array1<double, MAX_ROWS> row_unit_friction_clipped{};  // ksf / kPa, the method's unit friction
  Array1<double, MAX_ROWS> row_tip_capacity{};  // kip / kN, its tip before the bearing factor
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
  // Made empty member by member. The constructor is written out so that a value-initialised
  // State (std::make_unique<State>()) is not first zeroed whole: every member starts empty by
  // itself, its arrays reading as zero until a run writes them (common/indexed_array.h).
  State() {}

  RunOptions run;
  UnitFactors units;  // of run.unit_system, made by the input reader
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
  LoadTransferHandOver hand_over;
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
