#pragma once

namespace varno {

// Friction angle (degrees) of a cohesionless soil from the SPT blow count N and the vertical
// effective overburden stress in psi.
double estimate_friction_angle_from_spt(double blow_count, double stress_psi);

}  // namespace varno
