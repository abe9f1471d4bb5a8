// API RP-2A (2010) side friction of a steel pipe: the clay and sand rules per segment, the
// default maximum unit friction, and the side resistance along the pile in English and SI.
#include "capacity/api_side_friction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/codes.h"
#include "common/constants.h"
#include "support/test_support.h"

namespace varno {
namespace {

// Unit conversions of the comparison between the unit systems.
constexpr double KN_PER_KIP = 4.448222;
constexpr double KPA_PER_KSF = 47.880259;
constexpr double M_PER_FT = 0.3048;
constexpr double MM_PER_IN = 25.4;

struct UniformSoil {
  double type;
  double phi;  // degrees
  double k;    // earth pressure coefficient
  double cu_ksf;
  double gamma_kcf;  // effective unit weight, kcf (the stress builds by gamma per foot)
};

// A steel pipe in one uniform soil, 1-ft segments (0.3048 m in SI) from the ground surface,
// effective stress gamma * depth at each segment's top and bottom, converted to the unit system
// as the input reader would hold it.
std::unique_ptr<State> pipe_in(const UniformSoil& soil, int segments, double embedded_ft,
                               double od_in, bool si) {
  auto s = std::make_unique<State>();
  const double length = si ? M_PER_FT : 1.0;
  const double stress = si ? KPA_PER_KSF : 1.0;
  s->run.unit_system = si ? unit_system::SI : unit_system::ENGLISH;
  s->run.loading_type = 2;
  s->pile.outside_diameter = od_in * (si ? MM_PER_IN : 1.0);
  s->pile.pile_length = embedded_ft * length;
  s->pile.length_increment = length;
  s->pile.vertical_increment = length;
  testing::stack_segments(s->seg, segments, length);
  for (int i = 1; i <= segments; ++i) {
    s->seg.seg_soil_type(i) = soil.type;
    s->seg.seg_friction_angle(i) = soil.phi;
    s->seg.seg_earth_pressure_coefficient(i) = soil.k;
    s->seg.seg_undrained_strength(i) = soil.cu_ksf * stress;
    s->seg.seg_effective_stress.top(i) = soil.gamma_kcf * (i - 1) * stress;
    s->seg.seg_effective_stress.bottom(i) = soil.gamma_kcf * i * stress;
    s->seg.seg_max_unit_friction(i) = NO_USER_LIMIT;
    s->seg.seg_lrfd_friction_factor(i) = 1.0;
  }
  return s;
}

// Increment factor of a 24-in pipe with 1-ft increments: 1 ft * 0.5 * 3.14159 * 2 ft.
constexpr double C24 = PI_PERIMETER;

TEST(ApiSideFriction, SteelPipeInUniformClay) {
  // cu = 1.0 ksf, gamma' = 62.5 pcf: psi = cu / p'b = 16 / i at segment i, all above 1, so
  // alpha = 0.5 psi^-0.25: 0.25 (i = 1), 0.5 / 8^0.25 = 0.2973018 (2), 0.5 / 5.3333^0.25 =
  // 0.3290185 (3). Rows at 0..3 ft: 0.25 (top of 1), 0.25 (bottom of 1), 0.2973018, 0.3290185.
  // C(2) = 0.5 c = 1.5707951, C(3) = C(2) + 0.5473018 c = 3.2901929,
  // C(4) = C(3) + 0.6263203 c = 5.2578345 kip (c = 3.14159).
  const UniformSoil clay{soil_type::CLAY, 0.0, 0.8, 1.0, 0.0625};
  auto s = pipe_in(clay, 5, 3.0, 24.0, false);
  compute_api_side_friction(*s);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.top(1), 0.25);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.bottom(1), 0.25);
  EXPECT_NEAR(s->side.segment_friction.top(2), 0.2973018, 1e-7);
  EXPECT_NEAR(s->side.row_unit_friction_clipped(4), 0.3290185, 1e-7);
  EXPECT_NEAR(s->side.row_cumulative_side(2), 1.5707951, 1e-6);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 3.2901929, 1e-6);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 5.2578345, 1e-6);
  EXPECT_NEAR(s->results.method_cumulative_side(4, method::API), 5.2578345, 1e-6);

  // The same pile in SI. The clay rule uses no unit constant, so after conversion the two
  // agree to the conversion factors themselves (47.880259 * 0.3048^2 = 4.4482216 kN per kip).
  auto si = pipe_in(clay, 5, 3.0, 24.0, true);
  compute_api_side_friction(*si);
  for (int j = 2; j <= 4; ++j) {
    EXPECT_NEAR(si->side.row_cumulative_side(j), s->side.row_cumulative_side(j) * KN_PER_KIP,
                1e-6 * si->side.row_cumulative_side(j))
        << j;
  }
  EXPECT_NEAR(si->side.row_unit_friction_clipped(4), 0.3290185 * KPA_PER_KSF, 1e-5);
}

