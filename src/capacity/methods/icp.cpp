// ICP-05, the Imperial College Pile method that grew from the MTD design method: Jardine, Chow,
// Overy and Standing (2005), ICP Design Methods for Driven Piles in Sands and Clays, Thomas
// Telford, London.
//
// Sand: the stationary radial stress sigma'rc = 0.029 qc (p' / pa)^0.13 (h / R*)^-0.38 with
// h / R* at least 8, the dilation increment 2 G Delta r / R with the shear modulus
// G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta = qc / sqrt(pa p'), and
// f = sigma'rf tan(delta); in tension 0.8 sigma'rc, and 0.9 more on an open end.
// Clay (and silt): f = 0.8 Kc p' tan(delta_f), Kc = (2 - 0.625 log10 St) YSR^0.42 (h / R*)^-0.2,
// delta_f from the plasticity index by the method's chart. The clay rule and its report lines
// serve Fugro 2004 and UWA unchanged.
// End bearing: a fraction of the cone resistance by the pile diameter.
//
// Where this method departs from the published one, and keeps it: the sand interface angle is
// phi - 5 degrees rather than delta_f from interface shear tests (never below 0); Kc of clay is
// not taken below 0 at sensitivities beyond the method's range; eta of the shear modulus is held
// at the turning value of its quadratic fit (514), beyond which the fit would give a modulus
// growing without bound and then negative near the ground surface; the pa of the side friction
// is 100 kPa (2.0885546 ksf) while the end bearing takes the run's pa.
#include "capacity/methods/icp.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// The diameter in millimetres: English diameters are held in inches.
constexpr PerUnitSystem MM_PER_DIAMETER_UNIT{MM_PER_INCH, 1.0};

// Sand: q/qc = 1 - 0.5 log10(D/36 mm) closed, half of it open.
constexpr double ICP_REFERENCE_DIAMETER_MM = 36.0;
constexpr double ICP_LARGE_DIAMETER_MM = 900.0;
constexpr double ICP_CLOSED_BASE = 1.0;
constexpr double ICP_CLOSED_SLOPE = 0.5;
constexpr double ICP_OPEN_BASE = 0.5;
constexpr double ICP_OPEN_SLOPE = 0.25;
constexpr double ICP_CLOSED_FLOOR = sp(0.3f);
constexpr double ICP_OPEN_FLOOR = sp(0.15f);

// Clay: q as a multiple of qc by the end condition and the drainage.
constexpr double CLAY_CLOSED_END_THRESHOLD = TOL_1E_6;  // in / mm
constexpr double CLAY_CLOSED_DRAINED = sp(1.3f);
constexpr double CLAY_CLOSED_UNDRAINED = sp(0.8f);
constexpr double CLAY_PLUGGED_DRAINED = sp(0.65f);
constexpr double CLAY_PLUGGED_UNDRAINED = sp(0.4f);
constexpr double CLAY_OPEN_DRAINED = sp(1.6f);
constexpr double CLAY_OPEN_UNDRAINED = 1.0;

// Interface friction angle against the plasticity index (Jardine et al., 2005).
constexpr std::array<double, 17> kInterfacePi{0,  5,  10, 15, 20, 25, 30, 35, 40,
                                              45, 50, 55, 60, 65, 70, 75, 80};
constexpr std::array<double, 17> kInterfaceAngle{
    34.0,      32.0,      29.0, 27.0,      sp(24.5f), sp(22.5f), 20.0,     sp(18.5f), 17.0,
    sp(15.2f), sp(14.7f), 13.0, sp(12.3f), sp(11.5f), 10.0,      sp(9.2f), sp(8.5f)};

