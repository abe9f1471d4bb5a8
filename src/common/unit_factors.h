#pragma once
// The conversion factors of the run's unit system, made once per run as soon as the unit system
// is read, and read by every routine that converts: values stay in the input's unit system, and
// each routine converts where it computes. No other place tests the unit system.

namespace varno {

// A constant that the design gives once for each unit system.
struct PerUnitSystem {
  double english;
  double si;
};

struct UnitFactors {
  int unit_system = 0;  // UNIT_SYSTEM, 0 until made
  bool english = false;
  bool si = false;
  // Diameters are held in inches or millimetres, lengths in feet or metres: in per ft, mm per m.
  double diameter_per_length = 0.0;
  // Areas formed from diameters: in2 per ft2, mm2 per m2.
  double diameter_squared_per_area = 0.0;
  // Areas that the pile record gives (the tip area, the cross-section area) are read in in2 or
  // m2: in2 per ft2; SI 1.
  double given_area_per_area = 0.0;
  // English stresses of the soil table and the cone resistance are read in psf and held in ksf
  // (and pcf x ft is psf): psf per ksf; SI kPa throughout: 1.
  double psf_per_stress = 0.0;
  // The atmospheric reference pressure pa: 2.1168 ksf or 100 kPa.
  double reference_pressure = 0.0;

  // The constant of this unit system.
  double of(const PerUnitSystem& value) const { return english ? value.english : value.si; }
};

// The factors of unit system 1 (English) or 2 (SI); any other number is a fault of the caller
// (the input reader refuses it).
UnitFactors make_unit_factors(int unit_system);

}  // namespace varno
