#pragma once
#include "common/records.h"

namespace varno {

// The three inputs that the input echo completes in place, once per run, in this order.
void compute_cross_section_area(State& state);  // area option 0: the section from the geometry
void convert_to_embedded_length(State& state);  // total length - stick-up
void convert_batter_to_radians(State& state);

}  // namespace varno