// Clay: Kc = (2 - 0.625 log10 St) YSR^0.42 (h / R*)^-0.2, f = 0.8 Kc p' tan(delta_f).
constexpr double KC_BASE = 2.0;
constexpr double KC_SENSITIVITY_SLOPE = 0.625;
constexpr double KC_YSR_EXPONENT = sp(0.42f);
constexpr double KC_DISTANCE_EXPONENT = sp(-0.2f);
constexpr double CLAY_FAILURE_FACTOR = sp(0.8f);
constexpr double CLAY_STRESS_FLOOR = TOL_1E_10;  // ksf / kPa

// Below eight equivalent radii above the tip the distance ratio is held at 8.
constexpr double SMALLEST_DISTANCE_RATIO = 8.0;

// Sand: sigma'rc = 0.029 qc (p' / pa)^0.13 (h / R*)^-0.38.
constexpr double SAND_RADIAL_FACTOR = sp(0.029f);
constexpr double SAND_STRESS_EXPONENT = sp(0.13f);
constexpr double SAND_DISTANCE_EXPONENT = sp(-0.38f);
// G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta held at the quadratic's turning value.
constexpr double MODULUS_CONSTANT = sp(0.0203f);
constexpr double MODULUS_LINEAR = sp(0.00125f);
constexpr double MODULUS_QUADRATIC = sp(1.216e-6f);
constexpr double MODULUS_TURNING_ETA = MODULUS_LINEAR / (2.0 * MODULUS_QUADRATIC);
constexpr double DILATION_FACTOR = 2.0;  // Delta sigma'rd = 2 G Delta r / R
// Tension: 0.8 on the stationary stress, 0.9 more for an open end.
constexpr double SAND_TENSION_FACTOR = sp(0.8f);
constexpr double SAND_OPEN_END_TENSION_FACTOR = sp(0.9f);
constexpr double OPEN_END_THRESHOLD = TOL_1E_5;  // in / mm
// Delta r = 0.02 mm, and the same in inches.
constexpr PerUnitSystem DILATION_DISPLACEMENT{sp(0.0007874016f), sp(0.02f)};

}  // namespace

double lookup_icp_interface_angle(double plasticity_index_pct) {
  return interpolate_chart({kInterfacePi, kInterfaceAngle}, plasticity_index_pct);
}

IcpClayFriction compute_icp_clay_friction(double undrained_strength_ksf_kpa,
                                          double remolded_strength_ksf_kpa,
                                          double yield_stress_ratio, double plasticity_index_pct,
                                          double top_effective_stress_ksf_kpa,
                                          double bottom_effective_stress_ksf_kpa,
                                          double distance_ratio) {
  IcpClayFriction out;
  out.missing_plasticity_index = plasticity_index_pct < 0.0;
  out.short_of_eight_radii = distance_ratio < SMALLEST_DISTANCE_RATIO;
  const double cu = undrained_strength_ksf_kpa;
  const double cu_r = remolded_strength_ksf_kpa;
  out.no_remolded_strength = !(cu_r > 0.0);
  if (out.no_remolded_strength || !(cu > 0.0)) return out;
  const double tan_delta =
      std::tan(lookup_icp_interface_angle(plasticity_index_pct) / DEGREES_PER_RADIAN);
  const double ratio = std::max(SMALLEST_DISTANCE_RATIO, distance_ratio);
  const double ysr_term =
      yield_stress_ratio > 0.0 ? std::pow(yield_stress_ratio, KC_YSR_EXPONENT) : 0.0;
  // A sensitivity above 10^3.2 (1585) would make Kc negative: a radial stress below zero and a
  // friction pulling against the load. The clay then carries none.
  const double sensitivity_term =
      std::max(0.0, KC_BASE - KC_SENSITIVITY_SLOPE * std::log10(cu / cu_r));
  const double kc = sensitivity_term * ysr_term * std::pow(ratio, KC_DISTANCE_EXPONENT);
  const double p_bottom = std::max(CLAY_STRESS_FLOOR, bottom_effective_stress_ksf_kpa);
  out.friction.top = CLAY_FAILURE_FACTOR * top_effective_stress_ksf_kpa * tan_delta * kc;
  out.friction.bottom = CLAY_FAILURE_FACTOR * p_bottom * tan_delta * kc;
  return out;
}

