// FHWA (Hannigan et al., Design and Construction of Driven Pile Foundations, FHWA-NHI-05-042).
// Side friction: in cohesionless soil Nordlund's method (Nordlund, 1963 and 1979),
// f = p' C_F K_delta sin(delta + omega) / cos(omega), with delta/phi by the pile type and the
// displaced volume, K_delta by phi, the taper omega and the displaced volume, and the correction
// C_F of K_delta by delta/phi; in cohesive soil Tomlinson's adhesion (Tomlinson, 1979),
// f = alpha cu, alpha from the adhesion chart of the soil above the clay (sand, soft clay, or
// none over stiff clay) by cu and the embedment ratio of the pile in the clay.
// End bearing: in cohesionless soil q = alpha_t N'q p' (Nordlund), the effective stress capped
// at 150 kPa, under the limiting unit tip resistance of Meyerhof (1976).
#include "capacity/methods/fhwa.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "capacity/unit_end_bearing.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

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

template <std::size_t N>
using Curve = std::array<double, N>;

// ---- Nordlund (1979) design charts as digitised in FHWA-NHI-05-042 ------------------------
// Every value single precision as charted.

// delta/phi against the displaced volume V (ft3/ft), one curve per pile type.
constexpr Curve<13> kDeltaRatioVolume{sp(0.08f), sp(0.1f), sp(0.2f), sp(0.3f), sp(0.4f),
                                      sp(0.52f), sp(0.6f), sp(0.8f), sp(1.0f), sp(1.2f),
                                      sp(1.4f),  sp(1.6f), sp(1.9f)};
constexpr std::array<Curve<13>, 7> kDeltaRatio{{
    // 1 steel pipe
    {sp(0.342f), sp(0.342f), sp(0.342f), sp(0.342f), sp(0.41f), sp(0.476f), sp(0.516f), sp(0.593f),
     sp(0.652f), sp(0.697f), sp(0.733f), sp(0.763f), sp(0.798f)},
    // 2 timber
    {sp(0.404f), sp(0.404f), sp(0.404f), sp(0.404f), sp(0.466f), sp(0.527f), sp(0.562f), sp(0.637f),
     sp(0.693f), sp(0.734f), sp(0.766f), sp(0.793f), sp(0.825f)},
    // 3 precast concrete
    {sp(0.466f), sp(0.466f), sp(0.466f), sp(0.466f), sp(0.525f), sp(0.59f), sp(0.63f), sp(0.708f),
     sp(0.767f), sp(0.813f), sp(0.848f), sp(0.877f), sp(0.914f)},
    // 4 Raymond step-taper
    {sp(0.571f), sp(0.571f), sp(0.571f), sp(0.571f), sp(0.637f), sp(0.699f), sp(0.736f), sp(0.814f),
     sp(0.873f), sp(0.917f), sp(0.953f), sp(0.985f), sp(1.024f)},
    // 5 Raymond uniform taper
    {sp(0.801f), sp(0.801f), sp(0.801f), sp(0.801f), sp(0.845f), sp(0.895f), sp(0.925f), sp(0.994f),
     sp(1.053f), sp(1.11f), sp(1.159f), sp(1.207f), sp(1.27f)},
    // 6 H-pile
    {sp(0.727f), sp(0.747f), sp(0.827f), sp(0.8875f), sp(0.933f), sp(0.972f), sp(0.98f), sp(0.98f),
     sp(0.98f), sp(0.98f), sp(0.98f), sp(0.98f), sp(0.98f)},
    // 7 tapered portion of a monotube
    {sp(0.643f), sp(0.643f), sp(0.643f), sp(0.643f), sp(0.696f), sp(0.757f), sp(0.792f), sp(0.86f),
     sp(0.916f), sp(0.958f), sp(0.994f), sp(1.024f), sp(1.062f)},
}};

// K_delta charts: one curve against the taper angle (degrees) per displaced volume column.
constexpr double kVolumeSmall = sp(0.1f);  // ft3/ft
constexpr double kVolumeMedium = sp(1.0f);
constexpr double kVolumeLarge = sp(10.0f);

template <std::size_t N>
struct KDeltaChart {
  Curve<N> taper;
  Curve<N> small;   // V = 0.1
  Curve<N> medium;  // V = 1.0
  Curve<N> large;   // V = 10.0
};

