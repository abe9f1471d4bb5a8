#include "loadtransfer/tz_curves.h"

#include <span>

#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"
#include "loadtransfer/curve_units.h"

namespace varno {

namespace {

using Points = std::array<double, TZ_CURVE_POINTS>;

// API RP 2A t-z curves (section 6.7, after Coyle and Reese): z as a multiple of the movement
// at peak resistance zp (0.01 D when none is given), t as a multiple of the peak f. The
// residual from 2 zp on is r f in clay (softening; 0.9 f when no r is given) and f otherwise.
constexpr Points PEAK_MOVEMENT_MULTIPLES = {0.0, sp(0.16f), sp(0.31f), sp(0.57f), sp(0.8f),
                                            1.0, 2.0,       3.0,       5.0,       20.0};
// Points 1 to 6; the residual points 7 to 10 follow r.
constexpr std::array<double, 6> RISING_LOAD_FRACTIONS = {0.0, sp(0.3f), 0.5, 0.75, sp(0.9f), 1.0};
constexpr int PEAK_POINT = 6;

// USACE (EM 1110-2-2906) forms: fixed movements in inches, divided by 39.37 in per m in SI
// after the load transfers are formed from the inch values.
constexpr Points USACE_MOVEMENTS_IN = {0.0,       sp(0.01f), sp(0.02f), sp(0.04f), sp(0.06f),
                                       sp(0.08f), sp(0.12f), sp(0.16f), 0.5,       10.0};
// Clay: t as a fraction of f at those movements.
constexpr Points USACE_SOFTENING_FRACTIONS = {0.0, sp(0.18f), sp(0.38f), sp(0.79f), sp(0.97f),
                                              1.0, sp(0.97f), sp(0.93f), sp(0.93f), sp(0.93f)};
// Sand: t = z / (z / tmax + 1 / Es), formed in psf and inches.
constexpr double PSF_PER_PSI = 144.0;
constexpr double PSF_PER_KPA = sp(20.89f);
constexpr double USACE_ZERO_RESISTANCE = sp(1e-9f);  // psf

// Es by friction angle: constant steps joined by ramps of 1333.3 psf/in per degree.
constexpr double ES_RAMP = sp(1333.3f);
constexpr double ES_LOOSE = 6000.0;
constexpr double ES_MEDIUM = 10000.0;
constexpr double ES_DENSE = 14000.0;
constexpr double ES_VERY_DENSE = 18000.0;

double default_peak_movement(double zp, const TzCurveForm& form) {
  return zp > 0.0 ? zp : DEFAULT_PEAK_MOVEMENT_PER_DIAMETER * form.outside_diameter;
}

void set_api_movements(TzCurve& curve, double zp) {
  for (int i = 0; i < TZ_CURVE_POINTS; ++i)
    curve.curve_movement[i] = PEAK_MOVEMENT_MULTIPLES[i] * zp;
}

void set_usace_movements(TzCurve& curve, const TzCurveForm& form) {
  for (int i = 0; i < TZ_CURVE_POINTS; ++i) {
    curve.curve_movement[i] = movement_from_inches(form.english, USACE_MOVEMENTS_IN[i]);
  }
}

void set_api_loads(TzCurve& curve, double residual_fraction) {
  const double f = curve.curve_max_unit_friction;
  for (int i = 0; i < PEAK_POINT; ++i) curve.curve_load_transfer[i] = RISING_LOAD_FRACTIONS[i] * f;
  for (int i = PEAK_POINT; i < TZ_CURVE_POINTS; ++i) {
    curve.curve_load_transfer[i] = residual_fraction * f;
  }
}

}  // namespace

void build_softening_tz_curve(TzCurve& curve, double peak_movement, double residual_ratio,
                              const TzCurveForm& form) {
  if (form.usace) {
    for (int i = 0; i < TZ_CURVE_POINTS; ++i) {
      curve.curve_load_transfer[i] = USACE_SOFTENING_FRACTIONS[i] * curve.curve_max_unit_friction;
    }
    set_usace_movements(curve, form);
  } else {
    set_api_movements(curve, default_peak_movement(peak_movement, form));
    set_api_loads(curve, residual_ratio > 0.0 ? residual_ratio : DEFAULT_RESIDUAL_RATIO);
  }
  curve.curve_load_transfer[0] = 0.0;
  curve.curve_movement[0] = 0.0;
}

double usace_initial_slope(double phi) {
  if (phi <= 28.0) return ES_LOOSE;
  if (phi <= 31.0) return ES_LOOSE + ES_RAMP * (phi - 28.0);
  if (phi <= 32.0) return ES_MEDIUM;
  if (phi <= 34.0) return ES_MEDIUM + ES_RAMP * (phi - 32.0);
  if (phi <= 35.0) return ES_DENSE;
  if (phi <= 38.0) return ES_DENSE + ES_RAMP * (phi - 35.0);
  return ES_VERY_DENSE;
}

void build_nonsoftening_tz_curve(TzCurve& curve, double peak_movement, const TzCurveForm& form) {
  if (form.usace) {
    const double c = form.english ? PSF_PER_PSI : PSF_PER_KPA;
    const double tmax = c * curve.curve_max_unit_friction;
    const double es = usace_initial_slope(curve.curve_friction_angle);
    for (int i = 0; i < TZ_CURVE_POINTS; ++i) {
      const double z = USACE_MOVEMENTS_IN[i];
      curve.curve_load_transfer[i] =
          tmax > USACE_ZERO_RESISTANCE && i > 0 ? z / (z / tmax + 1.0 / es) / c : 0.0;
    }
    set_usace_movements(curve, form);
  } else {
    set_api_movements(curve, default_peak_movement(peak_movement, form));
    set_api_loads(curve, 1.0);
  }
  curve.curve_load_transfer[0] = 0.0;
  curve.curve_movement[0] = 0.0;
}

void build_tz_curve(TzCurve& curve, double peak_movement, double residual_ratio,
                    const TzCurveForm& form) {
  if (curve.curve_soil_type == static_cast<int>(soil_type::CLAY)) {
    build_softening_tz_curve(curve, peak_movement, residual_ratio, form);
  } else {
    build_nonsoftening_tz_curve(curve, peak_movement, form);
  }
}

void apply_tz_multipliers(TzCurve& curve, const TzMultipliers& m) {
  for (int i = 0; i < TZ_CURVE_POINTS; ++i) {
    curve.curve_load_transfer[i] *= m.load;
    curve.curve_movement[i] *= m.movement;
  }
}

double tz_curve_value(const TzCurve& curve, double w) {
  return interpolate_chart({std::span<const double>(curve.curve_movement),
                            std::span<const double>(curve.curve_load_transfer)},
                           w);
}

}  // namespace varno
