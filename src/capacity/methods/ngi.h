#pragma once
// NGI-05: side friction and unit end bearing of driven piles from cone penetration data.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing (tip code 5): from the relative density that the cone
// resistance gives, 0.8 qc / (1 + Dr^2) closed-ended and 0.7 qc / (1 + 3 Dr^2) open-ended.
void ngi_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
