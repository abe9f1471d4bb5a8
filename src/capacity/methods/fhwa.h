#pragma once
// FHWA: Nordlund's method in cohesionless soil and Tomlinson's adhesion in cohesive soil.

#include "capacity/method_interface.h"

namespace varno {

// The cohesionless unit end bearing of Nordlund (tip code 1): q = alpha_t N'q p', p' capped at
// 150 kPa (3.1328 ksf), under the limit 2 qL of the chart (and the user's maximum).
void fhwa_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                           PointPairs<MAX_SEGMENTS>& q);

// Nordlund charts (FHWA-NHI), each a constant table looked up by the one chart interpolation.
// Bearing capacity factor N'q against phi.
double lookup_nordlund_nq(double phi);
// Chart value of the limiting unit tip resistance against phi (limit 2 qL ksf).
double lookup_nordlund_limit_tip_resistance(double phi);
// Coefficient alpha_t against phi and the embedment ratio D/b.
double lookup_nordlund_alpha_t(double phi, double embedment_ratio);

}  // namespace varno
