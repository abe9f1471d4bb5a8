/*
 * Computes the unit friction of sand at a single point from its arguments alone, with one branch
 * for tension and two for compression.
 */
#include "capacity/methods/fugro_rules.h"

#include <algorithm>
#include <cmath>

#include "common/constants.h"

namespace varno {

namespace {

constexpr double COMPRESSION_FACTOR = sp(0.08f);
constexpr double COMPRESSION_STRESS_EXPONENT = sp(0.05f);
constexpr double COMPRESSION_DISTANCE_EXPONENT = sp(-0.9f);
constexpr double TENSION_FACTOR = sp(0.045f);
constexpr double TENSION_STRESS_EXPONENT = sp(0.15f);
constexpr double TENSION_DISTANCE_EXPONENT = sp(-0.85f);
// Within four equivalent radii of the tip the distance term is held at 4.
constexpr double NEAR_TIP_DISTANCE_RATIO = 4.0;

}  // namespace

double fugro_sand_unit_friction(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                                double reference_pressure_ksf_kpa, double distance_ratio,
                                bool tension) {
  const double qc = cone_resistance_ksf_kpa;
  const double stress_ratio = effective_stress_ksf_kpa / reference_pressure_ksf_kpa;
  const double hr = distance_ratio;
  // Tension has no reduction towards the tip: every ratio up to 4 gives the same factor, 4^-0.85
  // or about 0.308.
  if (tension) {
    return TENSION_FACTOR * qc * std::pow(stress_ratio, TENSION_STRESS_EXPONENT) *
           std::pow(std::max(NEAR_TIP_DISTANCE_RATIO, hr), TENSION_DISTANCE_EXPONENT);
  }
  const double base = COMPRESSION_FACTOR * qc * std::pow(stress_ratio, COMPRESSION_STRESS_EXPONENT);
  if (hr > NEAR_TIP_DISTANCE_RATIO) return base * std::pow(hr, COMPRESSION_DISTANCE_EXPONENT);
  // The linear branch meets the power law at hr = 4, so friction does not jump there. At hr = 2
  // the factor is 4^-0.9 x 0.5, about 0.144, and at 0 it is zero.
  return base * std::pow(NEAR_TIP_DISTANCE_RATIO, COMPRESSION_DISTANCE_EXPONENT) *
         (hr / NEAR_TIP_DISTANCE_RATIO);
}

}  // namespace varno
