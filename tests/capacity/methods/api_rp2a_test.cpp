// API RP-2A (2010): the charts against their published points, the side friction of a steel
// pipe (clay and sand rules per segment, the default maximum unit friction, the side resistance
// along the pile in English and SI), the unit end bearing and the column's defaults.
#include "capacity/methods/api_rp2a.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"
#include "support/state_builder.h"

namespace varno {
namespace {

using testing::KN_PER_KIP;
using testing::KPA_PER_KSF;
using testing::M_PER_FT;
using testing::MM_PER_IN;

TEST(ApiCharts, FrictionLimitAndNqAtTheirPoints) {
  testing::expect_chart_points(lookup_api_friction_limit,
                               {{15, 1.0f}, {20, 1.4f}, {25, 1.7f}, {30, 2.0f}, {35, 2.4f}});
  testing::expect_chart_points(lookup_api_nq, {{15, 8}, {20, 12}, {25, 20}, {30, 40}, {35, 50}});
}

TEST(ApiCharts, HeldAtTheEndsAndLinearBetween) {
  // delta <= 15: 1.0 ksf; above 35: 2.4 ksf (single precision).
  EXPECT_DOUBLE_EQ(lookup_api_friction_limit(10.0), 1.0);
  EXPECT_DOUBLE_EQ(lookup_api_friction_limit(36.0), sp(2.4f));
  // 17.5: 1.4 - (20 - 17.5)(1.4 - 1.0)/5 = 1.2
  EXPECT_NEAR(lookup_api_friction_limit(17.5), 1.2, 1e-7);
  // Nq(14) = 8; Nq(22.5) = 20 - 2.5 * 8 / 5 = 16; Nq(40) = 50.
  EXPECT_DOUBLE_EQ(lookup_api_nq(14.0), 8.0);
  EXPECT_DOUBLE_EQ(lookup_api_nq(22.5), 16.0);
  EXPECT_DOUBLE_EQ(lookup_api_nq(40.0), 50.0);
}

TEST(ApiDefaultMaxUnitFriction, EnglishAndSiLadders) {
  struct Case {
    double phi;
    double ksf;
    double kpa;
  };
  // Within a band: base + (phi - phi_low) * rise / 5.
  const std::vector<Case> cases{
      {18.0, 1.0, 47.8},                         // held below 20
      {20.0, 1.0, 47.8},   {22.5, 1.2, 57.4},    // 1.0 + 2.5*0.4/5 ; 47.8 + 2.5*19.2/5
      {25.0, 1.4, 67.0},                         // 1.0 + 0.4 ; 47.8 + 19.2
      {27.5, 1.55, 75.05},                       // 1.4 + 2.5*0.3/5 ; 67.0 + 2.5*16.1/5
      {30.0, 1.7, 83.1},   {32.5, 1.85, 89.3},   // 1.7 + 0.15 ; 83.1 + 2.5*12.4/5
      {35.0, 2.0, 95.5},   {37.5, 2.2, 105.15},  // 2.0 + 2.5*0.4/5 ; 95.5 + 2.5*19.3/5
      {40.0, 2.4, 114.8},  {45.0, 2.4, 114.8},   // held above 40
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, false), c.ksf, 1e-6) << c.phi;
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, true), c.kpa, 1e-5) << c.phi;
    // The English ladder is the friction-limit chart at delta = phi - 5.
    EXPECT_NEAR(lookup_api_default_max_unit_friction(c.phi, false),
                lookup_api_friction_limit(c.phi - 5.0), 1e-6)
        << c.phi;
  }
}

