#pragma once
#include "common/records.h"

namespace varno {

// Unit end bearing at the top and the bottom of every segment for the current tip method
// code, into point_unit_end_bearing.
void compute_unit_end_bearing(State& state);

// Cone resistance at a depth from the CPT profile, in the unit the profile stores (psf / kPa);
// 0 without a profile.
double interpolate_cpt_profile(const CptProfile& cpt, double depth);

// How an end-bearing rule compares the end section's inside diameter with its threshold.
enum class ClosedEndTest { BELOW, AT_OR_BELOW };

// Whether the end-bearing rules treat the pile as closed-ended: a pile declared closed-ended
// (closed_end = 1) always is, whatever inside diameter its end section carries; otherwise the
// end section's inside diameter below (or at) the rule's small threshold.
bool closed_end_for_bearing(const PileProperties& pile, double threshold,
                            ClosedEndTest test = ClosedEndTest::BELOW);

// The inside diameter of the end section as the end-bearing rules see it (in / mm): 0 for a
// pile declared closed-ended, whose tip bears over its full section.
double end_bearing_inside_diameter(const PileProperties& pile);

}  // namespace varno
