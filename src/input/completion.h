#pragma once
#include "common/records.h"

namespace varno {

// The three inputs that the analysis reads in a completed form. Each is computed from the
// values as read, which stay as they are, so completing twice gives the same values.

// The section kinds of the pile types. An H-pile, or a precast pile given by its perimeter, is
// a noncircular section: it has no diameter to speak of.
bool noncircular_section(const PileProperties& pile);
// A steel pipe, or a round precast pile: a hollow round section, with its inside diameter.
bool hollow_circular_section(const PileProperties& pile);

// The outside diameter at the tip of a pile tapered by `taper_angle` degrees, ft / m: the
// diameter narrows by 2 tan(taper) per unit length from the pile head over the total length as
// read. Without a taper (0 or less) the outside diameter.
double tapered_tip_diameter(const PileProperties& pile, const UnitFactors& units);

// Area option 0: the section area from the pile geometry, in2 (English) or m2 (SI); for every
// other option the constant area as read.
double compute_cross_section_area(const PileProperties& pile, const UnitFactors& units);
// The embedded length: total length as read - stick-up, ft / m.
double convert_to_embedded_length(const PileProperties& pile);
// The batter as read, degrees, in radians.
double convert_batter_to_radians(double batter_degrees);

// Stores the three completed values (cross_section_area, pile_length, batter_angle) that every
// step after the input checks reads. The run calls it once, before the input echo.
void complete_pile_properties(State& state);

}  // namespace varno
