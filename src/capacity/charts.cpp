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
constexpr std::array<double, 13> kUsaceNq{sp(1.0f), sp(1.6f), sp(2.7f), sp(4.4f), sp(7.4f),
                                          sp(23.0f), sp(30.0f), sp(56.0f), sp(68.0f), sp(79.0f),
                                          sp(88.0f), sp(200.0f), sp(415.1f)};

// Nordlund (1963) as charted in FHWA-NHI: N'q against phi.
constexpr std::array<double, 13> kNordlundNqPhi{15,   17.5, 20,   22.5, 25,   27.5, 30,
                                                32.5, 35,   37.5, 40,   42.5, 45};
constexpr std::array<double, 13> kNordlundNq{sp(4.8f),  sp(6.2f),  sp(8.2f),   sp(12.0f),
                                             sp(15.0f), sp(21.0f), sp(30.0f),  sp(43.0f),
                                             sp(64.0f), sp(98.0f), sp(160.0f), sp(265.0f),
                                             sp(475.0f)};

// Nordlund limiting unit tip resistance chart (Meyerhof, 1976), chart value against phi.
constexpr std::array<double, 12> kLimitTipPhi{30,    31.25, 32.5, 33.75, 35,   36.25,
                                              37.5,  38.75, 40,   41.25, 42.5, 43.75};
constexpr std::array<double, 12> kLimitTip{sp(6.66f),  sp(11.25f), sp(20.0f),  sp(32.5f),
                                           sp(53.8f),  sp(81.3f),  sp(117.5f), sp(159.5f),
                                           sp(208.8f), sp(262.5f), sp(318.8f), sp(368.8f)};

// Nordlund alpha_t against phi, one curve per embedment ratio D/b = 20, 30 and 45.
constexpr std::array<double, 13> kAlphaTPhi{20, 20.5, 22.5, 25, 27.5, 30, 32.5,
                                            35, 36.5, 37.5, 40, 42.5, 45};
constexpr std::array<double, 13> kAlphaT20{sp(0.365f), sp(0.375f), sp(0.416f), sp(0.47f),
                                           sp(0.525f), sp(0.58f),  sp(0.637f), sp(0.68f),
                                           sp(0.7f),   sp(0.715f), sp(0.75f),  sp(0.78f),
                                           sp(0.8f)};
constexpr std::array<double, 13> kAlphaT30{sp(0.256f), sp(0.267f), sp(0.319f), sp(0.389f),
                                           sp(0.4f),   sp(0.52f),  sp(0.605f), sp(0.67f),
                                           sp(0.7f),   sp(0.715f), sp(0.75f),  sp(0.78f),
                                           sp(0.8f)};
constexpr std::array<double, 13> kAlphaT45{sp(0.177f), sp(0.19f),  sp(0.242f), sp(0.318f),
                                           sp(0.4f),   sp(0.49f),  sp(0.578f), sp(0.66f),
                                           sp(0.7f),   sp(0.715f), sp(0.75f),  sp(0.78f),
                                           sp(0.8f)};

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
  // D/b = 30 curve blended with the 45 curve; from 45 on the last curve alone.
  double a = 0.0;
  double b = 0.0;
  double ra = 0.0;
  double rb = 0.0;
  if (r < 30.0) {
    if (!(r > 20.0)) return a20;
    a = a20;
    b = a30;
    ra = 20.0;
    rb = 30.0;
  } else if (r < 45.0) {
    a = a30;
    b = a45;
    ra = 30.0;
    rb = 45.0;
  } else {
    return a45;
  }
  return b + (rb - r) * (a - b) / (rb - ra);
}

}  // namespace varno