UnitFrictionPair icp_clay_segment_friction(const MethodInputs& in, int i,
                                           MethodWarnings& warnings) {
  const PileSegments& column = in.column;
  // h / R*, negative below the tip.
  const double ratio = cone_signed_distance_above_tip(in, i) / pile_equivalent_radius(in.pile);
  const IcpClayFriction clay = compute_icp_clay_friction(
      column.seg_undrained_strength(i), column.seg_remolded_strength(i),
      column.seg_strength_ratio_or_blow_count(i), column.seg_plasticity_index(i),
      column.seg_effective_stress.top(i), column.seg_effective_stress.bottom(i), ratio);
  const double depth = column.seg_top_depth(i);
  if (clay.missing_plasticity_index) {
    warnings.push_back({MethodWarningKind::NO_PLASTICITY_INDEX, depth});
  }
  if (clay.short_of_eight_radii) {
    warnings.push_back({MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, depth});
  }
  if (clay.no_remolded_strength) {
    warnings.push_back({MethodWarningKind::CLAY_WITHOUT_REMOLDED_STRENGTH, depth});
  }
  return clay.friction;
}

IcpSandPile icp_sand_pile(double outside_diameter_in_mm, double inside_diameter_in_mm, bool tension,
                          const UnitFactors& units) {
  IcpSandPile pile;
  pile.radius_in_mm = outside_diameter_in_mm / 2.0;
  pile.equivalent_radius_in_mm = equivalent_radius(outside_diameter_in_mm, inside_diameter_in_mm);
  pile.dilation_displacement_in_mm = units.of(DILATION_DISPLACEMENT);
  pile.reference_pressure_ksf_kpa = cone_side_reference_pressure(units);
  pile.tension = tension;
  pile.open_end = inside_diameter_in_mm > OPEN_END_THRESHOLD;
  return pile;
}

double icp_shear_modulus(double cone_resistance_ksf_kpa, double effective_stress_ksf_kpa,
                         double reference_pressure_ksf_kpa) {
  const double qc = cone_resistance_ksf_kpa;
  if (!(qc > 0.0)) return 0.0;
  const double root = std::sqrt(reference_pressure_ksf_kpa * effective_stress_ksf_kpa);
  // At p' = 0 eta is unbounded and takes the turning value like every eta beyond it.
  const double eta = root > 0.0 ? std::min(qc / root, MODULUS_TURNING_ETA) : MODULUS_TURNING_ETA;
  return qc / (MODULUS_CONSTANT + eta * (MODULUS_LINEAR - MODULUS_QUADRATIC * eta));
}

UnitFrictionPair icp_sand_friction(const IcpSandPile& pile, double cone_resistance_ksf_kpa,
                                   double top_effective_stress_ksf_kpa,
                                   double bottom_effective_stress_ksf_kpa,
                                   double distance_above_tip_in_mm, double friction_angle_deg) {
  const double qc = cone_resistance_ksf_kpa;
  const double pa = pile.reference_pressure_ksf_kpa;
  const double ratio =
      std::max(SMALLEST_DISTANCE_RATIO, distance_above_tip_in_mm / pile.equivalent_radius_in_mm);
  const double distance_factor = std::pow(ratio, SAND_DISTANCE_EXPONENT);
  const double g = icp_shear_modulus(qc, bottom_effective_stress_ksf_kpa, pa);
  const double dilation =
      DILATION_FACTOR * g * pile.dilation_displacement_in_mm / pile.radius_in_mm;
  const double tan_delta = cone_sand_interface_friction(friction_angle_deg);
  auto at = [&](double p) {
    const double stationary =
        SAND_RADIAL_FACTOR * qc * std::pow(p / pa, SAND_STRESS_EXPONENT) * distance_factor;
    double failure = stationary + dilation;
    if (pile.tension) {
      failure = SAND_TENSION_FACTOR * stationary + dilation;
      if (pile.open_end) failure *= SAND_OPEN_END_TENSION_FACTOR;
    }
    return failure * tan_delta;
  };
  return {at(top_effective_stress_ksf_kpa), at(bottom_effective_stress_ksf_kpa)};
}

