#include "capacity/charts.h"

#include <array>

#include "common/chart.h"
#include "common/constants.h"

namespace varno {

namespace {

// API RP-2A (2010), Table 6.4.3-1: delta against the limiting unit friction and Nq.
constexpr std::array<double, 5> kApiDelta{15, 20, 25, 30, 35};
constexpr std::array<double, 5> kApiFrictionLimitKsf{sp(1.0f), sp(1.4f), sp(1.7f), sp(2.0f),
                                                     sp(2.4f)};
constexpr std::array<double, 5> kApiNq{8, 12, 20, 40, 50};

// USACE EM 1110-2-2906, Nq against phi.
constexpr std::array<double, 13> kUsacePhi{0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50};
constexpr std::array<double, 13> kUsaceNq{sp(1.0f),  sp(1.6f),   sp(2.7f),  sp(4.4f),  sp(7.4f),
                                          sp(23.0f), sp(30.0f),  sp(56.0f), sp(68.0f), sp(79.0f),
                                          sp(88.0f), sp(200.0f), sp(415.1f)};

// Nordlund (1963) as charted in FHWA-NHI: N'q against phi.
constexpr std::array<double, 13> kNordlundNqPhi{15,   17.5, 20,   22.5, 25,   27.5, 30,
                                                32.5, 35,   37.5, 40,   42.5, 45};
constexpr std::array<double, 13> kNordlundNq{
    sp(4.8f),  sp(6.2f),  sp(8.2f),  sp(12.0f),  sp(15.0f),  sp(21.0f), sp(30.0f),
    sp(43.0f), sp(64.0f), sp(98.0f), sp(160.0f), sp(265.0f), sp(475.0f)};

// Nordlund limiting unit tip resistance chart (Meyerhof, 1976), chart value against phi.
constexpr std::array<double, 12> kLimitTipPhi{30,   31.25, 32.5, 33.75, 35,   36.25,
                                              37.5, 38.75, 40,   41.25, 42.5, 43.75};
constexpr std::array<double, 12> kLimitTip{sp(6.66f),  sp(11.25f), sp(20.0f),  sp(32.5f),
                                           sp(53.8f),  sp(81.3f),  sp(117.5f), sp(159.5f),
                                           sp(208.8f), sp(262.5f), sp(318.8f), sp(368.8f)};

// Nordlund alpha_t against phi, one curve per embedment ratio D/b = 20, 30 and 45.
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

// API RP-2A (2010) limiting unit skin friction of sand used when the profile asks for the
// default (maximum unit friction 9999): within each 5-degree band of phi the value rises
// linearly from its base by the band's rise; held below 20 and above 40 degrees. The English
// ladder is the friction-limit chart above at delta = phi - 5; the SI ladder has values of its
// own (83.1 kPa at 30 degrees), kept as published.
struct FrictionLadderBand {
  double phi_low;  // the band is phi_low < phi <= phi_low + 5
  double base;     // value at phi_low
  double rise;     // increase over the band
};
struct FrictionLadder {
  std::array<FrictionLadderBand, 4> bands;
  double held_above;  // phi > 40
};
constexpr double kApiDefaultBandWidth = 5.0;
constexpr FrictionLadder kApiDefaultFrictionKsf{{{{20, sp(1.0f), sp(0.4f)},
                                                  {25, sp(1.4f), sp(0.3f)},
                                                  {30, sp(1.7f), sp(0.3f)},
                                                  {35, sp(2.0f), sp(0.4f)}}},
                                                sp(2.4f)};
constexpr FrictionLadder kApiDefaultFrictionKpa{{{{20, sp(47.8f), sp(19.2f)},
                                                  {25, 67.0, sp(16.1f)},
                                                  {30, sp(83.1f), sp(12.4f)},
                                                  {35, 95.5, sp(19.3f)}}},
                                                sp(114.8f)};

// API RP-2A (2010) limiting unit end bearing of sand against Nq, ksf and kPa.
constexpr std::array<double, 5> kApiLimitNq{8, 12, 20, 40, 50};
constexpr std::array<double, 5> kApiLimitKsf{40, 60, 100, 200, 250};
constexpr std::array<double, 5> kApiLimitKpa{1900, 2900, 4800, 9600, 12000};

}  // namespace

double lookup_api_friction_limit(double delta) {
  return interpolate_chart({kApiDelta, kApiFrictionLimitKsf}, delta);
}

double lookup_api_nq(double delta) { return interpolate_chart({kApiDelta, kApiNq}, delta); }

double lookup_usace_nq(double phi) { return interpolate_chart({kUsacePhi, kUsaceNq}, phi); }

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

double lookup_api_default_max_unit_friction(double phi, bool si) {
  const auto& ladder = si ? kApiDefaultFrictionKpa : kApiDefaultFrictionKsf;
  if (phi <= ladder.bands.front().phi_low) return ladder.bands.front().base;
  for (const auto& band : ladder.bands) {
    if (phi <= band.phi_low + kApiDefaultBandWidth) {
      return band.base + (phi - band.phi_low) * band.rise / kApiDefaultBandWidth;
    }
  }
  return ladder.held_above;
}

double lookup_api_end_bearing_limit(double nq, bool si) {
  return interpolate_chart({kApiLimitNq, si ? kApiLimitKpa : kApiLimitKsf}, nq);
}

}  // namespace varno
