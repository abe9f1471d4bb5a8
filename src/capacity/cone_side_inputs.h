#pragma once
// What the side-friction rules of the four cone-based methods (NGI-05, ICP-05, Fugro-05 and
// UWA-05, the offshore CPT methods of API RP-2GEO and ISO 19901-4) read alike: the reference
// pressure and the cone resistance of a segment, the soil class, the interface friction of sand,
// and the distances along the pile that the rules normalise by the pile's size.
//
// Stresses are in the input's unit system, ksf (English) or kPa (SI), and every stress given to
// one rule is in the unit of the pa given with it; lengths along the pile in ft / m; diameters,
// radii and the distance above the tip in in / mm.

#include "capacity/method_interface.h"

namespace varno {

// Unit side friction at the top and at the bottom of a segment, ksf / kPa.
struct UnitFrictionPair {
  double top = 0.0;
  double bottom = 0.0;
};

// Reference pressure pa of the side-friction rules: 100 kPa, or 2.0885546 ksf (100 kPa at
// 47.88 kPa per ksf, held in single precision), so that a pile gives the same friction in both
// unit systems.
double cone_side_reference_pressure(const UnitFactors& units);

// Cone resistance of segment i for the side-friction rules, ksf / kPa: the segment's own value,
// else the CPT profile at the segment's top, else (an empty profile) the blow count times
// 2.8 pa with the pa of the side rules: 5.8479528 ksf, 280 kPa.
double cone_side_cone_resistance(const MethodInputs& in, int i);

// Whether a segment takes a rule's sand branch: the sand test of API RP-2A (a soil type code of
// 1 or less in English, within 1e-6 of 1 or less in SI); clay and silt take the clay branch.
bool cone_side_takes_sand_rule(double soil_type_code, const UnitFactors& units);

// tan(delta) of the sand-pile interface with delta = phi - 5 degrees, the interface angle that
// these rules take for ICP-05 and UWA-05 from the friction angle. Below phi = 5 the interface
// carries no friction (0), never a negative one.
double cone_sand_interface_friction(double friction_angle_deg);

// Position s of segment i's top along the pile, (i - 1) x the length increment, ft / m.
double cone_segment_position(const MethodInputs& in, int i);

// Distance of segment i's top above the pile tip in in / mm: (L - s) x 12 or x 1000 with L the
// embedded length, negative below the tip.
double cone_signed_distance_above_tip(const MethodInputs& in, int i);

// Distance h of segment i above the pile tip in in / mm, the signed distance taken as at least
// 1e-5, so that at and below the tip the distance ratios stay finite and smallest.
double cone_distance_above_tip(const MethodInputs& in, int i);

// Equivalent radius R* = sqrt((D^2 - Di^2) / 4), in / mm: the radius of a solid pile of the same
// wall area, by which Jardine et al. (2005) normalise the distance above the tip; R* = R for a
// closed end (Di = 0).
double equivalent_radius(double outside_diameter_in_mm, double inside_diameter_in_mm);

// The equivalent radius of the pile at its tip (in / mm), a pile declared closed-ended taking
// its full section.
double pile_equivalent_radius(const PileProperties& pile);

}  // namespace varno
