#pragma once
// API RP-2A (2010): side friction, unit end bearing, their charts and the defaults of the soil
// column that the method's rules read.

#include "capacity/method_interface.h"

namespace varno {

// The unit side friction rule of the method (sand: K p' tan(phi - 5) under the chart's limit;
// clay and silt: alpha cu). The soil plug pairs are written as well, though the API RP-2A tip
// forms its plug friction itself.
MethodWarnings compute_api_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own);

// The cohesionless unit end bearing q = Nq p' under the limit that Nq gives (or the user's
// maximum); tip codes 3 and 4.
void api_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

// The column's defaults that the API RP-2A rules read, filled once per pass after the segments
// are built and before any method runs: a cohesionless segment without a bearing capacity factor
// (exactly 0) takes Nq from the chart at phi - 5; seg_api_max_unit_friction takes each
// segment's maximum unit friction, and for a sand segment marked 9999 the default limit.
void complete_api_column_defaults(PileSegments& column, const UnitFactors& units);

// Whether a segment takes the sand rule of the side friction: a soil type of 1 or less in
// English, within 1e-6 of 1 or less in SI; silt and clay take the clay rule.
bool api_takes_sand_rule(double soil_type_code, bool si);

// Rules that the soil plug friction of the tip shares.
// The pile-soil friction angle of sand: delta = phi - 5 degrees.
double api_interface_angle(double friction_angle);
// K tan(delta): unit skin friction of sand per unit of vertical effective stress; 0 where
// delta = phi - 5 falls below zero.
double api_sand_friction_ratio(double friction_angle, double earth_pressure_coefficient);
// The limiting unit skin friction of sand at delta: ksf, or kPa through 47.8 kPa per ksf.
double api_sand_friction_limit(double delta, bool si);
// The adhesion factor of clay from psi = cu / p'v (psi at least 1e-10): 0.5 psi^-0.5 for
// psi <= 1, 0.5 psi^-0.25 above, never above 1.
double api_clay_alpha(double undrained_strength, double effective_stress);

// Charts, each a constant table looked up by the engine's one chart interpolation.
// Limiting unit side friction (ksf) against the pile-soil friction angle delta (degrees);
// callers pass delta = phi - 5.
double lookup_api_friction_limit(double delta);
// Bearing capacity factor Nq against delta = phi - 5.
double lookup_api_nq(double delta);
// Default limiting unit side friction of sand against phi (degrees), ksf or kPa (si), for the
// segments whose maximum unit friction asks for the default.
double lookup_api_default_max_unit_friction(double phi, bool si);
// Limiting unit end bearing of sand against Nq, ksf or kPa (si).
double lookup_api_end_bearing_limit(double nq, bool si);

}  // namespace varno
