#pragma once
// The units of the load-transfer stage (the curve units) against the units of the input:
// English lengths in inches against the profile's feet, loads in pounds against kip, unit
// load transfer in psi against ksf; SI metres, kN and kPa throughout, with the diameters
// brought from millimetres to metres.

#include "common/records.h"

namespace varno {

struct CurveUnits {
  bool english = true;
  double length_per_profile_length = 1.0;  // 12 in per ft, or 1 (m)
  double load_per_force = 1.0;             // 1000 lb per kip, or 1 (kN)
  double outside_diameter = 0.0;           // in / m
  double inside_diameter = 0.0;            // in / m
};

CurveUnits curve_units(const State& state);

// A unit side friction of the result rows (ksf / kPa) as a unit load transfer (psi / kPa):
// English f x 1000 / 12 / 12.
double unit_load_transfer(const CurveUnits& units, double unit_friction);

// A movement that the stage gives in inches (the USACE curves' fixed movements, the default
// assumed tip movements) in the curve unit: in SI divided by 39.37 in per m.
double movement_from_inches(bool english, double inches);

}  // namespace varno
