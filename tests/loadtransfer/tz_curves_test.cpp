#include "loadtransfer/tz_curves.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace varno {
namespace {

using Points = std::array<double, TZ_CURVE_POINTS>;

constexpr double kRelative = 1e-7;  // the single-precision factors of the curves

void expect_points(const Points& actual, const Points& expected, const std::string& what) {
  for (std::size_t i = 0; i < TZ_CURVE_POINTS; ++i) {
    EXPECT_NEAR(actual[i], expected[i], kRelative * (1.0 + std::abs(expected[i])))
        << what << ", point " << i + 1;
  }
}

TzCurve curve_of(double f, int type = 2, double phi = 0.0) {
  TzCurve c;
  c.curve_max_unit_friction = f;
  c.curve_soil_type = type;
  c.curve_friction_angle = phi;
  return c;
}

const TzCurveForm kApiEnglish{false, true, 24.0};  // D = 24 in

// The API forms: z in multiples of zp (0.16, 0.31, 0.57, 0.8, 1, 2, 3, 5, 20), t in multiples
// of f (0.3, 0.5, 0.75, 0.9, 1, then r in clay and 1 otherwise).
TEST(TzCurve, ApiFormsFollowThePeakMovementAndTheResidualRatio) {
  struct Case {
    const char* what;
    int type;
    double zp;
    double r;
    Points z;
    Points t;
  };
  const Case cases[] = {
      // f = 10 psi, zp = 0.2 in, r = 0.7: 0.7 f = 7 psi from 2 zp on.
      {"clay, zp 0.2, r 0.7",
       2,
       0.2,
       0.7,
       {0, 0.032, 0.062, 0.114, 0.16, 0.2, 0.4, 0.6, 1.0, 4.0},
       {0, 3, 5, 7.5, 9, 10, 7, 7, 7, 7}},
      // No zp given: 0.01 x 24 in = 0.24 in; no r given: 0.9 f = 9 psi.
      {"clay, defaults",
       2,
       0.0,
       0.0,
       {0, 0.0384, 0.0744, 0.1368, 0.192, 0.24, 0.48, 0.72, 1.2, 4.8},
       {0, 3, 5, 7.5, 9, 10, 9, 9, 9, 9}},
      // Sand keeps f beyond the peak whatever r says.
      {"sand, zp 0.1",
       1,
       0.1,
       0.7,
       {0, 0.016, 0.031, 0.057, 0.08, 0.1, 0.2, 0.3, 0.5, 2.0},
       {0, 3, 5, 7.5, 9, 10, 10, 10, 10, 10}},
      // A mixed or silt layer (type 3) is non-softening too; a negative zp is none given.
      {"silt, zp -1",
       3,
       -1.0,
       0.5,
       {0, 0.0384, 0.0744, 0.1368, 0.192, 0.24, 0.48, 0.72, 1.2, 4.8},
       {0, 3, 5, 7.5, 9, 10, 10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    TzCurve curve = curve_of(10.0, c.type);
    build_tz_curve(curve, c.zp, c.r, kApiEnglish);
    expect_points(curve.curve_movement, c.z, c.what);
    expect_points(curve.curve_load_transfer, c.t, c.what);
  }
}

TEST(TzCurve, UsaceFormsHaveFixedMovements) {
  const Points inches = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
  Points metres{};
  for (std::size_t i = 0; i < TZ_CURVE_POINTS; ++i) metres[i] = inches[i] / 39.37;

  // Clay: t = f (0, 0.18, 0.38, 0.79, 0.97, 1, 0.97, 0.93, 0.93, 0.93); the peak movement
  // and the residual ratio are ignored.
  TzCurve clay = curve_of(5.0, 2);
  build_tz_curve(clay, 0.3, 0.5, {true, true, 24.0});
  expect_points(clay.curve_movement, inches, "USACE clay");
  expect_points(clay.curve_load_transfer, {0, 0.9, 1.9, 3.95, 4.85, 5, 4.85, 4.65, 4.65, 4.65},
                "USACE clay");

  // Sand without resistance: all ten t are 0, the movements still fixed (metres in SI).
  TzCurve sand = curve_of(0.0, 1, 35.0);
  build_tz_curve(sand, 0.3, 0.0, {true, false, 0.61});
  expect_points(sand.curve_movement, metres, "USACE sand, f = 0, SI");
  expect_points(sand.curve_load_transfer, {}, "USACE sand, f = 0, SI");
}

// The USACE hyperbola t = z / (z / tmax + 1 / Es) in psf and inches: f = 2 psi gives
// tmax = 288 psf; at phi = 30, Es = 6000 + 1333.3 x 2 = 8666.6 psf/in, 1 / Es = 1.153855e-4.
//   z = 0.08: 0.08 / (2.777778e-4 + 1.153855e-4) = 203.4778 psf = 1.413040 psi;
//   z = 10:   10 / (0.03472222 + 1.153855e-4)    = 287.0461 psf = 1.993376 psi.
// In SI the same soil (f = 2 x 6.8948 kPa = 13.7896 kPa, tmax = 20.89 f psf) gives the same
// curve within the conversion constants (20.89 psf per kPa, 39.37 in per m).
TEST(TzCurve, UsaceSandIsAHyperbolaInEitherUnitSystem) {
  TzCurve english = curve_of(2.0, 1, 30.0);
  build_tz_curve(english, 0.0, 0.0, {true, true, 24.0});
  EXPECT_NEAR(english.curve_load_transfer[5], 1.413040, 1e-6);
  EXPECT_NEAR(english.curve_load_transfer[9], 1.993376, 1e-6);

  TzCurve si = curve_of(2.0 * 6.8948, 1, 30.0);
  build_tz_curve(si, 0.0, 0.0, {true, false, 0.6096});
  for (std::size_t i = 1; i < TZ_CURVE_POINTS; ++i) {
    EXPECT_NEAR(si.curve_load_transfer[i] / 6.8948, english.curve_load_transfer[i],
                1e-3 * english.curve_load_transfer[i])
        << i;
    EXPECT_NEAR(si.curve_movement[i] * 39.37, english.curve_movement[i], 1e-6) << i;
  }
}

// Es: 6000 up to 28 degrees, ramps of 1333.3 per degree to 31, 34 and 38, steps at 31, 34
// and 35, 18000 above 38.
TEST(TzCurve, UsaceInitialSlopeByFrictionAngle) {
  const struct {
    double phi;
    double es;
  } cases[] = {
      {20.0, 6000.0},  {28.0, 6000.0},  {31.0, 9999.9},  // 6000 + 3 x 1333.3, just below 10000
      {31.5, 10000.0}, {34.0, 12666.6},                  // 10000 + 2 x 1333.3
      {34.5, 14000.0}, {38.0, 17999.9},                  // 14000 + 3 x 1333.3
      {40.0, 18000.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(usace_initial_slope(c.phi), c.es, 1e-3) << c.phi;
}

TEST(TzCurve, ValueAtAMovementAndTheMultipliers) {
  TzCurve curve = curve_of(10.0, 1);
  build_tz_curve(curve, 0.1, 0.0, kApiEnglish);
  // Points 5 and 6: (0.08 in, 9 psi) and (0.1 in, 10 psi).
  EXPECT_DOUBLE_EQ(tz_curve_value(curve, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(tz_curve_value(curve, -1.0), 0.0);
  EXPECT_DOUBLE_EQ(tz_curve_value(curve, curve.curve_movement[5]), 10.0);
  EXPECT_NEAR(tz_curve_value(curve, 0.09), 9.5, 1e-6);
  EXPECT_DOUBLE_EQ(tz_curve_value(curve, 50.0), 10.0);  // beyond 20 zp

  // Load x 2, movement x 0.5: the peak of 20 psi at 0.05 in.
  apply_tz_multipliers(curve, {2.0, 0.5});
  EXPECT_NEAR(curve.curve_movement[5], 0.05, 1e-8);
  EXPECT_DOUBLE_EQ(curve.curve_load_transfer[5], 20.0);
  EXPECT_DOUBLE_EQ(tz_curve_value(curve, 0.05), 20.0);
}

}  // namespace
}  // namespace varno
