#include "capacity/unit_end_bearing.h"

#include <algorithm>
#include <cmath>

#include "capacity/api_side_friction.h"
#include "capacity/charts.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Above this soil type code (silt) or within 1e-6 of sand the soil is cohesionless.
constexpr double COHESIONLESS_TYPE_ABOVE = 2.5;

// Cohesive soil: q = 9 cu (Skempton).
constexpr double COHESIVE_BEARING_FACTOR = 9.0;
// ICP/MTD clay rule (Jardine et al., 2005), shared by Fugro 2004 and UWA: q as a multiple of
// qc by the end condition and the drainage.
constexpr double CLAY_CLOSED_END_THRESHOLD = TOL_1E_6;  // in / mm
constexpr double CLAY_CLOSED_DRAINED = sp(1.3f);
constexpr double CLAY_CLOSED_UNDRAINED = sp(0.8f);
constexpr double CLAY_PLUGGED_DRAINED = sp(0.65f);
constexpr double CLAY_PLUGGED_UNDRAINED = sp(0.4f);
constexpr double CLAY_OPEN_DRAINED = sp(1.6f);
constexpr double CLAY_OPEN_UNDRAINED = 1.0;

// A user maximum unit bearing at or below this is ignored by the cone-based and USACE rules.
constexpr double USER_MAX_IGNORED_AT_OR_BELOW = 0.0010000000474974513;  // 0.001

// FHWA (Nordlund): limit 2 qL ksf, effective stress capped at 150 kPa (3.1328 ksf).
constexpr double NORDLUND_LIMIT_FACTOR = 2.0;
constexpr double NORDLUND_STRESS_CAP_KSF = 3.1328320103127485;
constexpr double NORDLUND_STRESS_CAP_KPA = 150.0;

// USACE (EM 1110-2-2906): critical depths of 10, 15 and 20 diameters (plus one foot) for
// phi <= 33, 33 < phi <= 36 and phi > 36.
constexpr double USACE_PHI_LOOSE = 33.0;
constexpr double USACE_PHI_MEDIUM = 36.0;
constexpr double USACE_DIAMETERS_LOOSE = 10.0;
constexpr double USACE_DIAMETERS_MEDIUM = 15.0;
constexpr double USACE_DIAMETERS_DENSE = 20.0;
// The added foot, and the same length in metres so that a pile gives the same tip in either
// unit system.
constexpr double USACE_DEPTH_ALLOWANCE_FT = 1.0;
constexpr double USACE_DEPTH_ALLOWANCE_M = 0.3048;
constexpr double USACE_STRESS_SET = TOL_1E_5;  // a stored stress below this is not yet set
// A segment lies below a critical depth when its top is deeper by more than the depth
// tolerance of the soil column: segment tops are sums of increments, so a top that falls on
// the critical depth (11 x 0.3048 m against 10 x 0.3048 + 0.3048 m) is not taken as below it
// through rounding alone.
constexpr double USACE_DEPTH_TOLERANCE = TOL_1E_6;

// Open-end test of NGI, ICP/MTD and UWA in sand.
constexpr double CONE_OPEN_END_THRESHOLD = TOL_1E_4;  // in / mm

// NGI-05 (Clausen et al., 2005): Dr = 0.4 ln(qc / (22 sqrt(pa p'))).
constexpr double NGI_DENSITY_FACTOR = sp(0.4f);
constexpr double NGI_CONE_NORMALISER = 22.0;
constexpr double NGI_CLOSED_FACTOR = sp(0.8f);
constexpr double NGI_OPEN_FACTOR = sp(0.7f);
constexpr double NGI_OPEN_DENSITY_WEIGHT = 3.0;

// ICP/MTD sand (Jardine et al., 2005): q/qc = 1 - 0.5 log10(D/36 mm) closed, half of it open.
constexpr double ICP_REFERENCE_DIAMETER_MM = 36.0;
constexpr double ICP_LARGE_DIAMETER_MM = 900.0;
constexpr double ICP_CLOSED_BASE = 1.0;
constexpr double ICP_CLOSED_SLOPE = 0.5;
constexpr double ICP_OPEN_BASE = 0.5;
constexpr double ICP_OPEN_SLOPE = 0.25;
constexpr double ICP_CLOSED_FLOOR = sp(0.3f);
constexpr double ICP_OPEN_FLOOR = sp(0.15f);

// Fugro 2004 (Kolk et al., 2005): q = 8.5 pa Ar^0.25 sqrt(qc / pa).
constexpr double FUGRO_FACTOR = 8.5;
constexpr double FUGRO_AREA_EXPONENT = 0.25;

