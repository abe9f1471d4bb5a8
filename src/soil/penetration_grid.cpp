/*
 * Divides the embedded pile length into rows one length increment apart and derives the positions
 * that the report and the plot show for them. The layout step runs the checks before it stores
 * anything, so refused input leaves the grid as it was. The positions are computed from the stored
 * row count and depths, and so need the layout first. The printed rows are found twice, as a count
 * kept in the grid and as a list, and the two must agree.
 */
#include "soil/penetration_grid.h"

#include <cmath>
#include <cstdint>

#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"
#include "soil/soil_messages.h"

namespace varno {

using soil_detail::fixed_text;
using soil_detail::integer_text;
using soil_detail::length_unit;

namespace {

// Far beyond every capacity, yet a plain int: used to report absurd counts.
constexpr double kCountCeiling = 1.0e9;

}  // namespace

int compute_row_count(const PileProperties& pile) {
  // The single-precision 1e-6 makes a length that is a whole number of increments count
  // fully despite the rounding of the quotient.
  const double quotient = std::trunc(pile.pile_length / pile.length_increment + TOL_1E_6);
  // Written as a negation so that NaN and positive infinity, as from a zero increment, also take
  // the ceiling and do not reach the integer cast.
  if (!(quotient < kCountCeiling)) return static_cast<int>(kCountCeiling);
  // The extra row is the one at the ground surface: 10 ft in steps of 2.5 ft gives 4 + 1 = 5 rows.
  return static_cast<int>(quotient) + 1;
}

void check_printing_increment(const State& state) {
  if (state.run.printing_increment >= 1) return;
  throw AnalysisStopped(StopCause::refused_input(
      soil_detail::input_file_text(state) + ", INPUT RECORD 4: THE PRINTING INCREMENT " +
      integer_text(state.run.printing_increment) +
      " IS LESS THAN 1.\nEVERY N-TH RESULT ROW IS PRINTED; N MUST BE AT LEAST 1."
      "\nCOMPUTATION DOES NOT PROCEED."));
}

void check_penetration_grid(const State& state) {
  check_printing_increment(state);
  const int rows = compute_row_count(state.pile);
  const std::string unit = length_unit(state);
  if (rows < 1) {
    throw AnalysisStopped(StopCause::refused_input(
        "THE EMBEDDED PILE LENGTH " + fixed_text(state.pile.pile_length, 2) + " " + unit +
        " IS NEGATIVE: THE PILE DOES NOT REACH THE GROUND SURFACE.\n"
        "COMPUTATION DOES NOT PROCEED."));
  }
  if (rows <= MAX_ROWS) return;
  throw AnalysisStopped(StopCause::refused_input(
      "THE EMBEDDED PILE LENGTH OF " + fixed_text(state.pile.pile_length, 2) + " " + unit +
      " WITH A LENGTH INCREMENT OF " + fixed_text(state.pile.length_increment, 3) + " " + unit +
      "\nGIVES " + integer_text(rows) + " RESULT ROWS, MORE THAN THE " + integer_text(MAX_ROWS) +
      " THAT THE ANALYSIS HOLDS.\nPLEASE INCREASE THE LENGTH INCREMENT."
      " COMPUTATION DOES NOT PROCEED."));
}

void lay_penetration_grid(State& state) {
  // Must come first: the printing increment is a divisor below, and the row count bounds the
  // writes to row_depth.
  check_penetration_grid(state);
  PenetrationGrid& grid = state.grid;
  const int m = compute_row_count(state.pile);
  grid.row_count = m;
  // Along the pile; the design methods work at their own vertical depths and leave these.
  const double dz = state.pile.length_increment;
  grid.row_depth(1) = 0.0;
  for (int j = 2; j <= m; ++j) grid.row_depth(j) = static_cast<double>(j - 1) * dz;

  // trip = (M - 1 + i) div i rows at 1, 1 + i, ...; the last row is added when M - 1 is not a
  // multiple of i. Widened so that a huge increment cannot overflow.
  const std::int64_t i = state.run.printing_increment;
  // With m = 12 and i = 5, trip = (11 + 5) / 5 = 3 for rows 1, 6 and 11; as 11 < 12, the last row
  // makes it 4.
  const std::int64_t trip = (static_cast<std::int64_t>(m) - 1 + i) / i;
  const std::int64_t last = 1 + (trip - 1) * i;
  grid.printed_row_count = static_cast<int>(trip + (last < m ? 1 : 0));
}

std::vector<double> compute_depth_or_elevation(std::span<const double> x, double batter_angle,
                                               double reference_elevation,
                                               int elevation_output_option) {
  std::vector<double> out;
  out.reserve(x.size());
  if (x.empty()) return out;
  const double c = std::cos(batter_angle);
  for (const double xj : x) {
    // Measured from the first point, with the batter angle in radians: at a cosine of 0.5, 10
    // along the pile is 5 deep, and a reference elevation of 100 gives 95.
    const double depth = (xj - x[0]) * c;
    out.push_back(elevation_output_option == position_output::ELEVATION
                      ? reference_elevation - depth
                      : depth);
  }
  return out;
}

std::vector<double> compute_pile_length_or_elevation(std::span<const double> x, double batter_angle,
                                                     double reference_elevation,
                                                     int elevation_output_option) {
  if (elevation_output_option == position_output::ELEVATION) {
    return compute_depth_or_elevation(x, batter_angle, reference_elevation,
                                      elevation_output_option);
  }
  // No cosine here, so under a battered pile the plotted length differs from the depth in the
  // report.
  return std::vector<double>(x.begin(), x.end());
}

void compute_positions(State& state) {
  PenetrationGrid& grid = state.grid;
  std::vector<double> x;
  x.reserve(static_cast<std::size_t>(grid.row_count > 0 ? grid.row_count : 0));
  for (int j = 1; j <= grid.row_count; ++j) x.push_back(grid.row_depth(j));
  const PileProperties& pile = state.pile;
  const RunOptions& run = state.run;
  const auto depth = compute_depth_or_elevation(x, pile.batter_angle, run.reference_elevation,
                                                run.elevation_output_option);
  const auto plot = compute_pile_length_or_elevation(x, pile.batter_angle, run.reference_elevation,
                                                     run.elevation_output_option);
  for (int j = 1; j <= grid.row_count; ++j) {
    grid.depth_position(j) = depth[static_cast<std::size_t>(j - 1)];
    grid.plot_position(j) = plot[static_cast<std::size_t>(j - 1)];
  }
}

std::vector<int> printed_rows(int row_count, int printing_increment) {
  if (printing_increment < 1) throw InternalError("printing increment below 1");
  std::vector<int> rows;
  if (row_count < 1) return rows;
  int j = 1;
  rows.push_back(j);
  // Compared as a difference because j + printing_increment could overflow for a huge increment; j
  // never passes row_count, so the difference is not negative.
  while (printing_increment <= row_count - j) {
    j += printing_increment;
    rows.push_back(j);
  }
  // Skipped when the steps land on the last row, which would otherwise be listed twice.
  if (j != row_count) rows.push_back(row_count);
  return rows;
}

}  // namespace varno