MethodWarnings side_friction_with_icp_clay(
    const MethodInputs& in, SideFrictionWork& work, MethodResult& own,
    const std::function<UnitFrictionPair(int i)>& sand_friction) {
  const PileSegments& column = in.column;
  MethodWarnings warnings;
  for (int i = 1; i <= column.segment_count; ++i) {
    const UnitFrictionPair f = cone_side_takes_sand_rule(column.seg_soil_type(i), in.units)
                                   ? sand_friction(i)
                                   : icp_clay_segment_friction(in, i, warnings);
    work.segment_friction.top(i) = f.top;
    work.segment_friction.bottom(i) = f.bottom;
    own.plug_segment_friction.top(i) = f.top;
    own.plug_segment_friction.bottom(i) = f.bottom;
  }
  return warnings;
}

MethodWarnings compute_icp_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                         MethodResult& own) {
  const PileSegments& column = in.column;
  const IcpSandPile pile =
      icp_sand_pile(in.pile.outside_diameter, end_bearing_inside_diameter(in.pile),
                    in.run.loading_type == loading::TENSION, in.units);
  return side_friction_with_icp_clay(in, work, own, [&](int i) {
    return icp_sand_friction(pile, cone_side_cone_resistance(in, i),
                             column.seg_effective_stress.top(i),
                             column.seg_effective_stress.bottom(i), cone_distance_above_tip(in, i),
                             column.seg_friction_angle(i));
  });
}

void icp_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double dmm = in.pile.outside_diameter * in.units.of(MM_PER_DIAMETER_UNIT);
  const double size = std::log10(dmm / ICP_REFERENCE_DIAMETER_MM);
  const bool closed = closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD);
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    double v = 0.0;
    if (closed) {
      v = qc * (ICP_CLOSED_BASE - ICP_CLOSED_SLOPE * size);
      if (dmm > ICP_LARGE_DIAMETER_MM) v = std::max(v, ICP_CLOSED_FLOOR * qc);
    } else {
      v = qc * (ICP_OPEN_BASE - ICP_OPEN_SLOPE * size);
      if (dmm > ICP_LARGE_DIAMETER_MM) v = std::max(v, ICP_OPEN_FLOOR * qc);
      if (in.run.plug_condition == plug_condition::UNPLUGGED) v = qc;
    }
    v = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = v;
    q.bottom(i) = v;
  }
}

double icp_clay_end_bearing(const MethodInputs& in, int i) {
  const double nine_cu = nine_cu_end_bearing(in, i);
  const int drained = in.run.icp_clay_drained;
  // Any other drainage code keeps 9 cu.
  if (drained != 0 && drained != 1) return nine_cu;
  const double qc = segment_cone_resistance(in, i);
  const int plug = in.run.plug_condition;
  if (plug == plug_condition::PLUGGED) {
    return (drained == 1 ? CLAY_PLUGGED_DRAINED : CLAY_PLUGGED_UNDRAINED) * qc;
  }
  if (closed_end_for_bearing(in.pile, CLAY_CLOSED_END_THRESHOLD)) {
    return (drained == 1 ? CLAY_CLOSED_DRAINED : CLAY_CLOSED_UNDRAINED) * qc;
  }
  if (plug == plug_condition::UNPLUGGED) {
    return (drained == 1 ? CLAY_OPEN_DRAINED : CLAY_OPEN_UNDRAINED) * qc;
  }
  // An open end with the plug computed keeps 9 cu.
  return nine_cu;
}

}  // namespace varno