// UWA-05 (Lehane et al., 2005): q = qc (0.15 + 0.45 Are), IFR = min(1, (Di / 1.5 m)^0.2).
constexpr double UWA_FILLING_DIAMETER_M = 1.5;
constexpr double UWA_FILLING_EXPONENT = sp(0.2f);
constexpr double UWA_BASE = sp(0.15f);
constexpr double UWA_AREA_FACTOR = sp(0.45f);
constexpr double UWA_CLOSED_FLOOR = sp(0.3f);
constexpr double UWA_OPEN_FLOOR = sp(0.15f);

struct BearingPair {
  double top;
  double bottom;
};

bool is_cohesionless(double soil_type_code) {
  return soil_type_code > COHESIONLESS_TYPE_ABOVE || soil_type_code - soil_type::SAND <= TOL_1E_6;
}

// The user's maximum unit bearing as the cohesionless rules other than FHWA and API apply it.
double cap_cohesionless(double q, double user_max) {
  if (user_max != NO_USER_LIMIT && !(user_max <= USER_MAX_IGNORED_AT_OR_BELOW)) {
    return std::min(q, user_max);
  }
  return q;
}

BearingPair cap_cohesionless(BearingPair q, double user_max) {
  return {cap_cohesionless(q.top, user_max), cap_cohesionless(q.bottom, user_max)};
}

struct Context {
  const State& state;
  bool si;
  double pa;        // ksf / kPa
  double diameter;  // outside diameter, ft / m
};

// Cone resistance of segment i in ksf / kPa: the segment's own value, else the CPT profile at
// the segment's top, else 2.8 pa N from column 10 when there is no profile.
double segment_cone_resistance(const Context& ctx, int i) {
  const PileSegments& seg = ctx.state.seg;
  const CptProfile& cpt = ctx.state.cpt;
  const double to_stress = ctx.si ? 1.0 : 1.0 / PSF_PER_KSF;
  const double own = seg.seg_cone_resistance(i);
  if (own >= TOL_1E_5) return own * to_stress;
  if (cpt.cpt_point_count >= 1) {
    return interpolate_cpt_profile(cpt, seg.seg_top_depth(i)) * to_stress;
  }
  if (cpt.cpt_point_count == 0) {
    return CONE_FROM_BLOW_COUNT * ctx.pa * seg.seg_strength_ratio_or_blow_count(i);
  }
  return own * to_stress;
}

double cohesive_bearing(const Context& ctx, int i, int code) {
  const State& s = ctx.state;
  const PileSegments& seg = s.seg;
  double q = COHESIVE_BEARING_FACTOR * seg.seg_undrained_strength(i);
  const bool cone_clay_rule =
      code == tip_method::ICP || code == tip_method::FUGRO || code == tip_method::UWA;
  const int drained = s.run.icp_clay_drained;
  if (cone_clay_rule && (drained == 0 || drained == 1)) {
    const double qc = segment_cone_resistance(ctx, i);
    const int plug = s.run.plug_condition;
    if (plug == plug_condition::PLUGGED) {
      q = (drained == 1 ? CLAY_PLUGGED_DRAINED : CLAY_PLUGGED_UNDRAINED) * qc;
    } else if (closed_end_for_bearing(s.pile, CLAY_CLOSED_END_THRESHOLD)) {
      q = (drained == 1 ? CLAY_CLOSED_DRAINED : CLAY_CLOSED_UNDRAINED) * qc;
    } else if (plug == plug_condition::UNPLUGGED) {
      q = (drained == 1 ? CLAY_OPEN_DRAINED : CLAY_OPEN_UNDRAINED) * qc;
    }
    // An open end with the plug computed keeps 9 cu.
  }
  const double user_max = seg.seg_max_unit_bearing(i);
  if (user_max != NO_USER_LIMIT) q = std::min(q, user_max);
  return q;
}

BearingPair fhwa_bearing(const Context& ctx, int i) {
  const State& s = ctx.state;
  const PileSegments& seg = s.seg;
  const double phi = seg.seg_friction_angle(i);
  const double r = s.pile.pile_length / ctx.diameter;
  const double factor = lookup_nordlund_alpha_t(phi, r) * lookup_nordlund_nq(phi);
  double limit = NORDLUND_LIMIT_FACTOR * lookup_nordlund_limit_tip_resistance(phi);
  if (ctx.si) limit *= KPA_PER_KSF_FHWA;
  limit = std::min(limit, seg.seg_max_unit_bearing(i));
  const double cap = ctx.si ? NORDLUND_STRESS_CAP_KPA : NORDLUND_STRESS_CAP_KSF;
  auto at = [&](double p) {
    if (p > cap) p = cap;
    return std::min(factor * p, limit);
  };
  return {at(seg.seg_effective_stress.top(i)), at(seg.seg_effective_stress.bottom(i))};
}

// The limiting stresses of the USACE rule, carried down the soil column within one call.
struct UsaceLimits {
  double d10 = 0.0;
  double d15 = 0.0;
  double d20 = 0.0;
  double governing = 0.0;  // sigma_L
  double stored15 = 0.0;
  double stored20 = 0.0;
};

