// US Army Corps of Engineers, EM 1110-2-2906, Design of Pile Foundations (1991): in cohesionless
// soil q = Nq p'v and f = K p'v tan(delta), the effective stress held constant below a critical
// depth of 10 to 20 diameters by relative density; in cohesive soil q = 9 cu and f = alpha cu,
// with the long-pile adhesion of Semple and Rigden (1984), "Shaft capacity of driven pipe piles
// in clay", as an option.
#include "capacity/methods/usace.h"

#include <array>
#include <cmath>
#include <limits>

#include "capacity/methods/api_rp2a.h"
#include "capacity/unit_end_bearing.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Nq against phi.
constexpr std::array<double, 13> kUsacePhi{0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50};
constexpr std::array<double, 13> kUsaceNq{sp(1.0f),  sp(1.6f),   sp(2.7f),  sp(4.4f),  sp(7.4f),
                                          sp(23.0f), sp(30.0f),  sp(56.0f), sp(68.0f), sp(79.0f),
                                          sp(88.0f), sp(200.0f), sp(415.1f)};

// Critical depths of 10, 15 and 20 diameters (plus one foot) for phi <= 33, 33 < phi <= 36 and
// phi > 36.
constexpr double USACE_PHI_LOOSE = 33.0;
constexpr double USACE_PHI_MEDIUM = 36.0;
constexpr double USACE_DIAMETERS_LOOSE = 10.0;
constexpr double USACE_DIAMETERS_MEDIUM = 15.0;
constexpr double USACE_DIAMETERS_DENSE = 20.0;
// The added foot, and the same length in metres so that a pile gives the same tip in either
// unit system.
constexpr PerUnitSystem USACE_DEPTH_ALLOWANCE{1.0, 0.3048};  // ft, m
constexpr double USACE_STRESS_SET = TOL_1E_5;  // a stored stress below this is not yet set
// A segment lies below a critical depth when its top is deeper by more than the depth
// tolerance of the soil column: segment tops are sums of increments, so a top that falls on
// the critical depth (11 x 0.3048 m against 10 x 0.3048 + 0.3048 m) is not taken as below it
// through rounding alone.
constexpr double USACE_DEPTH_TOLERANCE = TOL_1E_6;

// The limiting stresses of the rule, carried down the soil column within one computation.
struct UsaceLimits {
  double d10 = 0.0;
  double d15 = 0.0;
  double d20 = 0.0;
  double governing = 0.0;  // sigma_L
  double stored15 = 0.0;
  double stored20 = 0.0;
};

}  // namespace

double lookup_usace_nq(double phi) { return interpolate_chart({kUsacePhi, kUsaceNq}, phi); }

double usace_critical_depth(const MethodInputs& in, const MethodResult& own) {
  if (in.run.critical_depth_option == critical_depth_option::BY_STRESS &&
      own.critical_depth_pass != 0) {
    return own.critical_depth;
  }
  return in.column.critical_depth;
}

