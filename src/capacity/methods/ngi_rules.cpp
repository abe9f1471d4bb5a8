/*
 * Unit side friction at one point or segment of a driven pile in clay and in sand, as pure
 * functions that share no state beyond constants. The clay path turns strength over effective
 * stress into a ratio psi, picks one of three bands by it, and returns wall and plug friction
 * together. The sand path turns cone resistance into a floored relative density, then multiplies
 * it with stress, position and pile factors. Stresses and the reference pressure must share one
 * unit.
 */
#include "capacity/methods/ngi_rules.h"

#include <algorithm>
#include <cmath>

#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Clay (Karlsrud et al., 2005).
constexpr double CLAY_STRESS_FLOOR = TOL_1E_10;  // ksf / kPa
constexpr double CLAY_RATIO_FLOOR = TOL_1E_10;
constexpr double CLAY_LOW_RATIO = 0.25;  // psi below: normally consolidated band
constexpr double CLAY_HIGH_RATIO = 1.0;  // psi above: overconsolidated band
constexpr double CLAY_LOW_FACTOR = sp(0.08f);
constexpr double CLAY_ALPHA1_FACTOR = sp(0.32f);
constexpr double CLAY_FMIN_FACTOR = sp(0.06f);
constexpr double CLAY_ALPHA2_FACTOR = 0.5;
constexpr double CLAY_ALPHA1_EXPONENT = sp(0.3f);  // also of (PI - 10) below psi 0.25
constexpr double CLAY_FMIN_EXPONENT = sp(0.33f);
constexpr double CLAY_RATIO_EXPONENT = sp(0.3f);  // alpha2 = 0.5 psi^-0.3
// Both floors sit about 1e-6 above their bases, since a negative base under a fractional power
// gives NaN.
constexpr double CLAY_PI_FLOOR_ALPHA = sp(10.000001f);
constexpr double CLAY_PI_FLOOR_FMIN = sp(12.000001f);
constexpr double CLAY_PI_BASE_ALPHA = 10.0;
constexpr double CLAY_PI_BASE_FMIN = 12.0;
constexpr double CLAY_OPEN_TIP_BASE = sp(0.8f);
constexpr double CLAY_OPEN_TIP_SLOPE = sp(0.2f);

// Sand (Clausen et al., 2005).
constexpr double SAND_CONE_NORMALISER = 22.0;
constexpr double SAND_DENSITY_FACTOR = sp(0.4f);
// The floor keeps Dr - 0.1 positive for the power; one value in both unit systems.
constexpr double SAND_DENSITY_FLOOR = sp(0.200001f);
constexpr double SAND_DENSITY_OFFSET = sp(0.1f);
constexpr double SAND_DENSITY_FACTOR_F = sp(2.1f);
constexpr double SAND_DENSITY_EXPONENT = sp(1.7f);
constexpr double SAND_STRESS_EXPONENT = 0.25;
constexpr double SAND_CLOSED_TIP = sp(1.6f);
constexpr double SAND_COMPRESSION = sp(1.3f);
constexpr double SAND_CONCRETE_OR_TIMBER = sp(1.2f);

// The middle band's lower bound and alpha at psi.
double clay_fmin(double plasticity_index_pct, double p) {
  const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_FMIN);
  return CLAY_FMIN_FACTOR * p * std::pow(pi - CLAY_PI_BASE_FMIN, CLAY_FMIN_EXPONENT);
}

double clay_alpha2(double psi) { return CLAY_ALPHA2_FACTOR / std::pow(psi, CLAY_RATIO_EXPONENT); }

// Interpolates linearly in psi between a1 at 0.25 and a2. With PI 20 and psi 0.5, a1 = 0.638, a2 =
// 0.616 and alpha = 0.631.
double clay_middle_alpha(double plasticity_index_pct, double psi) {
  const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_FMIN);
  const double a1 = CLAY_ALPHA1_FACTOR * std::pow(pi - CLAY_PI_BASE_ALPHA, CLAY_ALPHA1_EXPONENT);
  const double a2 = clay_alpha2(psi);
  return a1 + (psi - CLAY_LOW_RATIO) * (a2 - a1) / (CLAY_HIGH_RATIO - CLAY_LOW_RATIO);
}

}  // namespace