TEST(ApiEndBearingLimit, LadderInNq) {
  // Nq 8 -> 40 ksf / 1900 kPa; 30 -> 100 + (30-20)/20*100 = 150 / 4800 + 0.5*4800 = 7200;
  // 60 -> 250 / 12000; 10 -> 40 + 2/4*20 = 50 / 1900 + 0.5*1000 = 2400; 5 -> 40 / 1900.
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(8.0, false), 40.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(8.0, true), 1900.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(30.0, false), 150.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(30.0, true), 7200.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(60.0, false), 250.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(60.0, true), 12000.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(10.0, false), 50.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(10.0, true), 2400.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(5.0, false), 40.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(12.0, true), 2900.0);
  EXPECT_DOUBLE_EQ(lookup_api_end_bearing_limit(50.0, false), 250.0);
}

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
  const double length = si ? M_PER_FT : 1.0;
  const double stress = si ? KPA_PER_KSF : 1.0;
  testing::StateBuilder b;
  if (si) b.si();
  return b.pipe(od_in * (si ? MM_PER_IN : 1.0), 0.0)
      .embedded(embedded_ft * length)
      .increment(length)
      .segments(segments, length)
      .each_segment([&](PileSegments& seg, int i) {
        seg.seg_soil_type(i) = soil.type;
        seg.seg_friction_angle(i) = soil.phi;
        seg.seg_earth_pressure_coefficient(i) = soil.k;
        seg.seg_undrained_strength(i) = soil.cu_ksf * stress;
        seg.seg_effective_stress.top(i) = soil.gamma_kcf * (i - 1) * stress;
        seg.seg_effective_stress.bottom(i) = soil.gamma_kcf * i * stress;
      })
      .api_column_defaults()
      .build();
}

void compute_api_side(State& s) { testing::compute_side(s, method::API); }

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
  compute_api_side(*s);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.top(1), 0.25);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.bottom(1), 0.25);
  EXPECT_NEAR(s->side.segment_friction.top(2), 0.2973018, 1e-7);
  EXPECT_NEAR(s->side.row_unit_friction_clipped(4), 0.3290185, 1e-7);
  EXPECT_NEAR(s->side.row_cumulative_side(2), 1.5707951, 1e-6);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 3.2901929, 1e-6);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 5.2578345, 1e-6);
  EXPECT_NEAR(s->results.of(method::API).method_cumulative_side(4), 5.2578345, 1e-6);

  // The same pile in SI. The clay rule uses no unit constant, so after conversion the two
  // agree to the conversion factors themselves (47.880259 * 0.3048^2 = 4.4482216 kN per kip).
  auto si = pipe_in(clay, 5, 3.0, 24.0, true);
  compute_api_side(*si);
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
  compute_api_side(*s);
  EXPECT_EQ(s->side.segment_friction.top(1), 0.0);  // no stress at the ground surface
  EXPECT_NEAR(s->side.segment_friction.bottom(1), 0.0277128, 1e-7);
  EXPECT_NEAR(s->side.row_cumulative_side(11), 8.7062263, 1e-6);

  // SI: the sand rule below its limit uses no unit constant either: 8.7062263 kip = 38.72723 kN.
  auto si = pipe_in(sand, 12, 10.0, 24.0, true);
  compute_api_side(*si);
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
  compute_api_side(*s);
  EXPECT_DOUBLE_EQ(s->side.segment_friction.bottom(40), sp(1.4f));
  EXPECT_NEAR(s->side.row_cumulative_side(41), 210.87072, 1e-4);

  // SI: the limit is 1.4 ksf times the 47.8 kPa per ksf that API RP-2A tabulates, against the
  // 47.880259 of the conversion, so the SI side resistance lies up to 0.17 % below the English
  // one converted (47.8 / 47.880259 = 0.998324) and never above it. Here 937.5078 kN against
  // 937.9998 kN.
  auto si = pipe_in(sand, 42, 40.0, 24.0, true);
  compute_api_side(*si);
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
        compute_api_side(*s);
        const double scale = si ? KPA_PER_KSF : 1.0;
        EXPECT_NEAR(s->side.segment_friction.top(1), c.f * scale, 1e-9) << c.cu;
        EXPECT_NEAR(s->side.segment_friction.bottom(1), c.f * scale, 1e-9) << c.cu;
      }
    }
  }
}

