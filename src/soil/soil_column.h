#pragma once
#include "common/records.h"

namespace varno {

// Input that leaves the pile or the soil column without meaning is refused right after the
// input has been read (pile length as read, batter in degrees): a length increment that is
// not positive, a printing increment below 1, a profile without a layer, a stick-up not
// shorter than the total length, a batter of 90 degrees or more, a first layer without
// thickness, a pile without diameter, and a taper that closes the pile above its tip. Each
// stops the run (AnalysisStopped) with a message for the console and the report.
void check_pile_geometry(const State& state);
// The soil-extent checks (before the input echo), against the vertical embedded length plus two
// diameters: the last profile point above it asks for a console warning; the deepest soil depth
// above it stops the run (AnalysisStopped, the warning carried with the stop).
struct SoilExtentCheck {
  double required_depth = 0.0;   // ft / m
  bool console_warning = false;  // the last profile point lies above the required depth
};
SoilExtentCheck check_soil_extent(const State& state);
// Snaps the profile points to the computation increment, sets the vertical increment, stops
// at more than 500 segments (the soil depth in length increments), and refuses a grid of more
// than 500 rows, a soil column that ends above the pile tip, or one that the segment store cuts
// above the bottom of the tip window (each an AnalysisStopped). Once per run, after the input
// echo.
void prepare_soil_column(State& state);
// N, the segments of one vertical increment that the soil profile's depth holds:
// INT(deepest soil depth / vertical increment + 1e-6), at most MAX_COLUMN_SEGMENTS. For a
// vertical pile this is the depth in length increments.
int compute_segment_count(const State& state);
// At the start of each pass: segment geometry and soil values at the segment middles.
void build_pile_segments(State& state);
// Effective stresses, friction angles from blow counts, undrained strengths from cone
// resistance, the critical depth in force (PileSegments::critical_depth) and the stresses
// limited at it.
void compute_effective_stress_profile(State& state);

}  // namespace varno
