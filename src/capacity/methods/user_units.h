#pragma once
// Unit load transfers specified by the user, reported as the GENERAL METHOD.

#include "capacity/method_interface.h"

namespace varno {

// The tip computation of the method's tension pass (tip code 9), whose tip is the pile's self
// weight, has no cohesionless rule: its cohesionless points bear nothing, so that the plugged
// or unplugged choice reads defined values rather than an earlier tip's.
void user_units_tension_end_bearing(const MethodInputs& in, const MethodResult& own,
                                    PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