TEST(ApiSideFriction, SteelPipeInUniformSandBelowTheChartLimit) {
  // phi = 35, K = 0.8, gamma' = 60 pcf: delta = 30, t = tan(30 deg) * 0.8 = 0.4618800; the
  // friction t * 0.06 x = 0.0277128 x stays below the 2.0-ksf limit down to 10 ft. With rows at
  // x = 0..10 ft the sum of (f(j-1) + f(j)) is 0.0277128 * (1 + 3 + ... + 19) = 2.7712801, so
  // C(11) = 3.14159 * 2.7712801 = 8.7062263 kip.
  const UniformSoil sand{soil_type::SAND, 35.0, 0.8, 0.0, 0.060};
  auto s = pipe_in(sand, 12, 10.0, 24.0, false);
  compute_api_side_friction(*s);
  EXPECT_EQ(s->side.segment_friction.top(1), 0.0);  // no stress at the ground surface
  EXPECT_NEAR(s->side.segment_friction.bottom(1), 0.0277128, 1e-7);
  EXPECT_NEAR(s->side.row_cumulative_side(11), 8.7062263, 1e-6);

  // SI: the sand rule below its limit uses no unit constant either: 8.7062263 kip = 38.72723 kN.
  auto si = pipe_in(sand, 12, 10.0, 24.0, true);
  compute_api_side_friction(*si);
  EXPECT_NEAR(si->side.row_cumulative_side(11), 38.72723, 1e-4);
}

TEST(ApiSideFriction, SteelPipeInUniformSandReachingTheChartLimit) {
  // phi = 25, K = 1.0, gamma' = 120 pcf: delta = 20, t = tan(20 deg) = 0.3639701, friction
  // 0.0436764 x, limited to 1.4 ksf below x = 32.054 ft. Rows at x = 0..40 ft:
  //   x = 1..32: sum of (f(j-1) + f(j)) = 0.0436764 * 32^2 = 44.72464
  //   x = 33: 0.0436764 * 32 + 1.4 = 2.79765; x = 34..40: 7 * 2.8 = 19.6
  //   total 67.12229, C(41) = 3.14159 * 67.12229 = 210.87072 kip.
  const UniformSoil sand{soil_type::SAND, 25.0, 1.0, 0.0, 0.120};
  auto s = pipe_in(sand, 42, 40.0, 24.0, false);
  compute_api_side_friction(*s);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.bottom(40), sp(1.4f));
  EXPECT_NEAR(s->side.row_cumulative_side(41), 210.87072, 1e-4);

  // SI: the limit is 1.4 ksf times the 47.8 kPa per ksf that API RP-2A tabulates, against the
  // 47.880259 of the conversion, so the SI side resistance lies up to 0.17 % below the English
  // one converted (47.8 / 47.880259 = 0.998324) and never above it. Here 937.5078 kN against
  // 937.9998 kN.
  auto si = pipe_in(sand, 42, 40.0, 24.0, true);
  compute_api_side_friction(*si);
  EXPECT_DOUBLE_EQ(si->side.segment_friction.bottom(40), sp(1.4f) * KPA_PER_KSF_API);
  const double english_in_kn = s->side.row_cumulative_side(41) * KN_PER_KIP;
  const double si_kn = si->side.row_cumulative_side(41);
  EXPECT_LE(si_kn, english_in_kn * (1.0 + 1e-6));
  EXPECT_GE(si_kn, english_in_kn * (47.8 / KPA_PER_KSF) * (1.0 - 1e-6));
  EXPECT_NEAR(si_kn, 937.5078, 1e-3);
}

