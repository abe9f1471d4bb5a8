/*
 * Prints a method's capacity against depth as a table in the report, and writes the same rows to
 * the plot file. write_method_table picks between the common table, whose heading is assembled
 * from column labels, and the general method table, whose headings are fixed text. Both tables
 * refuse a method not marked as computed, then write the heading and one line per printed row,
 * with the ultimate capacity summed on the spot from the side and tip values. Heading and rows
 * decide separately on batter, tension and plug columns, so their tests must stay the same.
 */
#include "report/capacity_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/errors.h"
#include "report/plot_file.h"
#include "report/report_head.h"
#include "soil/penetration_grid.h"

namespace varno {

namespace {

// Each heading line is built to this width and printed after five blanks.
constexpr int HEADING_WIDTH = 78;

// The page head keeps its own seven-column unit labels; only length and force are printed.
constexpr std::string_view HEAD_LENGTH_ENGLISH = "FT.    ";
constexpr std::string_view HEAD_FORCE_ENGLISH = "KIP    ";
constexpr std::string_view HEAD_LENGTH_SI = "M.     ";
constexpr std::string_view HEAD_FORCE_SI = "KN.    ";

// Without this check a table would print whatever values the method's result happens to hold.
void require_computed(const State& s, int method, const char* table) {
  if (s.results.of(method).method_computed != 1) {
    throw InternalError(std::string(table) + " table of method " + std::to_string(method) +
                        " written before the method was computed in this call");
  }
}

}  // namespace

// Divides the line into one step more than there are labels and centres label k near column k
// times the step. A width of 0 or less gives an empty string, and no labels give a blank line.
std::string centre_labels(int width, std::span<const std::string_view> labels) {
  if (width <= 0) return {};
  std::string line(static_cast<std::size_t>(width), ' ');
  const int n = static_cast<int>(labels.size());
  if (n <= 0) return line;
  // The spacing is formed in single precision, as the report has always been laid out.
  const int d = static_cast<int>(std::ceil(static_cast<float>(width) / static_cast<float>(n + 1)));
  for (int k = 1; k <= n; ++k) {
    // Trailing blanks go before the centring, so a seven-column unit label such as "FT." counts as
    // 3 characters.
    const std::string_view text = trim_trailing_blanks(labels[static_cast<std::size_t>(k - 1)]);
    // With width 78 and 4 labels, d = ceil(15.6) = 16. "PILE LENGTH" as label 1 has half = 5 and
    // starts at column 11; "SKIN" as label 2 has half = 2 and starts at 32 - 2 + 1 = 31.
    const int half = static_cast<int>(text.size()) / 2;
    // The first label sits one column left of the rule that the others follow.
    int start = (k == 1) ? d - half : k * d - half + 1;
    // A label that would begin before the line is held at its first column.
    if (start < 1) start = 1;
    // A label starting past the end is dropped, which also keeps the room computed below at 1 or
    // more.
    if (start > width) continue;
    const std::size_t from = static_cast<std::size_t>(start - 1);
    const std::size_t room = static_cast<std::size_t>(width) - from;
    const std::string_view shown = text.substr(0, std::min(room, text.size()));
    // Each label blanks the rest of the line behind it, so the labels must be placed from left to
    // right. Where one runs into the next, the later label overwrites its tail.
    line.replace(from, room, std::string(shown) + std::string(room - shown.size(), ' '));
  }
  return line;
}

// Lets callers pass a braced list; the span is used only during the call, while the list's array
// still exists.
std::string centre_labels(int width, std::initializer_list<std::string_view> labels) {
  return centre_labels(width, std::span<const std::string_view>(labels.begin(), labels.size()));
}

// Tells whether the table shows the plug mark and plug length. An inside diameter below 1e-10
// counts as no bore. The heading and the rows both ask here, so labels and fields agree in number.
bool table_has_plug_columns(int loading_type, double inside_diameter, int closed_end,
                            int plug_condition) {
  return inside_diameter >= TOL_1E_10 && closed_end != pile_end::CLOSED &&
         plug_condition == plug_condition::COMPUTED && loading_type != loading::TENSION;
}

// Collects the labels column by column into three lists, centres each list as one line and prints
// them under the boxed title. Every column must add an entry to all three lists, because the
// spacing of a line depends on its number of labels.
void write_capacity_table_header(OutputUnit& unit, std::string_view title, const UnitFactors& units,
                                 int loading_type, double batter_angle, int elevation_output_option,
                                 double inside_diameter, int closed_end, int plug_condition) {
  const bool english = units.english;
  const std::string_view len = english ? HEAD_LENGTH_ENGLISH : HEAD_LENGTH_SI;
  const std::string_view force = english ? HEAD_FORCE_ENGLISH : HEAD_FORCE_SI;

  const bool tension = loading_type == loading::TENSION;
  // The comparison is exact, so any non-zero batter takes the battered layout. The row writer
  // makes the same test.
  const bool vertical = batter_angle == 0.0;
  const bool plug =
      table_has_plug_columns(loading_type, inside_diameter, closed_end, plug_condition);

  std::string_view position_a;
  std::string_view position_b;
  if (elevation_output_option == position_output::ELEVATION) {
    position_a = "ELEVATION";
    // The empty label still holds its place. With 4 entries the step is 16; with 3 it would be 20,
    // and the line would no longer stand under the first.
    position_b = "";
  } else if (vertical) {
    position_a = "PILE LENGTH";
    position_b = "BELOW GND.";
  } else {
    position_a = "DEPTH";
    position_b = "BELOW GND.";
  }

  // A battered pile adds the length along the pile in front of the position column; the
  // plug columns add PLUG LENGTH at the end.
  std::vector<std::string_view> line1;
  std::vector<std::string_view> line2;
  std::vector<std::string_view> line3;
  if (!vertical) {
    line1.push_back("PILE LENGTH");
    line2.push_back("BELOW GND.");
    line3.push_back(len);
  }
  line1.push_back(position_a);
  line2.push_back(position_b);
  line3.push_back(len);
  line1.push_back(tension && vertical ? "TOTAL SKIN" : "SKIN");
  line2.push_back("FRICTION");
  line3.push_back(force);
  // Only the labels change in tension: the rows still take this column from tip_capacity.
  line1.push_back(tension ? "SELF" : "END");
  line2.push_back(tension ? "WEIGHT" : "BEARING");
  line3.push_back(force);
  line1.push_back("ULTIMATE");
  line2.push_back("CAPACITY");
  line3.push_back(force);
  if (plug) {
    line1.push_back("PLUG");
    line2.push_back("LENGTH");
    line3.push_back(len);
  }
  const std::string heading1 = centre_labels(HEADING_WIDTH, line1);
  const std::string heading2 = centre_labels(HEADING_WIDTH, line2);
  const std::string heading3 = centre_labels(HEADING_WIDTH, line3);

  // As local statics the layouts are constructed once, on the first call.
  static const Layout empty_records("(/,/,/)");
  static const Layout boxed("(28X,A)");
  static const Layout headings("(/,/,5X,A,/,5X,A,/,5X,A)");
  // As many stars as the title has characters, so the rules above and below it match its width.
  const std::string rule(title.size(), '*');
  write(unit, empty_records);
  write(unit, boxed, {std::string_view(rule)});
  write(unit, boxed, {title});
  write(unit, boxed, {std::string_view(rule)});
  write(unit, headings,
        {std::string_view(heading1), std::string_view(heading2), std::string_view(heading3)});
}

// Any layout other than the general one goes to write_capacity_table, which throws unless it is
// CAPACITY_TABLE, so an unexpected layout is not printed in the wrong form.
void write_method_table(State& state, RunIo& io, const MethodRow& row) {
  if (row.table == TableLayout::GENERAL_METHOD_TABLE) {
    write_general_method_table(state, io);
  } else {
    write_capacity_table(state, io, row);
  }
}

void write_capacity_table(State& state, RunIo& io, const MethodRow& row) {
  // Both checks come before the first write, so a failure leaves no heading without rows in the
  // report.
  if (row.table != TableLayout::CAPACITY_TABLE) {
    throw InternalError("the user-units method has its own table");
  }
  require_computed(state, row.method, "capacity");
  const RunOptions& run = state.run;
  const PileProperties& pile = state.pile;
  const PenetrationGrid& grid = state.grid;
  const MethodResult& r = state.results.of(row.method);
  ReportTexts& texts = state.texts;

  write_capacity_table_header(io.report, row.title, state.units, run.loading_type,
                              pile.batter_angle, run.elevation_output_option, pile.inside_diameter,
                              pile.closed_end, run.plug_condition);

  const bool plug = table_has_plug_columns(run.loading_type, pile.inside_diameter, pile.closed_end,
                                           run.plug_condition);
  const bool vertical = pile.batter_angle == 0.0;
  // A1 and 3X together fill the four columns that 4X leaves blank in the plain battered layout, so
  // the plug mark does not shift the ultimate capacity.
  static const Layout plug_battered("(11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2)");
  static const Layout plug_vertical("(11X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2)");
  static const Layout plain_battered("(11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)");
  static const Layout plain_vertical("(15X,F7.2,9X,F8.1,8X,F8.1,7X,F9.1)");

  const auto& tip = r.tip_capacity;
  const auto& plug_length = r.plug_length;
  for (const int j : printed_rows(grid.row_count, run.printing_increment)) {
    // The side resistance as the LRFD option asks: unfactored with option 0, reduced with 1.
    const double side = r.method_cumulative_side(j);
    // Summed before rounding, so the printed total can differ from the sum of the printed parts:
    // 10.04 + 20.04 = 30.08 prints as 10.0, 20.0 and 30.1.
    const double total = side + tip(j);
    if (plug) {
      // The mark is stored in the state's report texts, so this function needs a state it can
      // change, and the mark of the last printed row stays there afterwards.
      texts.plug_mark =
          r.plug_flag(j) == plug_state::UNPLUGGED ? texts.star_mark : texts.blank_mark;
      const std::string_view mark = texts.plug_mark;
      if (vertical) {
        write(io.report, plug_vertical,
              {grid.depth_position(j), side, tip(j), mark, total, plug_length(j)});
      } else {
        // The values must follow the layout's fields in order; a battered row has one more, the
        // length along the pile in front of the position.
        write(
            io.report, plug_battered,
            {grid.row_depth(j), grid.depth_position(j), side, tip(j), mark, total, plug_length(j)});
      }
    } else if (vertical) {
      write(io.report, plain_vertical, {grid.depth_position(j), side, tip(j), total});
    } else {
      write(io.report, plain_battered,
            {grid.row_depth(j), grid.depth_position(j), side, tip(j), total});
    }
    // The plot row is written in the same loop, so a row skipped by the printing increment is
    // missing from the plot file too. It takes the plot position and the unit friction, and no
    // total.
    write_plot_capacity_row(io.plot, grid.plot_position(j), side, tip(j),
                            r.method_unit_friction(j));
  }
}

// Prints the user-units method with its headings held as literal text, so a change to a column has
// to be made in the heading layouts and the row layouts alike. There are no plug columns here.
void write_general_method_table(State& state, RunIo& io) {
  require_computed(state, method::USER_UNITS, "GENERAL METHOD");
  const RunOptions& run = state.run;
  const PenetrationGrid& grid = state.grid;
  const MethodResult& r = state.results.of(method::USER_UNITS);
  const std::string_view len = state.texts.length_label;
  const std::string_view force = state.texts.force_label;
  const bool tension = run.loading_type == loading::TENSION;
  const bool vertical = state.pile.batter_angle == 0.0;

  // The 18 stars match the length of the boxed title. Only the unit labels are filled in at run
  // time, through the A3 fields.
  static const Layout compression_battered(
      "(/,/,/,29X,18('*'),/,29X,'* GENERAL METHOD *',/,29X,18('*'),/,/,"
      "10X,'PILE LENGTH      DEPTH         SKIN          END       ULTIMATE',/,"
      "10X,'BELOW GND.    BELOW GND.    FRICTION        BEARING    CAPACITY',/,"
      "10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3)");
  static const Layout compression_vertical(
      "(/,/,/,29X,18('*'),/,29X,'* GENERAL METHOD *',/,29X,18('*'),/,/,"
      "10X,'   PILE          SKIN          END       ULTIMATE',/,"
      "10X,'PENETRATION   FRICTION       BEARING     CAPACITY',/,"
      "10X,4X,A3,10X,A3,11X,A3,10X,A3)");
  static const Layout tension_battered(
      "(/,/,/,29X,18('*'),/,29X,'* GENERAL METHOD *',/,29X,18('*'),/,/,"
      "10X,'PILE LENGTH      DEPTH         SKIN          SELF      ULTIMATE',/,"
      "10X,'BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY',/,"
      "10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3)");
  static const Layout tension_vertical(
      "(/,/,/,29X,18('*'),/,29X,'* GENERAL METHOD *',/,29X,18('*'),/,/,"
      "10X,'   PILE          SKIN          SELF      ULTIMATE',/,"
      "10X,'PENETRATION   FRICTION        WEIGHT     CAPACITY',/,"
      "10X,4X,A3,10X,A3,11X,A3,10X,A3)");
  if (vertical) {
    // One label per A3 field: four for a vertical pile, and five for a battered one, which has two
    // length columns.
    write(io.report, tension ? tension_vertical : compression_vertical, {len, force, force, force});
  } else {
    write(io.report, tension ? tension_battered : compression_battered,
          {len, len, force, force, force});
  }

  // The vertical row starts after 11 blanks, against 15 in the common table, to suit the fixed
  // headings above; the two layouts are not interchangeable.
  static const Layout row_battered("(11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)");
  static const Layout row_vertical("(11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)");
  for (const int j : printed_rows(grid.row_count, run.printing_increment)) {
    // The side resistance as the method's routine leaves it (its own rule applies the LRFD
    // friction factors as it sums the user's unit friction); the end bearing after the LRFD
    // bearing factor, in tension the self weight.
    const double side = r.method_cumulative_side(j);
    const double end = r.tip_capacity(j);
    const double total = side + end;
    if (vertical) {
      write(io.report, row_vertical, {grid.depth_position(j), side, end, total});
    } else {
      write(io.report, row_battered, {grid.row_depth(j), grid.depth_position(j), side, end, total});
    }
    write_plot_capacity_row(io.plot, grid.plot_position(j), side, end, r.method_unit_friction(j));
  }
}

}  // namespace varno