BearingPair usace_bearing(const Context& ctx, int i, UsaceLimits& lim) {
  const PileSegments& seg = ctx.state.seg;
  const double phi = seg.seg_friction_angle(i);
  const double nu = lookup_usace_nq(phi);
  const double z = seg.seg_top_depth(i) - USACE_DEPTH_TOLERANCE;  // top, less the tolerance
  const double critical = seg.seg_critical_effective_stress.bottom(i);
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
  const double p_top = seg.seg_effective_stress.top(i);
  const double p_bottom = seg.seg_effective_stress.bottom(i);
  BearingPair q{nu * p_top, nu * p_bottom};
  if (p_bottom > lim.governing && lim.governing > USACE_STRESS_SET) {
    q = {nu * lim.governing, nu * lim.governing};
  }
  return cap_cohesionless(q, seg.seg_max_unit_bearing(i));
}

BearingPair api_bearing(const Context& ctx, int i, double nq) {
  const PileSegments& seg = ctx.state.seg;
  const double user_max = seg.seg_max_unit_bearing(i);
  const double limit =
      user_max != NO_USER_LIMIT ? user_max : lookup_api_end_bearing_limit(nq, ctx.si);
  return {std::min(nq * seg.seg_effective_stress.top(i), limit),
          std::min(nq * seg.seg_effective_stress.bottom(i), limit)};
}

BearingPair ngi_bearing(const Context& ctx, int i) {
  const State& s = ctx.state;
  const double qc = segment_cone_resistance(ctx, i);
  const bool closed =
      closed_end_for_bearing(s.pile, CONE_OPEN_END_THRESHOLD, ClosedEndTest::AT_OR_BELOW);
  auto at = [&](double p) {
    // With no cone resistance or no effective stress the relative density is unbounded and
    // the bearing vanishes; taken as its limit 0 rather than formed as 0/0.
    if (!(qc > 0.0) || !(p > 0.0)) return 0.0;
    const double dr =
        NGI_DENSITY_FACTOR * std::log(qc / (NGI_CONE_NORMALISER * std::sqrt(ctx.pa * p)));
    return closed ? NGI_CLOSED_FACTOR * qc / (1.0 + dr * dr)
                  : NGI_OPEN_FACTOR * qc / (1.0 + NGI_OPEN_DENSITY_WEIGHT * dr * dr);
  };
  return cap_cohesionless(
      BearingPair{at(s.seg.seg_effective_stress.top(i)), at(s.seg.seg_effective_stress.bottom(i))},
      s.seg.seg_max_unit_bearing(i));
}

BearingPair icp_bearing(const Context& ctx, int i) {
  const State& s = ctx.state;
  const double qc = segment_cone_resistance(ctx, i);
  const double dmm = ctx.si ? s.pile.outside_diameter : s.pile.outside_diameter * MM_PER_INCH;
  const double size = std::log10(dmm / ICP_REFERENCE_DIAMETER_MM);
  double q = 0.0;
  if (closed_end_for_bearing(s.pile, CONE_OPEN_END_THRESHOLD)) {
    q = qc * (ICP_CLOSED_BASE - ICP_CLOSED_SLOPE * size);
    if (dmm > ICP_LARGE_DIAMETER_MM) q = std::max(q, ICP_CLOSED_FLOOR * qc);
  } else {
    q = qc * (ICP_OPEN_BASE - ICP_OPEN_SLOPE * size);
    if (dmm > ICP_LARGE_DIAMETER_MM) q = std::max(q, ICP_OPEN_FLOOR * qc);
    if (s.run.plug_condition == plug_condition::UNPLUGGED) q = qc;
  }
  return cap_cohesionless(BearingPair{q, q}, s.seg.seg_max_unit_bearing(i));
}

BearingPair fugro_bearing(const Context& ctx, int i) {
  const State& s = ctx.state;
  const double qc = segment_cone_resistance(ctx, i);
  const double ratio = end_bearing_inside_diameter(s.pile) / s.pile.outside_diameter;
  const double area_ratio = 1.0 - ratio * ratio;
  // sqrt(qc / pa) vanishes with the cone resistance; a negative reading bears nothing.
  const double q = qc > 0.0 ? FUGRO_FACTOR * ctx.pa * std::pow(area_ratio, FUGRO_AREA_EXPONENT) *
                                  std::sqrt(qc / ctx.pa)
                            : 0.0;
  return cap_cohesionless(BearingPair{q, q}, s.seg.seg_max_unit_bearing(i));
}