TEST(ApiSideFriction, ClayBottomStressTakenAsAtLeast1e10WithoutTouchingTheColumn) {
  // Weightless clay: the bottom stress 0 is taken as 1e-10; psi = 1e10, alpha = 0.5 / 1e2.5 =
  // 0.00158114, f = 0.00158114 ksf for cu = 1. The soil column keeps its 0.
  auto s = pipe_in({soil_type::CLAY, 0.0, 0.8, 1.0, 0.0}, 1, 1.0, 24.0, false);
  compute_api_side(*s);
  EXPECT_EQ(s->seg.seg_effective_stress.bottom(1), 0.0);
  EXPECT_NEAR(s->side.segment_friction.top(1), 0.00158114, 1e-8);
}

TEST(ApiSideFriction, SandLimitHeldAtTheEndsOfTheChart) {
  // p' = 100 ksf makes t p' exceed every limit. phi = 18 (delta 13 <= 15): 1.0 ksf, 47.8 kPa;
  // phi = 45 (delta 40 > 35): 2.4 ksf, 2.4 * 47.8 = 114.72 kPa.
  for (bool si : {false, true}) {
    auto loose = pipe_in({soil_type::SAND, 18.0, 1.0, 0.0, 100.0}, 1, 1.0, 24.0, si);
    auto dense = pipe_in({soil_type::SAND, 45.0, 1.0, 0.0, 100.0}, 1, 1.0, 24.0, si);
    compute_api_side(*loose);
    compute_api_side(*dense);
    EXPECT_NEAR(loose->side.segment_friction.bottom(1), si ? 47.8 : 1.0, 1e-5);
    EXPECT_NEAR(dense->side.segment_friction.bottom(1), si ? 114.72 : 2.4, 1e-5);
  }
}

TEST(ApiSideFriction, SandBelowFiveDegreesCarriesNoFriction) {
  // A sand segment without a friction angle and without a blow count keeps phi = 0 (or a user
  // gives phi = 3): delta = phi - 5 is negative, and tan(delta) K p' would be a friction that
  // acts against the load, -tan(5 deg) 0.8 p' = -0.0699 p'. At 5 degrees delta is 0 as well; at
  // 6 degrees tan(1 deg) 0.8 = 0.0139640 per ksf of stress.
  for (const double phi : {0.0, 3.0, 5.0}) {
    auto s = pipe_in({soil_type::SAND, phi, 0.8, 0.0, 0.060}, 12, 10.0, 24.0, false);
    compute_api_side(*s);
    EXPECT_EQ(s->side.segment_friction.bottom(10), 0.0) << phi;
    EXPECT_EQ(s->side.row_cumulative_side(11), 0.0) << phi;
  }
  EXPECT_NEAR(api_sand_friction_ratio(6.0, 0.8), 0.0139640, 1e-7);
}

TEST(ApiSideFriction, DefaultMaximumUnitFrictionForSandSegmentsMarked9999) {
  // Sand, phi = 32.5: the marker 9999 becomes 1.7 + 2.5 * 0.3 / 5 = 1.85 ksf (SI: 83.1 +
  // 2.5 * 12.4 / 5 = 89.3 kPa) in the maximum that the API RP-2A rules read, while the
  // segment's own maximum keeps the marker for every other method. A clay segment with 9999
  // and a sand segment without a limit (9999999) keep their values.
  for (bool si : {false, true}) {
    auto s = pipe_in({soil_type::SAND, 32.5, 0.8, 0.0, 0.06}, 4, 3.0, 24.0, si);
    s->seg.seg_max_unit_friction(1) = API_DEFAULT_MAX_FRICTION_MARKER;
    s->seg.seg_max_unit_friction(2) = API_DEFAULT_MAX_FRICTION_MARKER;
    s->seg.seg_soil_type(3) = soil_type::CLAY;
    s->seg.seg_max_unit_friction(3) = API_DEFAULT_MAX_FRICTION_MARKER;
    complete_api_column_defaults(s->seg, s->units);
    compute_api_side(*s);
    const double expected = si ? 89.3 : 1.85;
    EXPECT_NEAR(s->seg.seg_api_max_unit_friction(1), expected, 1e-5);
    EXPECT_NEAR(s->seg.seg_api_max_unit_friction(2), expected, 1e-5);
    EXPECT_EQ(s->seg.seg_max_unit_friction(1), API_DEFAULT_MAX_FRICTION_MARKER);
    EXPECT_NEAR(s->side.row_max_unit_friction(2), expected, 1e-5);
    EXPECT_EQ(s->seg.seg_api_max_unit_friction(3), API_DEFAULT_MAX_FRICTION_MARKER);
    EXPECT_EQ(s->seg.seg_api_max_unit_friction(4), NO_USER_LIMIT);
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
  complete_api_column_defaults(s->seg, s->units);
  compute_api_side(*s);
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
  compute_api_side(*s);
  EXPECT_NEAR(s->side.row_unit_friction(1), 0.175, 1e-12);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 0.7 * 5.2578345, 1e-6);
}

