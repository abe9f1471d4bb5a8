#pragma once
// The capacity tables of the report: the page head of the eight design-method tables with its
// centred column headings, the rows of every method table with their plot capacity rows, the
// table of the user-specified unit load transfers ("GENERAL METHOD"), each from the results of
// its method.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/method_table.h"
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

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
void write_capacity_table_header(OutputUnit& unit, std::string_view title, const UnitFactors& units,
                                 int loading_type, double batter_angle, int elevation_output_option,
                                 double inside_diameter, int closed_end, int plug_condition);

// The capacity table of a method, in the layout of its row: the page head, then for every
// printed row the report row followed at once by its plot capacity row. The side resistance,
// the (factored) tip, the plug mark, the plug length and the unit friction are the method's
// results, which must have been computed in this call.
void write_method_table(State& state, RunIo& io, const MethodRow& row);

// One design-method table (methods 1-4 and 6-9).
void write_capacity_table(State& state, RunIo& io, const MethodRow& row);

// The GENERAL METHOD table of the user-specified unit load transfers: its own page head, then
// for every printed row the report row and its plot capacity row.
void write_general_method_table(State& state, RunIo& io);

}  // namespace varno
