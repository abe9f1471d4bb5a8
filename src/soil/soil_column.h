#pragma once
#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// Soil-extent checks (before the input echo): a console warning, and the report stop that
// ends the run with RESULT_NOT_PROCEEDED.
void check_soil_extent(State& state, RunIo& io);
// Snaps the profile points to the computation increment, counts the segments (the 500-segment
// stop) and sets the vertical increment. Once per run, after the input echo.
void prepare_soil_column(State& state, RunIo& io);
// At the start of each pass: segment geometry and soil values at the segment middles.
void build_pile_segments(State& state);
// Effective stresses, friction angles from blow counts, undrained strengths from cone
// resistance, the critical depth and the stresses limited at it.
void compute_effective_stress_profile(State& state);

}  // namespace varno