constexpr KDeltaChart<10> kKDelta25{
    {0.0, sp(0.1f), sp(0.2f), sp(0.3f), sp(0.4f), sp(0.5f), sp(0.6f), sp(0.8f), sp(1.0f), sp(1.2f)},
    {sp(0.7f), sp(0.739f), sp(0.817f), sp(0.922f), sp(1.042f), sp(1.194f), sp(1.4f), sp(1.808f),
     sp(2.322f), sp(2.917f)},
    {sp(0.85f), sp(0.902f), sp(0.992f), sp(1.085f), sp(1.206f), sp(1.353f), sp(1.536f), sp(1.886f),
     sp(2.337f), sp(2.917f)},
    {sp(1.0f), sp(1.05f), sp(1.136f), sp(1.237f), sp(1.349f), sp(1.478f), sp(1.646f), sp(1.944f),
     sp(2.316f), sp(2.917f)},
};

constexpr KDeltaChart<14> kKDelta30{
    {0.0, sp(0.1f), sp(0.2f), sp(0.3f), sp(0.4f), sp(0.5f), sp(0.6f), sp(0.8f), sp(1.0f), sp(1.2f),
     sp(1.4f), sp(1.6f), sp(1.8f), sp(1.9f)},
    {sp(0.85f), sp(1.043f), sp(1.26f), sp(1.551f), sp(2.017f), sp(2.56f), sp(3.18f), sp(4.332f),
     sp(5.36f), sp(5.934f), sp(6.244f), sp(6.399f), sp(6.487f), sp(6.494f)},
    {sp(1.15f), sp(1.408f), sp(1.629f), sp(1.958f), sp(2.435f), sp(2.928f), sp(3.444f), sp(4.421f),
     sp(5.36f), sp(5.934f), sp(6.244f), sp(6.399f), sp(6.487f), sp(6.494f)},
    {sp(1.45f), sp(1.745f), sp(1.978f), sp(2.339f), sp(2.746f), sp(3.18f), sp(3.638f), sp(4.499f),
     sp(5.36f), sp(5.934f), sp(6.244f), sp(6.399f), sp(6.487f), sp(6.494f)},
};

constexpr KDeltaChart<13> kKDelta35{
    {0.0, sp(0.1f), sp(0.2f), sp(0.25f), sp(0.3f), sp(0.4f), sp(0.5f), sp(0.6f), sp(0.75f),
     sp(0.88f), sp(1.0f), sp(1.11f), sp(2.0f)},
    {sp(1.15f), sp(1.47f), sp(2.0f), sp(2.32f), sp(2.9f), sp(4.18f), sp(5.42f), sp(6.81f),
     sp(8.55f), sp(9.75f), sp(10.18f), sp(10.34f), sp(10.34f)},
    {sp(1.75f), sp(2.01f), sp(2.59f), sp(2.98f), sp(3.56f), sp(4.66f), sp(5.65f), sp(6.85f),
     sp(8.55f), sp(9.75f), sp(10.18f), sp(10.34f), sp(10.34f)},
    {sp(2.35f), sp(2.76f), sp(3.37f), sp(3.72f), sp(4.26f), sp(5.19f), sp(6.08f), sp(7.12f),
     sp(8.55f), sp(9.75f), sp(10.18f), sp(10.34f), sp(10.34f)},
};

constexpr KDeltaChart<10> kKDelta40{
    {0.0, sp(0.1f), sp(0.15f), sp(0.22f), sp(0.3f), sp(0.4f), sp(0.43f), sp(0.5f), sp(0.56f),
     sp(2.0f)},
    {sp(1.7f), sp(5.12f), sp(7.36f), sp(10.56f), sp(13.6f), sp(15.84f), sp(16.64f), sp(17.28f),
     sp(17.54f), sp(17.54f)},
    {sp(3.0f), sp(6.352f), sp(8.0f), sp(10.56f), sp(13.6f), sp(15.84f), sp(16.64f), sp(17.28f),
     sp(17.54f), sp(17.54f)},
    {sp(4.3f), sp(7.04f), sp(8.48f), sp(10.56f), sp(13.6f), sp(15.84f), sp(16.64f), sp(17.28f),
     sp(17.54f), sp(17.54f)},
};

