#pragma once
// Fugro-05 unit side friction of driven piles in sand (Kolk, Baaijens and Senders, 2005): the
// friction directly from the cone resistance, the stress level and the distance above the tip,
// with a formula of its own for tension. Clay and silt take the ICP-05 clay rule
// (icp_rules.h). Stresses in ksf / kPa, all in the unit of the pa given with them.

namespace varno {

// Fugro-05 sand rule at one point, with hR = h / R* (h at least 1e-5 in / mm):
//   compression, hR > 4:   f = 0.08 qc (p' / pa)^0.05 hR^-0.9
//   compression, hR <= 4:  f = 0.08 qc (p' / pa)^0.05 4^-0.9 (hR / 4)
//   tension:               f = 0.045 qc (p' / pa)^0.15 max(4, hR)^-0.85
// Near the tip the published form of Kolk et al. (2005) holds the friction at its value for
// hR = 4 and lowers it linearly to the tip, continuous at hR = 4.
double fugro_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                                double reference_pressure_ksf_kpa, double distance_ratio,
                                bool tension);

}  // namespace varno
