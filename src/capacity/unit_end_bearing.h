#pragma once
#include "common/records.h"

namespace varno {

// Unit end bearing at the top and the bottom of every segment for the current tip method
// code, into point_unit_end_bearing.
void compute_unit_end_bearing(State& state);

// Cone resistance at a depth from the CPT profile, in the unit the profile stores (psf / kPa);
// 0 without a profile.
double interpolate_cpt_profile(const CptProfile& cpt, double depth);

}  // namespace varno
