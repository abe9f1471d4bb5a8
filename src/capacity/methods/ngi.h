#pragma once
// NGI-05: side friction and unit end bearing of driven piles from cone penetration data.
// Stresses in ksf / kPa, all in the unit of the pa given with them.

#include "capacity/method_interface.h"

namespace varno {

// The unit side friction of every segment (method 6) and the pairs of its soil plug (tip code
// 5): the clay and sand rules below; no report lines.
MethodWarnings compute_ngi_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own);

// Clay: the unit friction of the segment (one value for its top and bottom) and the friction of
// the soil plug inside an open-ended pile, both ksf / kPa.
struct NgiClayFriction {
  double unit_friction = 0.0;
  double plug_unit_friction = 0.0;
};

// The clay rule at the segment's bottom effective stress p' (at least 1e-10), with
// psi = cu / p' (at least 1e-10) and the tip factor Ft = 0.8 + 0.2 sqrt(psi) of an open end
// (1 for a closed one):
//   psi < 0.25:        f = 0.08 p' (PI - 10)^0.3, PI at least 10
//   0.25 <= psi <= 1:  f = max(fmin, alpha Ft cu), fmin = 0.06 p' (PI - 12)^0.33 with PI at
//                      least 12, alpha = a1 + (psi - 0.25)(a2 - a1) / 0.75,
//                      a1 = 0.32 (PI - 10)^0.3, a2 = 0.5 psi^-0.3
//   psi > 1:           f = alpha Ft cu, alpha = 0.5 psi^-0.3
// The soil plug takes the remolded strength: max(fmin, alpha Ft cu_r). fmin and the blended
// alpha belong to the middle band; outside it the plug takes fmin of the middle band and, below
// psi = 0.25, its alpha, evaluated with the segment's own PI, psi and p' (above psi = 1 the
// band's own alpha = 0.5 psi^-0.3, where the two meet).
NgiClayFriction ngi_clay_friction(double undrained_strength_ksf_kpa,
                                  double remolded_strength_ksf_kpa, double plasticity_index_pct,
                                  double bottom_effective_stress_ksf_kpa, bool open_end);

// Factors of the sand rule that belong to the pile and the loading.
struct NgiSandFactors {
  double tip = 1.0;       // Ft: 1.6 closed end, 1.0 open end
  double load = 1.0;      // Fl: 1.3 compression, 1.0 tension
  double material = 1.0;  // Fm: 1.2 timber and precast concrete, 1.0 steel
};
NgiSandFactors ngi_sand_factors(bool closed_end, bool tension, int pile_type);

// Relative density Dr = 0.4 ln(qc / (22 sqrt(pa p'))), at least 0.200001 (also where qc is not
// positive, the logarithm having no value there); p' > 0.
double ngi_relative_density(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                            double reference_pressure_ksf_kpa);

// The sand rule at one point:
//   f = (z/L) pa FDr Fsig Ft Fl Fm, FDr = 2.1 (Dr - 0.1)^1.7, Fsig = (p' / pa)^0.25,
// with z/L the segment's relative position along the embedded length. A point without
// effective stress (the ground surface) carries no friction.
double ngi_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                              double reference_pressure_ksf_kpa, double depth_ratio,
                              const NgiSandFactors& factors);

// The cohesionless unit end bearing (tip code 5): from the relative density that the cone
// resistance gives, 0.8 qc / (1 + Dr^2) closed-ended and 0.7 qc / (1 + 3 Dr^2) open-ended.
void ngi_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
