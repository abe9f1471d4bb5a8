#pragma once
// Inputs shared by the four cone-based side-friction rules (NGI-05, ICP-05, Fugro-05 and
// UWA-05, the offshore CPT methods of API RP-2GEO and ISO 19901-4): the reference pressure and
// the cone resistance of a segment, the soil class, the interface friction of sand and the
// distances along the pile that the rules normalise by the pile's size.
//
// Stresses are in the input's unit system, ksf (English) or kPa (SI), and every stress given to
// one rule is in the same unit as the pa given with it; lengths along the pile in ft / m;
// diameters and radii in in / mm.

#include "common/records.h"

namespace varno {

// Unit side friction at the top and at the bottom of a segment, ksf / kPa.
struct UnitFrictionPair {
  double top = 0.0;
  double bottom = 0.0;
};

// Reference pressure pa of the side-friction rules: 100 kPa, or 2.0885546 ksf (100 kPa at
// 47.88 kPa per ksf, held in single precision).
double cone_side_reference_pressure_ksf_kpa(bool si);

// Cone resistance estimated from the blow count when there are no cone data: 2.8 pa per blow
// (5.8479528 ksf, 280 kPa).
double cone_side_resistance_per_blow_ksf_kpa(bool si);

// Cone resistance of a segment for the side-friction rules, ksf / kPa: the segment's own value
// when it is at least 1e-5; otherwise the CPT profile at `depth_ft_m` when the profile has
// points; otherwise, with an empty profile, the blow count times the resistance per blow. The
// segment's and the profile's values are held in psf (English) and are divided by 1000; a
// negative profile count leaves the segment's own value.
double cone_side_cone_resistance_ksf_kpa(double segment_cone_resistance_psf_kpa,
                                         const CptProfile& cpt, double depth_ft_m,
                                         double blow_count, bool si);

// Whether a segment takes a rule's sand branch: a soil type code of 1 or less in English,
// within 1e-6 of 1 or less in SI; clay and silt take the clay branch.
bool cone_side_takes_sand_rule(double soil_type_code, bool si);

// tan(delta) of the sand-pile interface with delta = phi - 5 degrees, the ICP-05 and UWA-05
// interface angle as these rules take it from the friction angle. Below phi = 5 the interface
// carries no friction (0), never a negative one.
double cone_sand_interface_friction(double friction_angle_deg);

// Distance h of a segment above the pile tip in in / mm, from the embedded length L and the
// segment's position s along the pile (both ft / m): (L - s) x 12 or x 1000, at least 1e-5,
// so that at and below the tip the distance ratios stay finite and smallest.
double cone_distance_above_tip_in_mm(double pile_length_ft_m, double position_ft_m, bool si);

// Equivalent radius R* = sqrt((D^2 - Di^2) / 4), in / mm: the radius of a solid pile of the same
// wall area, by which Jardine et al. (2005) normalise the distance above the tip; R* = R for a
// closed end (Di = 0).
double equivalent_radius_in_mm(double outside_diameter_in_mm, double inside_diameter_in_mm);

}  // namespace varno
