#pragma once
// The unit end bearing at the top and the bottom of every segment of the soil column for a tip
// computation, and the steps that the methods' end-bearing rules share: the soil classes, the
// cohesive rule 9 cu, the cone resistance of a segment, the user's maximum and the end tests.

#include "capacity/method_interface.h"

namespace varno {

struct MethodRow;

// Unit end bearing of the method of `row` at the points of every segment into q (ksf / kPa):
// its cohesive rule (capped by a user maximum other than 9999999) on cohesive segments, its
// cohesionless rule on the others.
void compute_unit_end_bearing(const MethodInputs& in, const MethodRow& row, const MethodResult& own,
                              PointPairs<MAX_COLUMN_SEGMENTS>& q);

// A segment is cohesionless for the end-bearing rules when its soil type is above 2.5 (silt) or
// within 1e-6 of sand.
bool is_cohesionless_for_bearing(double soil_type_code);

// The cohesive rule of Skempton, q = 9 cu.
double nine_cu_end_bearing(const MethodInputs& in, int i);

// The user's maximum unit bearing as the cohesionless rules other than FHWA and API RP-2A apply
// it: only when it is neither the no-limit marker nor 0.001 or less.
double cap_cohesionless(double q, double user_max);

// Cone resistance of segment i in ksf / kPa: the segment's own value, else the CPT profile at
// the segment's top, else 2.8 pa N from column 10 when there is no profile (a negative profile
// count leaves the segment's own value). The end-bearing rules take the run's pa; a rule with a
// pa of its own gives it as `reference_pressure` (ksf / kPa).
double segment_cone_resistance(const MethodInputs& in, int i);
double segment_cone_resistance(const MethodInputs& in, int i, double reference_pressure);

// Cone resistance at a depth from the CPT profile, in the unit the profile stores (psf / kPa);
// 0 without a profile. At or above the first point the first point's value, below the last the
// last's; between them linear from point k - 1 to the first point k at or below the depth. The
// profile's depths must not decrease (the reader refuses a profile that goes up); equal depths
// are allowed.
double interpolate_cpt_profile(const CptProfile& cpt, double depth);

// The open-end test of the NGI, ICP/MTD and UWA sand rules: the end section's inside diameter
// against 1e-4 (in / mm).
inline constexpr double CONE_OPEN_END_THRESHOLD = TOL_1E_4;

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