TEST(ApiSideFriction, ClayAdhesionFactorAtItsBreakpoints) {
  // One clay segment with p'b = 1 ksf: alpha(cu/p') and f = alpha cu.
  struct Case {
    double cu;
    double f;
  };
  const Case cases[]{
      {1.0, 0.5},    // psi = 1: alpha = 0.5
      {0.25, 0.25},  // psi = 0.25: alpha = 0.5 / 0.5 = 1.0
      {16.0, 4.0},   // psi = 16: alpha = 0.5 / 2 = 0.25
      {0.01, 0.01},  // psi = 0.01: 0.5 / 0.1 = 5, limited to 1
      {0.0, 0.0},    // no strength: no friction
  };
  for (const auto& c : cases) {
    for (double type : {soil_type::CLAY, soil_type::SILT}) {  // silt takes the clay rule
      for (bool si : {false, true}) {
        auto s = pipe_in({type, 30.0, 0.8, c.cu, 1.0}, 1, 1.0, 24.0, si);
        compute_api_side_friction(*s);
        const double scale = si ? KPA_PER_KSF : 1.0;
        EXPECT_NEAR(s->side.segment_friction.top(1), c.f * scale, 1e-9) << c.cu;
        EXPECT_NEAR(s->side.segment_friction.bottom(1), c.f * scale, 1e-9) << c.cu;
      }
    }
  }
}

TEST(ApiSideFriction, ClayBottomStressRaisedAndWrittenBack) {
  // Weightless clay: the bottom stress 0 becomes 1e-10 in the segment; psi = 1e10, alpha =
  // 0.5 / 1e2.5 = 0.00158114, f = 0.00158114 ksf for cu = 1.
  auto s = pipe_in({soil_type::CLAY, 0.0, 0.8, 1.0, 0.0}, 1, 1.0, 24.0, false);
  compute_api_side_friction(*s);
  EXPECT_DOUBLE_EQ(s->seg.seg_effective_stress.bottom(1), TOL_1E_10);
  EXPECT_NEAR(s->side.segment_friction.top(1), 0.00158114, 1e-8);
}

TEST(ApiSideFriction, SandLimitHeldAtTheEndsOfTheChart) {
  // p' = 100 ksf makes t p' exceed every limit. phi = 18 (delta 13 <= 15): 1.0 ksf, 47.8 kPa;
  // phi = 45 (delta 40 > 35): 2.4 ksf, 2.4 * 47.8 = 114.72 kPa.
  for (bool si : {false, true}) {
    auto loose = pipe_in({soil_type::SAND, 18.0, 1.0, 0.0, 100.0}, 1, 1.0, 24.0, si);
    auto dense = pipe_in({soil_type::SAND, 45.0, 1.0, 0.0, 100.0}, 1, 1.0, 24.0, si);
    compute_api_side_friction(*loose);
    compute_api_side_friction(*dense);
    EXPECT_NEAR(loose->side.segment_friction.bottom(1), si ? 47.8 : 1.0, 1e-5);
    EXPECT_NEAR(dense->side.segment_friction.bottom(1), si ? 114.72 : 2.4, 1e-5);
  }
}