// Each column interpolated in the taper angle; between two columns the result is blended
// linearly in V (not in log V), written from the right-hand column:
// K = K_right + (V_right - V)(K_left - K_right) / (V_right - V_left).
template <std::size_t N>
double lookup_k_delta(const KDeltaChart<N>& chart, double taper_angle_deg, double volume) {
  auto column = [&](const Curve<N>& values) {
    return interpolate_chart({chart.taper, values}, taper_angle_deg);
  };
  if (volume <= kVolumeSmall) return column(chart.small);
  if (volume >= kVolumeLarge) return column(chart.large);
  if (volume < kVolumeMedium) {
    return blend_curves(column(chart.medium), column(chart.small), kVolumeMedium, kVolumeSmall,
                        volume);
  }
  return blend_curves(column(chart.large), column(chart.medium), kVolumeLarge, kVolumeMedium,
                      volume);
}

// C_F against phi (rows, degrees) and delta/phi (columns), as charted.
constexpr Curve<9> kCorrectionPhi{14, 18, 22, 26, 30, 34, 38, 42, 45};
constexpr Curve<7> kCorrectionRatio{sp(0.2f), sp(0.4f), sp(0.6f), sp(0.8f),
                                    sp(1.0f), sp(1.2f), sp(1.4f)};
constexpr std::array<Curve<7>, 9> kCorrectionRows{{
    {sp(0.83f), sp(0.9f), sp(0.95f), sp(0.99f), sp(1.0f), sp(1.01f), sp(1.02f)},   // 14
    {sp(0.77f), sp(0.85f), sp(0.92f), sp(0.98f), sp(1.0f), sp(1.02f), sp(1.03f)},  // 18
    {sp(0.71f), sp(0.8f), sp(0.89f), sp(0.97f), sp(1.0f), sp(1.02f), sp(1.03f)},   // 22
    {sp(0.64f), sp(0.74f), sp(0.85f), sp(0.95f), sp(1.0f), sp(1.02f), sp(1.04f)},  // 26
    {sp(0.58f), sp(0.69f), sp(0.82f), sp(0.94f), sp(1.0f), sp(1.03f), sp(1.06f)},  // 30
    {sp(0.5f), sp(0.63f), sp(0.77f), sp(0.92f), sp(1.0f), sp(1.05f), sp(1.08f)},   // 34
    {sp(0.42f), sp(0.56f), sp(0.72f), sp(0.9f), sp(1.0f), sp(1.07f), sp(1.1f)},    // 38
    {sp(0.32f), sp(0.49f), sp(0.66f), sp(0.87f), sp(1.0f), sp(1.09f), sp(1.13f)},  // 42
    {sp(0.24f), sp(0.43f), sp(0.62f), sp(0.84f), sp(1.0f), sp(1.12f), sp(1.16f)},  // 45
}};
// The same table by columns, each a curve against phi.
constexpr std::array<Curve<9>, 7> kCorrectionColumns = [] {
  std::array<Curve<9>, 7> columns{};
  for (std::size_t r = 0; r < kCorrectionRows.size(); ++r) {
    for (std::size_t c = 0; c < kCorrectionRatio.size(); ++c) columns[c][r] = kCorrectionRows[r][c];
  }
  return columns;
}();

// Rule of the displaced area: a tip area counts when above 1e-6 ft2 (m2); an enhanced end
// section when longer than 0.001 ft (m) and closed (inside diameter below 1e-5 in or mm).
constexpr double TIP_AREA_GIVEN_ABOVE = TOL_1E_6;
constexpr double END_SECTION_GIVEN_LONGER_THAN = sp(0.001f);
constexpr double END_SECTION_CLOSED_BELOW = TOL_1E_5;
// V in ft3/ft from an SI area: 0.0929 m2 per ft2.
constexpr double SQUARE_METRES_PER_SQUARE_FOOT = sp(0.0929f);