NgiClayFriction ngi_clay_friction(double undrained_strength_ksf_kpa,
                                  double remolded_strength_ksf_kpa, double plasticity_index_pct,
                                  double bottom_effective_stress_ksf_kpa, bool open_end) {
  const double cu = undrained_strength_ksf_kpa;
  // Floored before the division, so zero stress at the ground surface still gives a finite psi.
  const double p = std::max(CLAY_STRESS_FLOOR, bottom_effective_stress_ksf_kpa);
  // The floor keeps psi positive for the negative power in clay_alpha2 when cu is zero.
  const double psi = std::max(CLAY_RATIO_FLOOR, cu / p);
  const double ft = open_end ? CLAY_OPEN_TIP_BASE + CLAY_OPEN_TIP_SLOPE * std::sqrt(psi) : 1.0;
  const double fmin = clay_fmin(plasticity_index_pct, p);
  const double alpha =
      psi > CLAY_HIGH_RATIO ? clay_alpha2(psi) : clay_middle_alpha(plasticity_index_pct, psi);

  NgiClayFriction out;
  // Here cu affects only the choice of band; the wall friction follows from p and PI.
  if (psi < CLAY_LOW_RATIO) {
    const double pi = std::max(plasticity_index_pct, CLAY_PI_FLOOR_ALPHA);
    out.unit_friction =
        CLAY_LOW_FACTOR * p * std::pow(pi - CLAY_PI_BASE_ALPHA, CLAY_ALPHA1_EXPONENT);
  } else if (psi <= CLAY_HIGH_RATIO) {
    // With cu 50, p 100, PI 20 and a closed end, alpha cu = 31.5 exceeds fmin = 11.9 and governs.
    out.unit_friction = std::max(fmin, alpha * ft * cu);
  } else {
    out.unit_friction = alpha * ft * cu;
  }
  // psi, and so alpha and ft, still come from the undrained strength; zero remolded strength
  // leaves fmin.
  out.plug_unit_friction = std::max(fmin, alpha * ft * remolded_strength_ksf_kpa);
  return out;
}

NgiSandFactors ngi_sand_factors(bool closed_end, bool tension, int pile_type) {
  NgiSandFactors f;
  f.tip = closed_end ? SAND_CLOSED_TIP : 1.0;
  f.load = tension ? 1.0 : SAND_COMPRESSION;
  // The parameter does not hide the namespace of the same name, because lookup before :: ignores
  // variables.
  f.material = pile_type == pile_type::TIMBER || pile_type == pile_type::PRECAST_CONCRETE
                   ? SAND_CONCRETE_OR_TIMBER
                   : 1.0;
  return f;
}

double ngi_relative_density(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                            double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  // The negated test also catches NaN.
  if (!(qc > 0.0)) return SAND_DENSITY_FLOOR;
  const double s =
      SAND_CONE_NORMALISER * std::sqrt(reference_pressure_ksf_kpa * effective_stress_ksf_kpa);
  // For qc 10000 and p = pa = 100, s = 2200 and Dr = 0.4 ln(4.545) = 0.606.
  return std::max(SAND_DENSITY_FLOOR, SAND_DENSITY_FACTOR * std::log(qc / s));
}

double ngi_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                              double reference_pressure_ksf_kpa, double depth_ratio,
                              const NgiSandFactors& factors) {
  const double p = effective_stress_ksf_kpa;
  const double pa = reference_pressure_ksf_kpa;
  // Must precede the density call, which divides by the root of p.
  if (!(p > 0.0)) return 0.0;
  const double dr = ngi_relative_density(cone_resistance_ksf_kpa, p, pa);
  const double f_dr =
      SAND_DENSITY_FACTOR_F * std::pow(dr - SAND_DENSITY_OFFSET, SAND_DENSITY_EXPONENT);
  const double f_sigma = std::pow(p / pa, SAND_STRESS_EXPONENT);
  // Continuing that example at depth ratio 0.5, closed steel pile in compression: 0.5 x 100 x
  // 0.659 x 1 x 1.6 x 1.3 = 68.5.
  return depth_ratio * pa * f_dr * f_sigma * factors.tip * factors.load * factors.material;
}

}  // namespace varno
