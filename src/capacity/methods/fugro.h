#pragma once
// Fugro-05 (Fugro 2004): side friction and unit end bearing of driven piles in sand from cone
// penetration data; clay takes the ICP/MTD clay rule. Stresses in ksf / kPa, all in the unit of
// the pa given with them.

#include "capacity/method_interface.h"

namespace varno {

// The unit side friction of every segment (method 8) and the pairs of its soil plug (tip code
// 7), the same pairs: the sand rule below, the ICP/MTD clay rule for clay and silt, with its
// report lines.
MethodWarnings compute_fugro_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                           MethodResult& own);

// The sand rule at one point, with hR = h / R* (h at least 1e-5 in / mm):
//   compression, hR > 4:   f = 0.08 qc (p' / pa)^0.05 hR^-0.9
//   compression, hR <= 4:  f = 0.08 qc (p' / pa)^0.05 4^-0.9 (hR / 4)
//   tension:               f = 0.045 qc (p' / pa)^0.15 max(4, hR)^-0.85
double fugro_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                                double reference_pressure_ksf_kpa, double distance_ratio,
                                bool tension);

// The cohesionless unit end bearing (tip code 7): q = 8.5 pa Ar^0.25 sqrt(qc / pa).
void fugro_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