BearingPair uwa_bearing(const Context& ctx, int i) {
  const State& s = ctx.state;
  const double qc = segment_cone_resistance(ctx, i);
  const double di = end_bearing_inside_diameter(s.pile);
  const double di_m = di * (ctx.si ? M_PER_MM : M_PER_INCH);
  const double ifr = std::min(1.0, std::pow(di_m / UWA_FILLING_DIAMETER_M, UWA_FILLING_EXPONENT));
  const double ratio = di / s.pile.outside_diameter;
  const double are = 1.0 - ifr * ratio * ratio;
  const double q0 = qc * (UWA_BASE + UWA_AREA_FACTOR * are);
  const bool closed_or_plugged = closed_end_for_bearing(s.pile, CONE_OPEN_END_THRESHOLD) ||
                                 s.run.plug_condition == plug_condition::PLUGGED;
  const double q = std::max(q0, (closed_or_plugged ? UWA_CLOSED_FLOOR : UWA_OPEN_FLOOR) * qc);
  return cap_cohesionless(BearingPair{q, q}, s.seg.seg_max_unit_bearing(i));
}

}  // namespace

bool closed_end_for_bearing(const PileProperties& pile, double threshold, ClosedEndTest test) {
  if (pile.closed_end == pile_end::CLOSED) return true;
  const double di = pile.end_section_inside_diameter;
  return test == ClosedEndTest::AT_OR_BELOW ? di <= threshold : di < threshold;
}

double end_bearing_inside_diameter(const PileProperties& pile) {
  return pile.closed_end == pile_end::CLOSED ? 0.0 : pile.end_section_inside_diameter;
}

void compute_unit_end_bearing(State& state) {
  PileSegments& seg = state.seg;
  const int n = seg.segment_count;
  if (n < 1) return;
  const RunOptions& run = state.run;
  const bool si = run.unit_system > unit_system::ENGLISH;
  const Context ctx{state, si, si ? PA_SI_KPA : PA_ENGLISH_KSF,
                    state.pile.outside_diameter / (si ? MM_PER_METRE : INCHES_PER_FOOT)};
  const int code = state.analysis.tip_method_code;
  PointPairs<MAX_COLUMN_SEGMENTS>& q = state.tip.point_unit_end_bearing;

  UsaceLimits usace;
  if (run.critical_depth_option > 0) {
    usace.d10 = usace.d15 = usace.d20 = run.critical_depth;
  } else {
    const double allowance = si ? USACE_DEPTH_ALLOWANCE_M : USACE_DEPTH_ALLOWANCE_FT;
    usace.d10 = USACE_DIAMETERS_LOOSE * ctx.diameter + allowance;
    usace.d15 = USACE_DIAMETERS_MEDIUM * ctx.diameter + allowance;
    usace.d20 = USACE_DIAMETERS_DENSE * ctx.diameter + allowance;
  }

  for (int i = 1; i <= n; ++i) {
    BearingPair b{0.0, 0.0};
    if (!is_cohesionless(seg.seg_soil_type(i))) {
      const double v = cohesive_bearing(ctx, i, code);
      b = {v, v};
    } else {
      double& nq = seg.seg_bearing_capacity_factor(i);
      if (nq == 0.0) nq = lookup_api_nq(api_interface_angle(seg.seg_friction_angle(i)));
      switch (code) {
        case tip_method::FHWA:
          b = fhwa_bearing(ctx, i);
          break;
        case tip_method::USACE:
          b = usace_bearing(ctx, i, usace);
          break;
        case tip_method::REVISED_LAMBDA:
        case tip_method::API:
          b = api_bearing(ctx, i, nq);
          break;
        case tip_method::NGI:
          b = ngi_bearing(ctx, i);
          break;
        case tip_method::ICP:
          b = icp_bearing(ctx, i);
          break;
        case tip_method::FUGRO:
          b = fugro_bearing(ctx, i);
          break;
        case tip_method::UWA:
          b = uwa_bearing(ctx, i);
          break;
        default:
          // The tension pass of the user-units method has no cohesionless rule: its points
          // bear nothing rather than keep an earlier tip's values.
          b = {0.0, 0.0};
          break;
      }
    }
    q.top(i) = b.top;
    q.bottom(i) = b.bottom;
  }
}

double interpolate_cpt_profile(const CptProfile& cpt, double depth) {
  const int n = cpt.cpt_point_count;
  if (n < 1) return 0.0;
  if (depth <= cpt.cpt_depth(1)) return cpt.cpt_cone_resistance(1);
  for (int k = 2; k <= n; ++k) {
    const double d = cpt.cpt_depth(k);
    if (depth <= d) {
      const double q = cpt.cpt_cone_resistance(k);
      const double q_above = cpt.cpt_cone_resistance(k - 1);
      return q - (d - depth) * (q - q_above) / (d - cpt.cpt_depth(k - 1));
    }
  }
  return cpt.cpt_cone_resistance(n);
}

}  // namespace varno
