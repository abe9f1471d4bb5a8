#pragma once
// The capacity tables of the report: the page head of the eight design-method tables with its
// centred column headings, the rows of every method table with their plot capacity rows, the
// table of the user-specified unit load transfers ("GENERAL METHOD"), and the copy of each
// method's results that the load-transfer stage later takes over.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

using RowValues = Array1<double, MAX_ROWS>;

// Where a method's table takes its values from. The SKIN FRICTION column of every method is
// its column of method_cumulative_side (which follows the LRFD option) and the unit friction
// of its plot rows is its column of method_unit_friction (kept by keep_method_results).
struct CapacityTableSources {
  int method = 0;          // ANALYSIS_METHOD column
  std::string_view title;  // the boxed title of the page head
  int tip_code = 0;        // TIP_METHOD column of plug_flag (0: none)
  // The method's tip: before the LRFD bearing factor when its results are kept, after it
  // when its table is written.
  RowValues MethodResults::*tip = nullptr;
  RowValues MethodResults::*plug_length = nullptr;  // nullptr: no plug length (user units)
  // The method's unit side friction at a result row, where its computation leaves it.
  double (*unit_friction)(const State&, int row) = nullptr;
};

// The sources of a method 1..9 (the user-units entry serves keep_method_results only; its
// report table is write_general_method_table). Other numbers are an engine fault.
const CapacityTableSources& capacity_table_sources(int method);

// Places the labels evenly across a line of `width` columns: with d = ceiling(width / (n + 1))
// in single precision, label 1 starts at column d - t1/2 and label k at k*d - tk/2 + 1, where
// t is the label's length without trailing blanks. Each label is cut at the end of the line
// and blanks the rest of it, so a later label overwrites an earlier one from its start on.
std::string centre_labels(int width, std::span<const std::string_view> labels);
std::string centre_labels(int width, std::initializer_list<std::string_view> labels);

// The plug mark and PLUG LENGTH columns: an open-ended section with an inside diameter, the
// plug computed by the program, in compression.
bool table_has_plug_columns(int loading_type, double inside_diameter, int closed_end,
                            int plug_condition);

// The page head of a design-method table: four empty records, the title boxed in asterisks
// after 28 blanks, two empty records and three heading lines of 78 columns after 5 blanks.
void write_capacity_table_header(OutputUnit& unit, std::string_view title, int unit_system,
                                 int loading_type, double batter_angle, int elevation_output_option,
                                 double inside_diameter, int closed_end, int plug_condition);

// Keeps what the method's computation just produced, for its table and for the load-transfer
// hand-over, before another method overwrites the shared working rows: the unit side friction
// of rows 1..M into method_unit_friction(., m), the tip into unfactored_tip_capacity(., m), and
// method_computed(m) := 1. Call it after the method's side friction and tip computation and
// before the LRFD bearing factor is applied to its tip, whether or not its table is written.
void keep_method_results(State& state, int method);

// One design-method table (methods 1-4 and 6-9): the page head, then for every printed row
// the report row on the report unit followed at once by its plot capacity row. The method's
// results must have been kept in this call and its tip factored.
void write_capacity_table(State& state, RunIo& io, const CapacityTableSources& sources);
void write_method_capacity_table(State& state, RunIo& io, int method);

// The GENERAL METHOD table of the user-specified unit load transfers: its own page head, then
// for every printed row the report row and its plot capacity row; then copies the side
// resistance into method_cumulative_side(., 5) and the end bearing into
// user_units_end_bearing for every row.
void write_general_method_table(State& state, RunIo& io);

}  // namespace varno
