// US Army Corps of Engineers, EM 1110-2-2906, Design of Pile Foundations (1991): in cohesionless
// soil q = Nq p'v and f = K p'v tan(delta), the effective stress held constant below a critical
// depth of 10 to 20 diameters by relative density; in cohesive soil q = 9 cu and f = alpha cu.
//
// The unit side friction rule of the method (delta by pile type, K, the batter correction, the
// clay adhesion with its long-pile option, and the critical depth by stress that it keeps in its
// results for its own end bearing) goes in this file, beside its end bearing.
#include "capacity/methods/usace.h"

#include <array>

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
      own.critical_depth_pass == in.pass_number) {
    return own.critical_depth;
  }
  return in.column.critical_depth;
}

void usace_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  UsaceLimits lim;
  if (in.run.critical_depth_option > 0) {
    lim.d10 = lim.d15 = lim.d20 = usace_critical_depth(in, own);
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

}  // namespace varno
