#include "loadtransfer/tip_curve.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"
#include "loadtransfer/curve_units.h"
#include "loadtransfer/tz_soil_lookups.h"

namespace varno {

namespace {

using Points = std::array<double, TIP_CURVE_POINTS>;

// API RP 2A Q-z curve (section 6.7.3): tip movement in diameters against the fraction of the
// tip capacity mobilised, with two points added below 0.002 D.
constexpr Points API_MOVEMENT_DIAMETERS = {0.0,        sp(0.0005f), sp(0.001f), sp(0.002f),
                                           sp(0.013f), sp(0.042f),  sp(0.073f), sp(0.1f),
                                           sp(0.15f),  sp(0.2f)};
constexpr Points API_LOAD_FRACTIONS = {0.0,  0.0625,   0.125, 0.25, 0.5,
                                       0.75, sp(0.9f), 1.0,   1.0,  1.0};

// USACE (EM 1110-2-2906) tip curves: fixed movements in inches, 39.37 in per m in SI.
constexpr Points USACE_TIP_MOVEMENTS_IN = {0.0,      sp(0.0001f), sp(0.005f), sp(0.01f), sp(0.05f),
                                           sp(0.1f), sp(0.2f),    0.5,        1.0,       2.0};
// Sand and silt: Q = Qp (W / wr)^e, wr = 0.05 D unless given, e by the friction angle.
constexpr double DEFAULT_REFERENCE_DIAMETERS = sp(0.05f);
constexpr double EXPONENT_LOOSE_BELOW = 31.0;  // e = 0.5 at or below
constexpr double EXPONENT_DENSE_ABOVE = 38.0;  // e = 0.25 above
constexpr double EXPONENT_MEDIUM = sp(0.333f);
constexpr double EXPONENT_DENSE = 0.25;
// Clay: Q = 0.5 Qp sqrt(W) / sqrt(2 x 0.005 D): the full tip at W = 0.04 D.
constexpr double CLAY_HALF_DIAMETERS = sp(0.005f);

bool cohesionless(int tip_soil_type) {
  return tip_soil_type == static_cast<int>(soil_type::SAND) ||
         tip_soil_type == static_cast<int>(soil_type::SILT);
}

double usace_tip_load(const TipCurveInputs& in, double w) {
  const double qp = in.tip_capacity;
  const double d = in.outside_diameter;
  if (cohesionless(in.tip_soil_type)) {
    const double wr = in.reference_tip_movement > 0.0 ? in.reference_tip_movement
                                                      : DEFAULT_REFERENCE_DIAMETERS * d;
    const double phi = in.tip_friction_angle;
    double q = 0.0;
    if (phi <= EXPONENT_LOOSE_BELOW) {
      q = qp * std::sqrt(w / wr);
    } else if (phi <= EXPONENT_DENSE_ABOVE) {
      q = qp * std::pow(w / wr, EXPONENT_MEDIUM);
    } else {
      q = qp * std::pow(w / wr, EXPONENT_DENSE);
    }
    // Beyond the reference movement the tip carries its capacity and no more.
    return std::min(qp, q);
  }
  return std::min(qp, 0.5 * qp * std::sqrt(w) / std::sqrt(2.0 * CLAY_HALF_DIAMETERS * d));
}

}  // namespace

TipCurve build_tip_curve(const TipCurveInputs& in) {
  TipCurve curve;
  for (std::size_t i = 0; i < TIP_CURVE_POINTS; ++i) {
    if (in.usace) {
      const double w = movement_from_inches(in.english, USACE_TIP_MOVEMENTS_IN[i]);
      curve.tip_curve_movement[i] = w;
      curve.tip_curve_load[i] = i == 0 ? 0.0 : usace_tip_load(in, w);
    } else {
      curve.tip_curve_movement[i] = API_MOVEMENT_DIAMETERS[i] * in.outside_diameter;
      curve.tip_curve_load[i] = API_LOAD_FRACTIONS[i] * in.tip_capacity;
    }
    if (in.multipliers) {
      curve.tip_curve_load[i] *= in.load_multiplier;
      curve.tip_curve_movement[i] *= in.movement_multiplier;
    }
  }
  curve.tip_curve_point_count = TIP_CURVE_POINTS;
  return curve;
}

double lookup_tip_load(const TipCurve& curve, double w) {
  return interpolate_chart({std::span<const double>(curve.tip_curve_movement),
                            std::span<const double>(curve.tip_curve_load)},
                           w);
}

int find_tip_soil_type(const SoilProfile& soil, double vertical_embedded_depth) {
  const int n = soil.point_count;
  if (n < 1) return 0;
  int p = n;
  for (int i = 1; i <= n; ++i) {
    if (soil.point_depth(i) >= vertical_embedded_depth) {
      p = i;
      break;
    }
  }
  return soil_type_code(soil.soil(p, soil_col::SOIL_TYPE));
}

}  // namespace varno