void usace_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  UsaceLimits lim;
  if (in.run.critical_depth_option > 0) {
    // A critical depth that is never reached (none found by stress, a user depth of 0) limits
    // no stress, as the soil column's limited stresses take it.
    const double depth = usace_critical_depth(in, own);
    lim.d10 = lim.d15 = lim.d20 = depth > 0.0 ? depth : std::numeric_limits<double>::infinity();
  } else {
    const double diameter = in.pile.outside_diameter / in.units.diameter_per_length;
    const double allowance = in.units.of(USACE_DEPTH_ALLOWANCE);
    lim.d10 = USACE_DIAMETERS_LOOSE * diameter + allowance;
    lim.d15 = USACE_DIAMETERS_MEDIUM * diameter + allowance;
    lim.d20 = USACE_DIAMETERS_DENSE * diameter + allowance;
  }

  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double phi = column.seg_friction_angle(i);
    const double nu = lookup_usace_nq(phi);
    const double z = column.seg_top_depth(i) - USACE_DEPTH_TOLERANCE;  // top, less the tolerance
    const double critical = column.seg_critical_effective_stress.bottom(i);
    if (phi <= USACE_PHI_LOOSE && z > lim.d10 && lim.governing < USACE_STRESS_SET) {
      lim.governing = critical;
    }
    if (phi > USACE_PHI_LOOSE && z > lim.d15) {
      if (phi <= USACE_PHI_MEDIUM && lim.stored15 < USACE_STRESS_SET) lim.stored15 = critical;
      lim.governing = lim.stored15;
    }
    if (phi > USACE_PHI_MEDIUM && z > lim.d20) {
      if (lim.stored20 < USACE_STRESS_SET) lim.stored20 = critical;
      lim.governing = lim.stored20;
    }
    const double p_top = column.seg_effective_stress.top(i);
    const double p_bottom = column.seg_effective_stress.bottom(i);
    double top = nu * p_top;
    double bottom = nu * p_bottom;
    if (p_bottom > lim.governing && lim.governing > USACE_STRESS_SET) {
      top = nu * lim.governing;
      bottom = top;
    }
    const double user_max = column.seg_max_unit_bearing(i);
    q.top(i) = cap_cohesionless(top, user_max);
    q.bottom(i) = cap_cohesionless(bottom, user_max);
  }
}

MethodWarnings compute_usace_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                           MethodResult& own) {
  const PileSegments& column = in.column;
  const bool si = in.units.si;
  const usace::PileContext pile{
      .pile_type = in.pile.pile_type,
      .batter_angle_rad = in.pile.batter_angle,
      .slenderness = usace::slenderness(in.pile.pile_length, in.pile.outside_diameter,
                                        in.units.diameter_per_length),
      .api_selected = in.run.method_selected(method::API) == 1,
      .tension = in.run.loading_type == loading::TENSION,
      .long_pile_option = in.run.usace_long_pile_option == 1,
      .si = si};
  const bool by_stress = in.run.critical_depth_option == critical_depth_option::BY_STRESS;
  double critical_depth = 0.0;
  for (int i = 1; i <= column.segment_count; ++i) {
    const usace::SegmentSoil soil{
        .soil_type_code = column.seg_soil_type(i),
        .friction_angle_deg = column.seg_friction_angle(i),
        .earth_pressure_coefficient = column.seg_earth_pressure_coefficient(i),
        .undrained_strength_ksf_or_kpa = column.seg_undrained_strength(i),
        .remolded_strength_ksf_or_kpa = column.seg_remolded_strength(i),
        .critical_stress_ksf_or_kpa = {column.seg_critical_effective_stress.top(i),
                                       column.seg_critical_effective_stress.bottom(i)}};
    const usace::SegmentFriction f = usace::segment_friction(soil, pile);
    work.segment_friction.top(i) = f.side.top;
    work.segment_friction.bottom(i) = f.side.bottom;
    own.plug_segment_friction.top(i) = f.plug.top;
    own.plug_segment_friction.bottom(i) = f.plug.bottom;
    // The bottom of the first sand or silt segment past the stress becomes the critical depth.
    if (by_stress && f.sand_part &&
        usace::sets_critical_depth(column.seg_effective_stress.bottom(i), critical_depth, si)) {
      critical_depth = column.seg_bottom_depth(i);
    }
  }
  if (by_stress) {
    own.critical_depth = critical_depth;
    own.critical_depth_pass = in.pass_number;
  }
  return {};
}

}  // namespace varno

