// UWA-05, the University of Western Australia method: Lehane, Schneider and Xu (2005), "The
// UWA-05 method for prediction of axial capacity of driven piles in sand", Proc. ISFOG, Perth.
//
// The effective area ratio Are = 1 - IFR (Di / D)^2 with the incremental filling ratio
// IFR = min(1, (Di / 1.5 m)^0.2). Sand: f = (f/fc)(sigma'rc + Delta sigma'rd) tan(delta) with
// the stationary radial stress sigma'rc = 0.03 qc Are^0.3 max(2, h / D)^-0.5, the dilation
// increment Delta sigma'rd = 4 G Delta r / D, G = 185 qc qc1N^-0.75,
// qc1N = (qc / pa) / sqrt(p' / pa), Delta r = 0.02 mm, and f/fc = 1 in compression, 0.75 in
// tension; the unit end bearing q = qc (0.15 + 0.45 Are). Clay and silt take the ICP/MTD clay
// rule with its report lines.
//
// Where this method departs from the published one, and keeps it: the interface angle is
// phi - 5 degrees rather than delta_f from interface shear tests (never below 0); p' / pa is
// taken as at least 1e-7 in qc1N, so that the modulus stays finite at the ground surface; the pa
// of the side friction is 100 kPa (2.0885546 ksf) while the end bearing takes the run's pa.
#include "capacity/methods/uwa.h"

#include <algorithm>
#include <cmath>

#include "capacity/methods/icp.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// IFR = min(1, (Di / 1.5 m)^0.2), the inside diameter in metres from inches or millimetres.
constexpr PerUnitSystem METRES_PER_DIAMETER_UNIT{M_PER_INCH, M_PER_MM};
constexpr double FILLING_DIAMETER_M = 1.5;
constexpr double FILLING_EXPONENT = sp(0.2f);

// End bearing.
constexpr double BEARING_BASE = sp(0.15f);
constexpr double BEARING_AREA_FACTOR = sp(0.45f);
constexpr double BEARING_CLOSED_FLOOR = sp(0.3f);
constexpr double BEARING_OPEN_FLOOR = sp(0.15f);

// Side friction in sand: sigma'rc = 0.03 qc Are^0.3 max(2, h / D)^-0.5.
constexpr double RADIAL_FACTOR = sp(0.03f);
constexpr double AREA_EXPONENT = sp(0.3f);
constexpr double SMALLEST_DIAMETERS_ABOVE_TIP = 2.0;
// G = 185 qc qc1N^-0.75, p' / pa at least 1e-7.
constexpr double MODULUS_FACTOR = 185.0;
constexpr double MODULUS_EXPONENT = 0.75;
constexpr double SMALLEST_STRESS_RATIO = TOL_1E_7;
// 4 Delta r with Delta r = 0.02 mm, in inches and millimetres.
constexpr PerUnitSystem DILATION_DISPLACEMENT{sp(0.0031496063f), sp(0.08f)};
constexpr double TENSION_FACTOR = 0.75;

}  // namespace

double uwa_effective_area_ratio(double outside_diameter_in_mm, double inside_diameter_in_mm,
                                const UnitFactors& units) {
  const double di = inside_diameter_in_mm;
  const double di_m = di * units.of(METRES_PER_DIAMETER_UNIT);
  const double ifr = std::min(1.0, std::pow(di_m / FILLING_DIAMETER_M, FILLING_EXPONENT));
  const double ratio = di / outside_diameter_in_mm;
  return 1.0 - ifr * ratio * ratio;
}

UwaSandPile uwa_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          const UnitFactors& units) {
  UwaSandPile pile;
  pile.outside_diameter_in_mm = outside_diameter_in_mm;
  pile.effective_area_ratio =
      uwa_effective_area_ratio(outside_diameter_in_mm, inside_diameter_in_mm, units);
  pile.dilation_displacement_in_mm = units.of(DILATION_DISPLACEMENT);
  pile.reference_pressure_ksf_kpa = cone_side_reference_pressure(units);
  pile.tension = tension;
  return pile;
}

double uwa_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  if (!(qc > 0.0)) return 0.0;
  const double pa = reference_pressure_ksf_kpa;
  const double normalised =
      (qc / pa) / std::sqrt(std::max(SMALLEST_STRESS_RATIO, effective_stress_ksf_kpa / pa));
  return MODULUS_FACTOR * qc / std::pow(normalised, MODULUS_EXPONENT);
}

UnitFrictionPair uwa_sand_friction(const UwaSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg) {
  const double qc = cone_resistance_ksf_kpa;
  const double d = pile.outside_diameter_in_mm;
  const double diameters = std::max(SMALLEST_DIAMETERS_ABOVE_TIP, distance_above_tip_in_mm / d);
  const double stationary = RADIAL_FACTOR * qc *
                            std::pow(pile.effective_area_ratio, AREA_EXPONENT) /
                            std::sqrt(diameters);
  const double tan_delta = cone_sand_interface_friction(friction_angle_deg);
  auto at = [&](double p) {
    const double dilation = uwa_shear_modulus(qc, p, pile.reference_pressure_ksf_kpa) *
                            pile.dilation_displacement_in_mm / d;
    double failure = stationary + dilation;
    if (pile.tension) failure *= TENSION_FACTOR;
    return failure * tan_delta;
  };
  return {at(top_effective_stress_ksf_kpa), at(bottom_effective_stress_ksf_kpa)};
}

MethodWarnings compute_uwa_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own) {
  const PileSegments& column = in.column;
  const UwaSandPile pile =
      uwa_sand_pile(in.pile.outside_diameter, end_bearing_inside_diameter(in.pile),
                    in.run.loading_type == loading::TENSION, in.units);
  return side_friction_with_icp_clay(in, work, own, [&](int i) {
    return uwa_sand_friction(pile, cone_side_cone_resistance(in, i),
                             column.seg_effective_stress.top(i),
                             column.seg_effective_stress.bottom(i), cone_distance_above_tip(in, i),
                             column.seg_friction_angle(i));
  });
}

void uwa_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double are = uwa_effective_area_ratio(in.pile.outside_diameter,
                                              end_bearing_inside_diameter(in.pile), in.units);
  const bool closed_or_plugged = closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD) ||
                                 in.run.plug_condition == plug_condition::PLUGGED;
  const double floor = closed_or_plugged ? BEARING_CLOSED_FLOOR : BEARING_OPEN_FLOOR;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    const double v = std::max(qc * (BEARING_BASE + BEARING_AREA_FACTOR * are), floor * qc);
    const double capped = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = capped;
    q.bottom(i) = capped;
  }
}

}  // namespace varno
