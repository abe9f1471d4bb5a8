#pragma once
// Fugro-05 (Fugro 2004): side friction and unit end bearing of driven piles in sand from cone
// penetration data.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing (tip code 7): q = 8.5 pa Ar^0.25 sqrt(qc / pa).
void fugro_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