TEST(ApiSideFriction, PlugPairsKeptInTheMethodsResults) {
  auto s = pipe_in({soil_type::SAND, 35.0, 0.8, 0.0, 0.06}, 3, 2.0, 24.0, false);
  compute_api_side(*s);
  const auto& plug = s->results.of(method::API).plug_segment_friction;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(plug.top(i), s->side.segment_friction.top(i));
    EXPECT_EQ(plug.bottom(i), s->side.segment_friction.bottom(i));
  }
}

using testing::end_bearing_column;
using testing::q_bottom;
using testing::q_top;
using testing::set_stress;

TEST(ApiColumnDefaults, MissingNqTakesTheChartBeforeTheEndBearingReadsIt) {
  // Nq 0 with phi 35: Nq = LOOKUP_API_NQ(30) = 40. Under code 4 with p' 1 and 2 ksf: 40 and
  // 80 ksf, below the limit 200 ksf that the ladder gives at Nq 40.
  auto s = end_bearing_column(tip_method::API, soil_type::SAND, 3);
  for (int i = 1; i <= 3; ++i) s->seg.seg_friction_angle(i) = 35.0;
  s->seg.seg_soil_type(2) = soil_type::CLAY;     // cohesive: no factor
  s->seg.seg_bearing_capacity_factor(3) = 25.0;  // given: kept
  set_stress(*s, 1, 1.0, 2.0);
  complete_api_column_defaults(s->seg, s->units);
  EXPECT_EQ(s->seg.seg_bearing_capacity_factor(1), 40.0);
  EXPECT_EQ(s->seg.seg_bearing_capacity_factor(2), 0.0);
  EXPECT_EQ(s->seg.seg_bearing_capacity_factor(3), 25.0);
  testing::compute_end_bearing(*s);
  EXPECT_DOUBLE_EQ(q_top(*s, 1), 40.0);
  EXPECT_DOUBLE_EQ(q_bottom(*s, 1), 80.0);
  // p' 6 ksf: 240 > 200, the ladder limit.
  set_stress(*s, 1, 6.0, 6.0);
  testing::compute_end_bearing(*s);
  EXPECT_DOUBLE_EQ(q_top(*s, 1), 200.0);
}

TEST(ApiEndBearing, RuleOfTipCodesThreeAndFour) {
  // Nq 30: English limit 150 ksf, p' 10 ksf gives 300 -> 150; SI limit 7200 kPa, p' 500 kPa
  // gives 15000 -> 7200. p' 2 ksf gives 60 ksf, below the limit.
  for (int code : {tip_method::REVISED_LAMBDA, tip_method::API}) {
    for (bool si : {false, true}) {
      auto s = end_bearing_column(code, soil_type::SAND, 1, si);
      s->seg.seg_bearing_capacity_factor(1) = 30.0;
      set_stress(*s, 1, si ? 40.0 : 2.0, si ? 500.0 : 10.0);
      testing::compute_end_bearing(*s);
      EXPECT_DOUBLE_EQ(q_top(*s, 1), si ? 1200.0 : 60.0);
      EXPECT_DOUBLE_EQ(q_bottom(*s, 1), si ? 7200.0 : 150.0);
      // A user maximum, however small, is the API limit.
      s->seg.seg_max_unit_bearing(1) = 0.0005;
      testing::compute_end_bearing(*s);
      EXPECT_DOUBLE_EQ(q_top(*s, 1), 0.0005);
    }
  }
}

}  // namespace
}  // namespace varno
