#pragma once
// ICP-05 (ICP/MTD): side friction and unit end bearing of driven piles from cone penetration
// data, and the clay rule that Fugro 2004 and UWA share.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing (tip code 6): q / qc = 1 - 0.5 log10(D / 36 mm) closed-ended,
// half of it open-ended (floors 0.3 and 0.15 above 900 mm; qc itself for an open pile declared
// unplugged).
void icp_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

// The cohesive unit end bearing of tip codes 6, 7 and 8: a multiple of the cone resistance by
// the end condition and the drainage, or 9 cu for an open pile whose plug the program decides.
double icp_clay_end_bearing(const MethodInputs& in, int i);

}  // namespace varno
