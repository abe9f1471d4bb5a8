#pragma once
// UWA-05: side friction and unit end bearing of driven piles in sand from cone penetration data.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing (tip code 8): q = qc (0.15 + 0.45 Are), never below
// 0.3 qc closed-ended or plugged and 0.15 qc otherwise.
void uwa_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
