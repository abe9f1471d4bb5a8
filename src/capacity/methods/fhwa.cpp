// FHWA (Hannigan et al., Design and Construction of Driven Pile Foundations, FHWA-NHI-05-042):
// in cohesionless soil Nordlund's method (Nordlund, 1963 and 1979), q = alpha_t N'q p' with the
// effective stress capped at 150 kPa and the limiting unit tip resistance of Meyerhof (1976); in
// cohesive soil Tomlinson's adhesion (Tomlinson, 1979), f = alpha cu.
//
// The unit side friction rule of the method (Nordlund's K_delta, C_F and delta/phi charts in sand,
// Tomlinson's adhesion charts by adhesion case in clay) goes in this file, beside its end bearing.
#include "capacity/methods/fhwa.h"

#include <algorithm>
#include <array>

#include "capacity/unit_end_bearing.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Limit 2 qL ksf; effective stress capped at 150 kPa (3.1328 ksf).
constexpr double NORDLUND_LIMIT_FACTOR = 2.0;
constexpr PerUnitSystem NORDLUND_STRESS_CAP{3.1328320103127485, 150.0};  // ksf, kPa

// N'q against phi.
constexpr std::array<double, 13> kNordlundNqPhi{15,   17.5, 20,   22.5, 25,   27.5, 30,
                                                32.5, 35,   37.5, 40,   42.5, 45};
constexpr std::array<double, 13> kNordlundNq{
    sp(4.8f),  sp(6.2f),  sp(8.2f),  sp(12.0f),  sp(15.0f),  sp(21.0f), sp(30.0f),
    sp(43.0f), sp(64.0f), sp(98.0f), sp(160.0f), sp(265.0f), sp(475.0f)};

// Limiting unit tip resistance chart (Meyerhof, 1976), chart value against phi.
constexpr std::array<double, 12> kLimitTipPhi{30,   31.25, 32.5, 33.75, 35,   36.25,
                                              37.5, 38.75, 40,   41.25, 42.5, 43.75};
constexpr std::array<double, 12> kLimitTip{sp(6.66f),  sp(11.25f), sp(20.0f),  sp(32.5f),
                                           sp(53.8f),  sp(81.3f),  sp(117.5f), sp(159.5f),
                                           sp(208.8f), sp(262.5f), sp(318.8f), sp(368.8f)};

// alpha_t against phi, one curve per embedment ratio D/b = 20, 30 and 45.
constexpr std::array<double, 13> kAlphaTPhi{20, 20.5, 22.5, 25, 27.5, 30, 32.5,
                                            35, 36.5, 37.5, 40, 42.5, 45};
constexpr std::array<double, 13> kAlphaT20{
    sp(0.365f), sp(0.375f), sp(0.416f), sp(0.47f), sp(0.525f), sp(0.58f), sp(0.637f),
    sp(0.68f),  sp(0.7f),   sp(0.715f), sp(0.75f), sp(0.78f),  sp(0.8f)};
constexpr std::array<double, 13> kAlphaT30{
    sp(0.256f), sp(0.267f), sp(0.319f), sp(0.389f), sp(0.4f),  sp(0.52f), sp(0.605f),
    sp(0.67f),  sp(0.7f),   sp(0.715f), sp(0.75f),  sp(0.78f), sp(0.8f)};
constexpr std::array<double, 13> kAlphaT45{
    sp(0.177f), sp(0.19f), sp(0.242f), sp(0.318f), sp(0.4f),  sp(0.49f), sp(0.578f),
    sp(0.66f),  sp(0.7f),  sp(0.715f), sp(0.75f),  sp(0.78f), sp(0.8f)};

}  // namespace

double lookup_nordlund_nq(double phi) {
  return interpolate_chart({kNordlundNqPhi, kNordlundNq}, phi);
}

double lookup_nordlund_limit_tip_resistance(double phi) {
  return interpolate_chart({kLimitTipPhi, kLimitTip}, phi);
}

double lookup_nordlund_alpha_t(double phi, double embedment_ratio) {
  const double r = embedment_ratio;
  const double a20 = interpolate_chart({kAlphaTPhi, kAlphaT20}, phi);
  const double a30 = interpolate_chart({kAlphaTPhi, kAlphaT30}, phi);
  const double a45 = interpolate_chart({kAlphaTPhi, kAlphaT45}, phi);
  // Below D/b = 30 the D/b = 20 curve, blended with the next one above 20; from 30 to 45 the
  // D/b = 30 curve blended with the 45 curve; from 45 on the last curve alone. The blend is
  // written from the upper curve: b + (r_b - r)(a - b) / (r_b - r_a).
  if (r < 30.0) {
    if (!(r > 20.0)) return a20;
    return blend_curves(a30, a20, 30.0, 20.0, r);
  }
  if (r < 45.0) return blend_curves(a45, a30, 45.0, 30.0, r);
  return a45;
}

void fhwa_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                           PointPairs<MAX_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const bool si = in.units.si;
  const double diameter = in.pile.outside_diameter / in.units.diameter_per_length;
  const double embedment_ratio = in.pile.pile_length / diameter;
  const double cap = in.units.of(NORDLUND_STRESS_CAP);
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double phi = column.seg_friction_angle(i);
    const double factor = lookup_nordlund_alpha_t(phi, embedment_ratio) * lookup_nordlund_nq(phi);
    double limit = NORDLUND_LIMIT_FACTOR * lookup_nordlund_limit_tip_resistance(phi);
    if (si) limit *= KPA_PER_KSF_FHWA;
    // The user's maximum is taken whatever its size.
    limit = std::min(limit, column.seg_max_unit_bearing(i));
    auto at = [&](double p) { return std::min(factor * std::min(p, cap), limit); };
    q.top(i) = at(column.seg_effective_stress.top(i));
    q.bottom(i) = at(column.seg_effective_stress.bottom(i));
  }
}

}  // namespace varno