namespace varno::usace {

namespace {

// Pile-soil friction angle delta as a fraction of phi, by pile type.
constexpr double DELTA_STEEL = 0.75;  // pipe, Raymond, monotube, codes above 7
constexpr double DELTA_TIMBER = sp(0.9f);
constexpr double DELTA_PRECAST_CONCRETE = sp(0.95f);
constexpr double DELTA_H_PILE = 0.875;       // the mean of phi and 0.75 phi
constexpr double DELTA_REDUCTION_DEG = 5.0;  // a code below 1: delta = phi - 5

// K when API RP-2A is also selected: its coefficients for open-ended pipe piles in
// compression and in tension.
constexpr double K_API_COMPRESSION = 1.25;
constexpr double K_API_TENSION = sp(0.6f);

// Adhesion factor against cu (EM 1110-2-2906): 1.0 up to 0.5 ksf, 0.5 from 1.5 ksf on,
// linear between; in kPa the band is 24 to 72.
constexpr std::array<double, 2> ALPHA_STRENGTH_KSF{0.5, 1.5};
constexpr std::array<double, 2> ALPHA_STRENGTH_KPA{24.0, 72.0};
constexpr std::array<double, 2> ALPHA_BY_STRENGTH{1.0, 0.5};

// Semple and Rigden (1984): alpha' against psi = cu / p'c.
constexpr double PSI_FULL_ADHESION = sp(0.35f);
constexpr double PSI_LOWEST_ADHESION = sp(0.8f);
constexpr double ALPHA_PRIME_DROP = sp(0.4f);
constexpr double ALPHA_PRIME_SPAN = sp(0.45f);
constexpr double ALPHA_PRIME_LOWEST = sp(0.6f);

// Semple and Rigden (1984): length factor F against L / D, 1.0 up to 50 and 0.7 from 120 on,
// linear between as they publish it.
constexpr std::array<double, 2> LENGTH_FACTOR_SLENDERNESS{50.0, 120.0};
constexpr std::array<double, 2> LENGTH_FACTOR{1.0, sp(0.7f)};

// Critical depth by stress: 3.5 ksf, and 168 kPa as the method gives it in SI (the soil
// column's own test uses the converted 167.58 kPa).
constexpr double CRITICAL_DEPTH_STRESS_KSF = 3.5;
constexpr double CRITICAL_DEPTH_STRESS_KPA = 168.0;
constexpr double CRITICAL_DEPTH_UNSET = TOL_1E_5;  // ft / m

}  // namespace

SoilPart soil_part(double soil_type_code, bool si) {
  if (soil_type_code == soil_type::SILT) return SoilPart::SAND_AND_CLAY;
  return api_takes_sand_rule(soil_type_code, si) ? SoilPart::SAND : SoilPart::CLAY;
}

double interface_angle_deg(int pile_type, double friction_angle_deg) {
  if (pile_type < pile_type::STEEL_PIPE) return friction_angle_deg - DELTA_REDUCTION_DEG;
  switch (pile_type) {
    case pile_type::TIMBER:
      return DELTA_TIMBER * friction_angle_deg;
    case pile_type::PRECAST_CONCRETE:
      return DELTA_PRECAST_CONCRETE * friction_angle_deg;
    case pile_type::H_PILE:
      return DELTA_H_PILE * friction_angle_deg;
    default:
      return DELTA_STEEL * friction_angle_deg;
  }
}

double earth_pressure_coefficient(double soil_coefficient, bool api_selected, bool tension) {
  if (!api_selected) return soil_coefficient;
  return tension ? K_API_TENSION : K_API_COMPRESSION;
}

double sand_unit_friction(double earth_pressure_coefficient, double critical_stress_ksf_or_kpa,
                          double interface_angle_deg, double batter_angle_rad) {
  const double t = std::tan(interface_angle_deg / DEGREES_PER_RADIAN);
  if (batter_angle_rad <= 0.0) return earth_pressure_coefficient * critical_stress_ksf_or_kpa * t;
  // On a battered pile the normal stress on the shaft gains the component of the vertical
  // stress along the batter.
  return critical_stress_ksf_or_kpa * t *
         (earth_pressure_coefficient * std::cos(batter_angle_rad) + std::sin(batter_angle_rad));
}

double clay_alpha(double undrained_strength_ksf_or_kpa, bool si) {
  return interpolate_chart({si ? ALPHA_STRENGTH_KPA : ALPHA_STRENGTH_KSF, ALPHA_BY_STRENGTH},
                           undrained_strength_ksf_or_kpa);
}

bool in_long_pile_band(double undrained_strength_ksf_or_kpa, bool si) {
  const auto& band = si ? ALPHA_STRENGTH_KPA : ALPHA_STRENGTH_KSF;
  return undrained_strength_ksf_or_kpa > band[0] && undrained_strength_ksf_or_kpa <= band[1];
}

double long_pile_strength_factor(double undrained_strength_ksf_or_kpa,
                                 double critical_stress_ksf_or_kpa) {
  // With no effective stress the ratio is unbounded: its limit lies above every breakpoint.
  if (critical_stress_ksf_or_kpa == 0.0) return ALPHA_PRIME_LOWEST;
  const double psi = undrained_strength_ksf_or_kpa / critical_stress_ksf_or_kpa;
  if (psi <= PSI_FULL_ADHESION) return 1.0;
  if (psi <= PSI_LOWEST_ADHESION) {
    return 1.0 - (psi - PSI_FULL_ADHESION) * ALPHA_PRIME_DROP / ALPHA_PRIME_SPAN;
  }
  return ALPHA_PRIME_LOWEST;
}

double long_pile_length_factor(double slenderness) {
  return interpolate_chart({LENGTH_FACTOR_SLENDERNESS, LENGTH_FACTOR}, slenderness);
}

double slenderness(double pile_length_ft_or_m, double outside_diameter_in_or_mm,
                   double diameter_per_length) {
  return pile_length_ft_or_m / (outside_diameter_in_or_mm / diameter_per_length);
}

double clay_adhesion_factor(double undrained_strength_ksf_or_kpa,
                            double bottom_critical_stress_ksf_or_kpa, double slenderness,
                            bool long_pile_option, bool si) {
  if (long_pile_option && in_long_pile_band(undrained_strength_ksf_or_kpa, si)) {
    return long_pile_strength_factor(undrained_strength_ksf_or_kpa,
                                     bottom_critical_stress_ksf_or_kpa) *
           long_pile_length_factor(slenderness);
  }
  return clay_alpha(undrained_strength_ksf_or_kpa, si);
}

bool sets_critical_depth(double bottom_effective_stress_ksf_or_kpa, double critical_depth_ft_or_m,
                         bool si) {
  const double limit = si ? CRITICAL_DEPTH_STRESS_KPA : CRITICAL_DEPTH_STRESS_KSF;
  return bottom_effective_stress_ksf_or_kpa > limit &&
         critical_depth_ft_or_m < CRITICAL_DEPTH_UNSET;
}

SegmentFriction segment_friction(const SegmentSoil& soil, const PileContext& pile) {
  SegmentFriction out;
  const SoilPart part = soil_part(soil.soil_type_code, pile.si);
  if (part != SoilPart::CLAY) {
    const double delta = interface_angle_deg(pile.pile_type, soil.friction_angle_deg);
    const double k = earth_pressure_coefficient(soil.earth_pressure_coefficient, pile.api_selected,
                                                pile.tension);
    out.side = {
        sand_unit_friction(k, soil.critical_stress_ksf_or_kpa.top, delta, pile.batter_angle_rad),
        sand_unit_friction(k, soil.critical_stress_ksf_or_kpa.bottom, delta,
                           pile.batter_angle_rad)};
    out.plug = out.side;
    out.sand_part = true;
  }
  if (part != SoilPart::SAND) {
    const double cu = soil.undrained_strength_ksf_or_kpa;
    const double alpha = clay_adhesion_factor(cu, soil.critical_stress_ksf_or_kpa.bottom,
                                              pile.slenderness, pile.long_pile_option, pile.si);
    const double f = alpha * cu;
    out.side = {out.side.top + f, out.side.bottom + f};
    // The plug pair of silt comes from the clay rule alone, as for clay.
    const double plug = alpha * soil.remolded_strength_ksf_or_kpa;
    out.plug = {plug, plug};
  }
  return out;
}

}  // namespace varno::usace
