#pragma once
#include "common/records.h"

namespace varno {

// API RP-2A (2010) unit side friction and side resistance along the pile.
void compute_api_side_friction(State& state);

// API RP-2A (2010) rules that the soil plug friction of the tip shares.
// The pile-soil friction angle of sand: delta = phi - 5 degrees.
double api_interface_angle(double friction_angle);
// K tan(delta): unit skin friction of sand per unit of vertical effective stress.
double api_sand_friction_ratio(double friction_angle, double earth_pressure_coefficient);
// The limiting unit skin friction of sand at delta: ksf, or kPa through 47.8 kPa per ksf.
double api_sand_friction_limit(double delta, bool si);
// The adhesion factor of clay from psi = cu / p'v (psi at least 1e-10): 0.5 psi^-0.5 for
// psi <= 1, 0.5 psi^-0.25 above, never above 1.
double api_clay_alpha(double undrained_strength, double effective_stress);

}  // namespace varno
