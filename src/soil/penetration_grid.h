#pragma once
// The penetration grid: one result row per length increment along the pile, from the ground
// surface (row 1) to the embedded length, shared by every design method, table and plot row.

#include <span>
#include <vector>

#include "common/records.h"

namespace varno {

// M = INT(embedded length / length increment + 1e-6) + 1. A count beyond any capacity is
// returned clamped (still above MAX_ROWS) so that it can be reported.
int compute_row_count(const PileProperties& pile);

// Refuses a printing increment below 1 (it is the step of the printed rows): AnalysisStopped.
void check_printing_increment(const State& state);
// Refuses a printing increment below 1 and a row count above MAX_ROWS: both stop the run.
void check_penetration_grid(const State& state);

// At the start of each pass: row_count, row_depth (j - 1) * length_increment along the pile,
// and printed_row_count (after the checks).
void lay_penetration_grid(State& state);

// Position printed in the report: the vertical depth (x(j) - x(1)) cos(batter), or with the
// elevation option the reference elevation less that depth.
std::vector<double> compute_depth_or_elevation(std::span<const double> x, double batter_angle,
                                               double reference_elevation,
                                               int elevation_output_option);
// Position written to the plot file: x(j) itself (length along the pile), or with the
// elevation option the same elevation as above.
std::vector<double> compute_pile_length_or_elevation(std::span<const double> x, double batter_angle,
                                                     double reference_elevation,
                                                     int elevation_output_option);
// depth_position and plot_position for rows 1..row_count from row_depth.
void compute_positions(State& state);

// The rows that every table and plot block prints: 1, 1 + i, 1 + 2i, ... and the last row M
// once. printing_increment must be at least 1.
std::vector<int> printed_rows(int row_count, int printing_increment);

}  // namespace varno
