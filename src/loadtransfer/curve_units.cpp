/*
 * Converts input lengths, forces, diameters and frictions to the units in which the t-z curves are
 * computed.
 */
#include "loadtransfer/curve_units.h"

#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {
constexpr double POUNDS_PER_KIP = 1000.0;
constexpr double INCHES_PER_METRE = sp(39.37f);
}  // namespace

CurveUnits curve_units(const State& state) {
  CurveUnits u;
  u.english = state.units.english;
  u.length_per_profile_length = u.english ? INCHES_PER_FOOT : 1.0;
  u.load_per_force = u.english ? POUNDS_PER_KIP : 1.0;
  // English diameters are already in inches; in SI 610 mm becomes 0.61 m.
  const double diameter_divisor = u.english ? 1.0 : MM_PER_METRE;
  u.outside_diameter = state.pile.outside_diameter / diameter_divisor;
  u.inside_diameter = state.pile.inside_diameter / diameter_divisor;
  return u;
}

double unit_load_transfer(const CurveUnits& units, double unit_friction) {
  if (!units.english) return unit_friction;
  // 1.44 ksf is 1440 psf, and divided by 144 in² per ft² that gives 10 psi.
  return unit_friction * PSF_PER_KSF / INCHES_PER_FOOT / INCHES_PER_FOOT;
}

double movement_from_inches(bool english, double inches) {
  return english ? inches : inches / INCHES_PER_METRE;
}

}  // namespace varno