TEST(ApiSideFriction, DefaultMaximumUnitFrictionForSandRowsMarked9999) {
  // Sand, phi = 32.5: the marker 9999 becomes 1.7 + 2.5 * 0.3 / 5 = 1.85 ksf (SI: 83.1 +
  // 2.5 * 12.4 / 5 = 89.3 kPa), written back into the segment. A clay row with 9999 and a sand
  // row without a limit (9999999) keep their values.
  for (bool si : {false, true}) {
    auto s = pipe_in({soil_type::SAND, 32.5, 0.8, 0.0, 0.06}, 4, 3.0, 24.0, si);
    s->seg.seg_max_unit_friction(1) = API_DEFAULT_MAX_FRICTION_MARKER;
    s->seg.seg_max_unit_friction(2) = API_DEFAULT_MAX_FRICTION_MARKER;
    s->seg.seg_soil_type(3) = soil_type::CLAY;
    s->seg.seg_max_unit_friction(3) = API_DEFAULT_MAX_FRICTION_MARKER;
    compute_api_side_friction(*s);
    const double expected = si ? 89.3 : 1.85;
    EXPECT_NEAR(s->seg.seg_max_unit_friction(1), expected, 1e-5);
    EXPECT_NEAR(s->seg.seg_max_unit_friction(2), expected, 1e-5);
    EXPECT_NEAR(s->side.row_max_unit_friction(2, method::API), expected, 1e-5);
    EXPECT_EQ(s->seg.seg_max_unit_friction(3), API_DEFAULT_MAX_FRICTION_MARKER);
    EXPECT_EQ(s->seg.seg_max_unit_friction(4), NO_USER_LIMIT);
  }
}

TEST(ApiSideFriction, UserMaximumLimitsIncrementsThroughTheRowMaxima) {
  // Uniform clay cu = 1 ksf under 1 kcf, so p'b = i ksf at segment i: psi = 1/i, alpha =
  // min(0.5 sqrt(i), 1) = 0.5, 0.7071068, 0.8660254. Rows at 0..3 ft: 0.5, 0.5, 0.7071068,
  // 0.8660254. A user maximum of 0.6 ksf on every segment: clipped friction min(f, 0.6);
  // dQ(2) = (0.5 + 0.5) c = 1.0c below the 1.2c allowed; dQ(3) = min(1.2071c, 1.2c);
  // dQ(4) = min(1.5731c, 1.2c). C(4) = 1.0c + 1.2c + 1.2c = 3.4c.
  auto s = pipe_in({soil_type::CLAY, 0.0, 0.8, 1.0, 1.0}, 4, 3.0, 24.0, false);
  for (int i = 1; i <= 4; ++i) s->seg.seg_max_unit_friction(i) = 0.6;
  compute_api_side_friction(*s);
  EXPECT_NEAR(s->side.row_unit_friction(3), 0.7071068, 1e-7);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction_clipped(3), 0.6);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction_clipped(2), 0.5);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 3.4 * C24, 1e-9);
}

TEST(ApiSideFriction, TensionReducesEveryRowTheFirstToo) {
  // Clay at the ground surface, no zero-friction length: f(1) = alpha cu * factor =
  // 0.25 * 0.7 = 0.175 ksf (the clay column of the first test).
  auto s = pipe_in({soil_type::CLAY, 0.0, 0.8, 1.0, 0.0625}, 5, 3.0, 24.0, false);
  s->run.loading_type = loading::TENSION;
  s->run.tension_reduction_factor = 0.7;
  compute_api_side_friction(*s);
  EXPECT_NEAR(s->side.row_unit_friction(1), 0.175, 1e-12);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 0.7 * 5.2578345, 1e-6);
}

TEST(ApiSideFriction, PlugPairsOfTheApiTipCode) {
  auto s = pipe_in({soil_type::SAND, 35.0, 0.8, 0.0, 0.06}, 3, 2.0, 24.0, false);
  compute_api_side_friction(*s);
  const auto& plug = s->side.plug_segment_friction(tip_method::API);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(plug.top(i), s->side.segment_friction.top(i));
    EXPECT_EQ(plug.bottom(i), s->side.segment_friction.bottom(i));
  }
}

}  // namespace
}  // namespace varno
