#pragma once
// US Army Corps of Engineers (EM 1110-2-2906): side friction and unit end bearing.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing (tip code 2): q = Nq p', the stress limited below the
// critical depths of 10, 15 and 20 diameters (plus one foot, or one metre) for loose, medium and
// dense sand, or below the one critical depth of the input's option.
void usace_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q);

// The critical depth (ft / m) that the USACE end bearing uses under a critical-depth option
// above 0: with the critical depth by stress, the one that the USACE side friction found in this
// pass when it has run, else the soil column's.
double usace_critical_depth(const MethodInputs& in, const MethodResult& own);

// Nq against phi.
double lookup_usace_nq(double phi);

}  // namespace varno