// ---- Tomlinson (1979) adhesion charts as digitised in FHWA-NHI-05-042 --------------------
// alpha against cu (ksf, exact abscissae); ordinates single precision.
constexpr Curve<10> kAdhesionStrength{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};
// Case 1: sand or sandy gravel above the clay; curves for embedment ratios 10, 20 and 40.
constexpr Curve<10> kCase1Ratio10{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr Curve<10> kCase1Ratio20{1.0,        1.0,       1.0,       1.0,       sp(0.95f),
                                  sp(0.875f), sp(0.75f), sp(0.75f), sp(0.75f), sp(0.75f)};
constexpr Curve<10> kCase1Ratio40{1.0,      1.0,       sp(0.9f), sp(0.815f), sp(0.68f),
                                  sp(0.5f), sp(0.44f), sp(0.4f), sp(0.4f),   sp(0.4f)};
// Case 2: soft clay or silt above the clay; ratios 10 and 20.
constexpr Curve<10> kCase2Ratio10{sp(0.7f),   sp(0.519f), sp(0.398f), sp(0.334f), sp(0.298f),
                                  sp(0.272f), sp(0.246f), sp(0.226f), sp(0.206f), sp(0.186f)};
constexpr Curve<10> kCase2Ratio20{sp(0.97f),  sp(0.84f),  sp(0.746f), sp(0.694f), sp(0.675f),
                                  sp(0.656f), sp(0.626f), sp(0.599f), sp(0.568f), sp(0.54f)};
// Case 3: stiff clay without overlying strata; ratios 10 and 40.
constexpr Curve<10> kCase3Ratio10{1.0,        sp(0.984f), sp(0.923f), sp(0.829f), sp(0.688f),
                                  sp(0.443f), sp(0.303f), sp(0.245f), sp(0.238f), sp(0.238f)};
constexpr Curve<10> kCase3Ratio40{1.0,        1.0,        1.0,        1.0,        sp(0.9f),
                                  sp(0.701f), sp(0.502f), sp(0.388f), sp(0.315f), sp(0.299f)};

double adhesion_curve(const Curve<10>& curve, double undrained_strength_ksf) {
  return interpolate_chart({kAdhesionStrength, curve}, undrained_strength_ksf);
}

// The adhesion case from the strength of the clay above: soft below 0.8 ksf.
constexpr double SOFT_CLAY_BELOW_KSF = sp(0.8f);
// A given adhesion case counts when above 1e-6.
constexpr double ADHESION_CASE_GIVEN_ABOVE = TOL_1E_6;
constexpr double ADHESION_CASE_BEYOND_LAST = adhesion_case::STIFF_CLAY + 1.0;
// The soil type test of the clay above: sand below 1 + 1e-10.
constexpr double SAND_TYPE_BELOW = soil_type::SAND + TOL_1E_10;
// A segment bottom this close to its layer's bottom measures the embedment from that bottom.
constexpr PerUnitSystem LAYER_BOTTOM_REACH{sp(0.95f), sp(0.28956f)};  // ft, m
// A depth belongs to a layer up to 1e-6 below the layer's bottom point.
constexpr double LAYER_DEPTH_TOLERANCE = TOL_1E_6;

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
                           PointPairs<MAX_COLUMN_SEGMENTS>& q) {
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

double lookup_nordlund_delta_ratio(double displaced_volume_ft3_per_ft, int pile_type) {
  if (pile_type < pile_type::STEEL_PIPE || pile_type > pile_type::MONOTUBE_TAPERED) {
    throw InternalError("no Nordlund delta/phi curve for pile type " + std::to_string(pile_type));
  }
  return interpolate_chart(
      {kDeltaRatioVolume, kDeltaRatio[static_cast<std::size_t>(pile_type - 1)]},
      displaced_volume_ft3_per_ft);
}

double lookup_nordlund_k_delta_25(double taper_angle_deg, double displaced_volume_ft3_per_ft) {
  return lookup_k_delta(kKDelta25, taper_angle_deg, displaced_volume_ft3_per_ft);
}
double lookup_nordlund_k_delta_30(double taper_angle_deg, double displaced_volume_ft3_per_ft) {
  return lookup_k_delta(kKDelta30, taper_angle_deg, displaced_volume_ft3_per_ft);
}
double lookup_nordlund_k_delta_35(double taper_angle_deg, double displaced_volume_ft3_per_ft) {
  return lookup_k_delta(kKDelta35, taper_angle_deg, displaced_volume_ft3_per_ft);
}
double lookup_nordlund_k_delta_40(double taper_angle_deg, double displaced_volume_ft3_per_ft) {
  return lookup_k_delta(kKDelta40, taper_angle_deg, displaced_volume_ft3_per_ft);
}

double lookup_nordlund_correction_factor(double delta_ratio, double friction_angle_deg) {
  // Each column interpolated in phi (held at the 14 and 45 degree rows); between two adjacent
  // columns linear in delta/phi, held at the first and the last column outside them.
  auto column = [&](std::size_t c) {
    return interpolate_chart({kCorrectionPhi, kCorrectionColumns[c]}, friction_angle_deg);
  };
  const std::size_t last = kCorrectionRatio.size() - 1;
  if (delta_ratio <= kCorrectionRatio[0]) return column(0);
  if (delta_ratio >= kCorrectionRatio[last]) return column(last);
  std::size_t low = 0;
  while (!(delta_ratio < kCorrectionRatio[low + 1])) ++low;
  return blend_curves(column(low), column(low + 1), kCorrectionRatio[low],
                      kCorrectionRatio[low + 1], delta_ratio);
}

double lookup_tomlinson_alpha_case1(double undrained_strength_ksf, double embedment_ratio) {
  const double r = embedment_ratio;
  const double a = adhesion_curve(kCase1Ratio10, undrained_strength_ksf);
  const double b = adhesion_curve(kCase1Ratio20, undrained_strength_ksf);
  const double c = adhesion_curve(kCase1Ratio40, undrained_strength_ksf);
  // B + (20 - r)(A - B)/10 and C + (40 - r)(B - C)/20, each band including its lower bound.
  if (r < 10.0) return a;
  if (r < 20.0) return blend_curves(b, a, 20.0, 10.0, r);
  if (r < 40.0) return blend_curves(c, b, 40.0, 20.0, r);
  return c;
}

double lookup_tomlinson_alpha_case2(double undrained_strength_ksf, double embedment_ratio) {
  const double r = embedment_ratio;
  const double a = adhesion_curve(kCase2Ratio10, undrained_strength_ksf);
  const double b = adhesion_curve(kCase2Ratio20, undrained_strength_ksf);
  if (r < 10.0) return a;
  if (r < 20.0) return blend_curves(a, b, 10.0, 20.0, r);
  return b;
}

double lookup_tomlinson_alpha_case3(double undrained_strength_ksf, double embedment_ratio) {
  const double r = embedment_ratio;
  const double a = adhesion_curve(kCase3Ratio10, undrained_strength_ksf);
  const double b = adhesion_curve(kCase3Ratio40, undrained_strength_ksf);
  if (r < 10.0) return a;
  if (r < 40.0) return blend_curves(a, b, 10.0, 40.0, r);
  return b;
}

double lookup_tomlinson_alpha(int case_number, double undrained_strength_ksf,
                              double embedment_ratio) {
  switch (case_number) {
    case adhesion_case::SAND_ABOVE:
      return lookup_tomlinson_alpha_case1(undrained_strength_ksf, embedment_ratio);
    case adhesion_case::SOFT_CLAY_ABOVE:
      return lookup_tomlinson_alpha_case2(undrained_strength_ksf, embedment_ratio);
    case adhesion_case::STIFF_CLAY:
      return lookup_tomlinson_alpha_case3(undrained_strength_ksf, embedment_ratio);
    default:
      throw InternalError("no Tomlinson adhesion chart for case " + std::to_string(case_number));
  }
}

double stress_in_ksf(double stress_ksf_or_kpa, const UnitFactors& units) {
  return units.si ? stress_ksf_or_kpa / KPA_PER_KSF_FHWA : stress_ksf_or_kpa;
}

double nordlund_displaced_area(const NordlundPile& pile, int tip_plug_state,
                               double segment_bottom_depth_ft_or_m, const UnitFactors& units) {
  const bool si = units.si;
  const double od = pile.outside_diameter_in_or_mm;
  const double id = pile.inside_diameter_in_or_mm;
  const double od2 = od * od;
  // Areas from diameters: in2 / 144 = ft2; mm2 / 1 000 000 = m2, the annulus written as
  // mm2 / 1000 / 1000.
  const double square_divisor = units.diameter_squared_per_area;
  const double annulus =
      si ? PI_OVER_4_TIP * (od2 - id * id) / units.diameter_per_length / units.diameter_per_length
         : PI_OVER_4_TIP * (od2 - id * id) / square_divisor;
  const bool tip_area_given = pile.tip_area_ft2_or_m2 > TIP_AREA_GIVEN_ABOVE;

  // The steel annulus, or the given tip area.
  double area = tip_area_given ? pile.tip_area_ft2_or_m2 : annulus;
  // A plugged tip displaces the full section, an unplugged one the annulus (in both unit
  // systems, so that one pile displaces the same soil in either).
  if (tip_plug_state == plug_state::PLUGGED) {
    area = (si ? PI_OVER_4_SECTION : PI_OVER_4_TIP) * od2 / square_divisor;
  } else if (tip_plug_state == plug_state::UNPLUGGED) {
    area = annulus;
  }
  // A closed enhanced end section displaces the full section; on a tapered pile the full
  // section at the segment's bottom.
  if (pile.end_section_length_ft_or_m > END_SECTION_GIVEN_LONGER_THAN &&
      pile.end_section_inside_diameter_in_or_mm < END_SECTION_CLOSED_BELOW) {
    if (pile.taper_angle_deg > 0.0) {
      const double d = od / units.diameter_per_length;
      const double taper = std::tan(pile.taper_angle_deg * TAPER_RADIANS_PER_DEGREE);
      const double dz =
          d - 2.0 * taper * (pile.stickup_length_ft_or_m + segment_bottom_depth_ft_or_m);
      area = PI_OVER_4_TIP * dz * dz;
    } else {
      area = PI_OVER_4_SECTION * od2 / square_divisor;
    }
  }
  // An H-pile with a given tip area displaces that area.
  if (pile.pile_type == pile_type::H_PILE && tip_area_given) area = pile.tip_area_ft2_or_m2;
  return area;
}

double nordlund_displaced_volume(double displaced_area_ft2_or_m2, const UnitFactors& units) {
  return units.si ? displaced_area_ft2_or_m2 / SQUARE_METRES_PER_SQUARE_FOOT
                  : displaced_area_ft2_or_m2;
}

double nordlund_k_delta(double friction_angle_deg, double taper_angle_deg,
                        double displaced_volume_ft3_per_ft) {
  const double phi = friction_angle_deg;
  const double w = taper_angle_deg;
  const double v = displaced_volume_ft3_per_ft;
  if (phi < 25.0) return lookup_nordlund_k_delta_25(w, v);
  if (phi < 30.0) {
    return blend_curves(lookup_nordlund_k_delta_25(w, v), lookup_nordlund_k_delta_30(w, v), 25.0,
                        30.0, phi);
  }
  if (phi < 35.0) {
    return blend_curves(lookup_nordlund_k_delta_30(w, v), lookup_nordlund_k_delta_35(w, v), 30.0,
                        35.0, phi);
  }
  if (phi < 40.0) {
    return blend_curves(lookup_nordlund_k_delta_35(w, v), lookup_nordlund_k_delta_40(w, v), 35.0,
                        40.0, phi);
  }
  return lookup_nordlund_k_delta_40(w, v);
}

NordlundFactors nordlund_factors(double friction_angle_deg, double taper_angle_deg,
                                 double displaced_volume_ft3_per_ft, int pile_type) {
  NordlundFactors f{};
  f.delta_ratio = lookup_nordlund_delta_ratio(displaced_volume_ft3_per_ft, pile_type);
  f.delta_deg = f.delta_ratio * friction_angle_deg;
  f.correction_factor = lookup_nordlund_correction_factor(f.delta_ratio, friction_angle_deg);
  f.k_delta = nordlund_k_delta(friction_angle_deg, taper_angle_deg, displaced_volume_ft3_per_ft);
  f.taper_angle_deg = taper_angle_deg;
  return f;
}

double nordlund_unit_friction(double effective_stress_ksf_or_kpa, const NordlundFactors& f) {
  const double taper = f.taper_angle_deg / DEGREES_PER_RADIAN;
  return effective_stress_ksf_or_kpa * f.correction_factor * f.k_delta *
         std::sin(f.delta_deg / DEGREES_PER_RADIAN + taper) / std::cos(taper);
}

std::optional<ProfileLayer> find_profile_layer(std::span<const double> point_depths_ft_or_m,
                                               double depth_ft_or_m) {
  for (std::size_t p = 0; p + 1 < point_depths_ft_or_m.size(); ++p) {
    const double top = point_depths_ft_or_m[p];
    const double bottom = point_depths_ft_or_m[p + 1];
    if (top < depth_ft_or_m && depth_ft_or_m <= bottom + LAYER_DEPTH_TOLERANCE) {
      return ProfileLayer{static_cast<int>(p) + 1, top, bottom};
    }
  }
  return std::nullopt;
}

void advance_clay_layer(TomlinsonWork& work, const std::optional<ProfileLayer>& layer,
                        double segment_bottom_depth_ft_or_m, const UnitFactors& units) {
  // Without a layer the references of the clay segment before stay, in both unit systems.
  if (!layer) return;
  const double reach = units.of(LAYER_BOTTOM_REACH);
  if (std::abs(layer->bottom_ft_or_m - segment_bottom_depth_ft_or_m) < reach) {
    work.layer_top_ft_or_m = layer->bottom_ft_or_m;
    // A layer joins the clay thickness once, however many segment bottoms lie near its bottom,
    // so that the embedment does not depend on the length increment.
    if (work.counted_layer != layer->first_point) {
      work.clay_thickness_ft_or_m += layer->bottom_ft_or_m - layer->top_ft_or_m;
      work.counted_layer = layer->first_point;
    }
  } else {
    work.layer_top_ft_or_m = layer->top_ft_or_m;
  }
  work.layer_bottom_ft_or_m = layer->bottom_ft_or_m;
}

double tomlinson_embedment_ratio(TomlinsonWork& work, double embedded_length_ft_or_m,
                                 double outside_diameter_ft_or_m, double taper_angle_deg,
                                 double stickup_length_ft_or_m) {
  const double t = work.layer_top_ft_or_m;
  const double b = work.layer_bottom_ft_or_m;
  const double length = embedded_length_ft_or_m;
  const double taper = std::tan(taper_angle_deg * TAPER_RADIANS_PER_DEGREE);
  // Mean of the tapered diameters at T and B.
  double mean_diameter = outside_diameter_ft_or_m - taper * (t + b + 2.0 * stickup_length_ft_or_m);
  if (!(mean_diameter > 0.0)) {
    // The taper, carried past the tip to a deep layer bottom, leaves no diameter there: the
    // pile ends at its tip, so the diameters are taken no deeper than the embedded length.
    mean_diameter = outside_diameter_ft_or_m - taper * (std::min(t, length) + std::min(b, length) +
                                                        2.0 * stickup_length_ft_or_m);
    if (!(mean_diameter > 0.0)) {
      throw InternalError("the taper leaves no pile diameter within the embedded length");
    }
  }
  const double ratio = (work.clay_thickness_ft_or_m + std::min(length, b) - t) / mean_diameter;
  work.layer_bottom_ft_or_m = std::min(length, b);
  return ratio;
}

int adhesion_case_from_strength(double undrained_strength_ksf) {
  return undrained_strength_ksf < SOFT_CLAY_BELOW_KSF ? adhesion_case::SOFT_CLAY_ABOVE
                                                      : adhesion_case::STIFF_CLAY;
}

int choose_adhesion_case(TomlinsonWork& work, const std::optional<SoilAbove>& above,
                         double given_case, double own_undrained_strength_ksf) {
  int& carried = work.adhesion_case;
  if (carried == adhesion_case::NONE && above) {
    carried = above->soil_type < SAND_TYPE_BELOW
                  ? adhesion_case::SAND_ABOVE
                  : adhesion_case_from_strength(above->undrained_strength_ksf);
  }
  if (given_case > ADHESION_CASE_GIVEN_ABOVE) {
    // Truncated to an integer (0 below 1, so none); from 4 on no chart, and never converted
    // beyond the range of an integer.
    carried = given_case < ADHESION_CASE_BEYOND_LAST ? static_cast<int>(given_case)
                                                     : adhesion_case::BEYOND_CHARTS;
  }
  if (carried >= adhesion_case::SAND_ABOVE && carried <= adhesion_case::STIFF_CLAY) return carried;
  // No chart for this segment (the first segment of a column with no case given, a column of
  // one or two segments, a given case outside 1 to 3): its own strength decides, by the rule
  // that the clay above would give.
  return adhesion_case_from_strength(own_undrained_strength_ksf);
}

namespace {

// The pile as the displaced area of a sand segment sees it.
NordlundPile nordlund_pile(const PileProperties& pile) {
  NordlundPile p;
  p.outside_diameter_in_or_mm = pile.outside_diameter;
  p.inside_diameter_in_or_mm = pile.inside_diameter;
  p.tip_area_ft2_or_m2 = pile.tip_area;
  p.end_section_length_ft_or_m = pile.end_section_length;
  p.end_section_inside_diameter_in_or_mm = pile.end_section_inside_diameter;
  p.taper_angle_deg = pile.taper_angle;
  p.stickup_length_ft_or_m = pile.stickup_length;
  p.pile_type = pile.pile_type;
  return p;
}

// A soil type above 1 (clay, silt) takes Tomlinson's rule, every other Nordlund's.
bool takes_clay_rule(double soil_type_code) { return soil_type_code > soil_type::SAND; }

}  // namespace

MethodWarnings compute_fhwa_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                          MethodResult& own) {
  const PileSegments& column = in.column;
  const PileProperties& pile = in.pile;
  const UnitFactors& units = in.units;
  const NordlundPile section = nordlund_pile(pile);
  const double diameter = pile.outside_diameter / units.diameter_per_length;  // ft / m

  std::array<double, MAX_PROFILE_POINTS> depths{};
  const int points = std::clamp(in.soil.point_count, 0, MAX_PROFILE_POINTS);
  for (int p = 1; p <= points; ++p)
    depths[static_cast<std::size_t>(p - 1)] = in.soil.point_depth(p);
  const std::span<const double> profile(depths.data(), static_cast<std::size_t>(points));

  TomlinsonWork clay;
  const int n = column.segment_count;
  for (int i = 1; i <= n; ++i) {
    double top = 0.0;
    double bottom = 0.0;
    if (takes_clay_rule(column.seg_soil_type(i))) {
      const double z = column.seg_bottom_depth(i);
      advance_clay_layer(clay, find_profile_layer(profile, z), z, units);
      const double ratio = tomlinson_embedment_ratio(clay, pile.pile_length, diameter,
                                                     pile.taper_angle, pile.stickup_length);
      std::optional<SoilAbove> above;
      if (n > 2 && i > 1) {
        above = SoilAbove{column.seg_soil_type(i - 1),
                          stress_in_ksf(column.seg_undrained_strength(i - 1), units)};
      }
      const double cu = column.seg_undrained_strength(i);
      const double cu_ksf = stress_in_ksf(cu, units);
      const int chosen = choose_adhesion_case(clay, above, column.seg_adhesion_case(i), cu_ksf);
      const double alpha = lookup_tomlinson_alpha(chosen, cu_ksf, ratio);
      top = bottom = alpha * cu;
      // The soil inside the plug adheres with its remoulded strength.
      const double plug = alpha * column.seg_remolded_strength(i);
      own.plug_segment_friction.top(i) = plug;
      own.plug_segment_friction.bottom(i) = plug;
    } else {
      // The plug state of the tip at the segment's top, as the tip of code 1 at the start of the
      // pass left it; a segment below the last row has none.
      const int tip_plug_state = i <= in.row_count ? own.plug_flag(i) : 0;
      const double area =
          nordlund_displaced_area(section, tip_plug_state, column.seg_bottom_depth(i), units);
      const NordlundFactors factors =
          nordlund_factors(column.seg_friction_angle(i), pile.taper_angle,
                           nordlund_displaced_volume(area, units), pile.pile_type);
      top = nordlund_unit_friction(column.seg_effective_stress.top(i), factors);
      bottom = nordlund_unit_friction(column.seg_effective_stress.bottom(i), factors);
      own.plug_segment_friction.top(i) = top;
      own.plug_segment_friction.bottom(i) = bottom;
      // A clay stratum below this sand starts its adhesion case afresh.
      clay.adhesion_case = adhesion_case::NONE;
    }
    work.segment_friction.top(i) = top;
    work.segment_friction.bottom(i) = bottom;
  }
  return {};
}

}  // namespace varno
