// Revised Lambda side resistance: the strength values, the zero-friction walk, the means over
// the embedded depth, the section area, mu, lambda, the total side resistance, and the rows
// with their limit, their falling totals, the repeats after a row that catches up with the
// total, tension and LRFD, in English and SI; the method on closed pipes in clay and in sand with
// its tip.
#include "capacity/methods/revised_lambda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno::revised_lambda {
namespace {

constexpr double KPA_PER_KSF = 47.880259;    // 1 ksf in kPa
constexpr double KN_PER_KIP = 4.4482216;     // 47.880259 kPa * 0.3048^2 m2
constexpr double KPA_PER_PSI = 6.894757293;  // 1 psi in kPa
constexpr double P12 = PI_PERIMETER;         // perimeter of a 12-in pile: 3.14159 ft

// Uniform English clay: n 1-ft segments with the strength of segment i given, effective unit
// weight gamma (kcf) from the surface, so p'b(i) = gamma i ksf. `scale` converts stresses and
// `metres` the heights for the same column in SI.
SoilColumn clay_column(int n, double gamma_kcf, const std::vector<double>& strength,
                       double stress_scale = 1.0, double height = 1.0) {
  SoilColumn c;
  for (int i = 0; i < n; ++i) {
    c.height_ft_or_m.push_back(height);
    c.top_stress_ksf_or_kpa.push_back(gamma_kcf * i * stress_scale);
    c.bottom_stress_ksf_or_kpa.push_back(gamma_kcf * (i + 1) * stress_scale);
    c.strength_ksf_or_kpa.push_back(strength[static_cast<std::size_t>(i)] * stress_scale);
  }
  return c;
}

// The 12-in pipe of the worked case: end-section inside diameter 11 in, E = 29000000 psi,
// A = 0.7853975 (144 - 121) = 18.064143 in2, dz = 1 ft.
PileSection pipe_12in() { return {12.0, 0.7853975296020508 * 23.0, 29e6, P12, 1.0, false}; }

RowInputs rows_at_whole_feet(int m, double max_unit_friction = NO_USER_LIMIT) {
  RowInputs r;
  for (int j = 0; j < m; ++j) {
    r.depth_ft_or_m.push_back(j);
    r.max_unit_friction_ksf_or_kpa.push_back(max_unit_friction);
    r.lrfd_friction_factor.push_back(1.0);
  }
  return r;
}

TEST(RevisedLambdaRules, StrengthValueBySoil) {
  struct Case {
    double type;
    double u;
  };
  const std::vector<Case> cases{
      {soil_type::CLAY, 1.5},        // cu
      {soil_type::SILT, 1.5},        // cu
      {soil_type::SAND, 0.5080680},  // 0.8 * (1.0 + 1.2) / 2 * tan(30 / 57.2958) = 0.88 * 0.5773503
      {0.5, 0.5080680},              // any type of 1 or less is sand
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(strength_value(c.type, 0.8, 1.0, 1.2, 1.5, 30.0), c.u, 1e-7) << c.type;
  }
}

TEST(RevisedLambdaRules, ZeroFrictionWalk) {
  struct Case {
    double zero_friction_length;
    std::vector<double> strength;
  };
  const std::vector<Case> cases{
      {0.0, {1, 1, 1, 1}},        // no zero-friction length
      {2.0, {0, 0, 1, 1}},        // ends on the bottom of segment 2
      {2.0000005, {0, 0, 1, 1}},  // within 1e-6 of that bottom
      {2.5, {0, 0, 1, 1}},        // segment 3 straddles the length and keeps its value
      {10.0, {0, 0, 0, 0}},       // deeper than the column
  };
  const std::vector<double> heights{1, 1, 1, 1};
  for (const auto& c : cases) {
    std::vector<double> u{1, 1, 1, 1};
    clear_zero_friction_length(heights, u, c.zero_friction_length);
    EXPECT_EQ(u, c.strength) << c.zero_friction_length;
  }
}

TEST(RevisedLambdaRules, MeansOverTheEmbeddedDepth) {
  // Clay 1-ft segments, gamma 0.06 kcf: p'b(i) = 0.06 i. Strength 1 ksf in segments 1 and 2,
  // 2 ksf below.
  const MeansOverDepth means(clay_column(4, 0.06, {1, 1, 2, 2}));
  struct Case {
    double x;
    double stress;
    double strength;
  };
  const std::vector<Case> cases{
      {0.0, 0.0, 1.0},    // the surface: p't(1) and u(1)
      {0.5, 0.015, 1.0},  // within segment 1: (0.03 + 0) / 2
      {1.0, 0.03, 1.0},   // its bottom still counts as segment 1
      {2.5, 0.075, 1.2},  // (0.03 + 0.09 + (0.15 + 0.12) / 2 * 0.5) / 2.5; (1 + 1 + 2 * 0.5) / 2.5
      {3.0, 0.09, 4.0 / 3},  // (0.03 + 0.09 + 0.15) / 3; (1 + 1 + 2) / 3
      // Below the column the last segment is extended: e = 1.5 in segment 4, p'x = 0.18 + 0.09;
      // (0.03 + 0.09 + 0.15 + (0.27 + 0.18) / 2 * 1.5) / 4.5; (1 + 1 + 2 + 2 * 1.5) / 4.5
      {4.5, 0.135, 7.0 / 4.5},
  };
  for (const auto& c : cases) {
    const DepthMeans d = means.at(c.x);
    EXPECT_NEAR(d.stress_ksf_or_kpa, c.stress, 1e-12) << c.x;
    EXPECT_NEAR(d.strength_ksf_or_kpa, c.strength, 1e-12) << c.x;
  }
}

TEST(RevisedLambdaRules, SectionAreaOfTheStiffnessRatio) {
  // A given tip area of 0.1 ft2 acts as 14.4 in2; 0.01 m2 as 10000 mm2; below 1e-4 the
  // annulus pi/4 (OD2 - IDe2) = 0.7853975 * (144 - 121) = 18.064143 in2 serves.
  EXPECT_NEAR(section_area(0.1, 12.0, 11.0, 144.0), 14.4, 1e-12);
  EXPECT_NEAR(section_area(0.01, 304.8, 279.4, 1e6), 10000.0, 1e-9);
  EXPECT_NEAR(section_area(0.00005, 12.0, 11.0, 144.0), 18.064143, 1e-6);
  EXPECT_NEAR(section_area(0.0, 12.0, 0.0, 144.0), 113.0972, 1e-4);  // solid: 0.7853975 * 144
}

TEST(RevisedLambdaRules, StiffnessRatioAndLambda) {
  // x = 10 ft in the uniform clay: mu = 3141.59 * 12 * 100 * 1.0 / (18.064143 * 0.1 * 29e6)
  // = 3769908.1 / 52386015 = 0.0719640.
  const double a = 0.7853975296020508 * 23.0;
  const double mu = stiffness_ratio(12.0, 10.0, 1.0, a, 29e6, false);
  EXPECT_NEAR(mu, 0.0719640, 1e-7);
  // SI: 304.8 mm, 3.048 m, 47.880259 kPa, 18.064143 * 645.16 mm2, 29e6 psi in kPa.
  const double mu_si =
      stiffness_ratio(304.8, 3.048, KPA_PER_KSF, a * 645.16, 29e6 * KPA_PER_PSI, true);
  EXPECT_NEAR(mu_si, mu, 1e-6 * mu);
  EXPECT_EQ(stiffness_ratio(12.0, 0.0, 1.0, a, 29e6, false), 0.0);           // the surface row
  EXPECT_EQ(stiffness_ratio(12.0, 10.0, 0.0, a, 29e6, false), 0.0);          // no strength
  EXPECT_TRUE(std::isinf(stiffness_ratio(12.0, 10.0, 1.0, a, 0.0, false)));  // no modulus

  struct Case {
    double mu;
    double strength;
    double stress;
    double lambda;
  };
  const std::vector<Case> cases{
      // ln 0.071964 = -2.631589; r = 1 / 0.3 >= 0.4: 0.232 + 0.032 * 2.631589
      {0.0719640169, 1.0, 0.3, 0.3162108},
      // r = 0.1 / 0.3 < 0.4: 0.178 + 0.016 * 2.631589
      {0.0719640169, 0.1, 0.3, 0.2201054},
      // no mean stress: r takes its limit, the second branch
      {0.0719640169, 1.0, 0.0, 0.3162108},
      // mu = 100: 0.232 - 0.032 * 4.605170 = 0.0846 is held at 0.14
      {100.0, 1.0, 0.3, 0.14},
      {0.0, 1.0, 0.3, 0.0},        // no ratio, no friction
      {INFINITY, 1.0, 0.3, 0.14},  // a section without stiffness: the floor
      {-1.0, -1.0, 0.3, 0.0},      // no logarithm of a negative ratio
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(coefficient(c.mu, c.strength, c.stress), c.lambda, 1e-7) << c.mu;
  }
  // Q = 0.3162108 * (0.3 + 2 * 1.0) * 3.14159 * 10 = 22.84831 kip.
  EXPECT_NEAR(total_side_resistance(0.3162108, {0.3, 1.0}, P12, 10.0), 22.84831, 1e-4);
}

TEST(RevisedLambdaRules, RowsOfTheUniformClay) {
  // Uniform clay cu = 1.0 ksf under 0.06 kcf, the 12-in pipe, rows at 0..11 ft. Q grows with x
  // (Q(9 ft) = 20.72805, Q(10 ft) = 22.84831), so C follows Q and the slope of the row at 10 ft
  // is (22.84831 - 20.72805) / 3.14159 = 0.6749009 ksf.
  const Rows r = side_resistance_rows(clay_column(12, 0.06, std::vector<double>(12, 1.0)),
                                      pipe_12in(), rows_at_whole_feet(12));
  EXPECT_EQ(r.unit_friction_ksf_or_kpa[0], 0.0);  // x = 0: mu = 0, lambda = 0
  EXPECT_EQ(r.cumulative_side_kip_or_kn[0], 0.0);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[9], 20.72805, 1e-4);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[10], 22.84831, 1e-4);
  EXPECT_NEAR(r.unit_friction_ksf_or_kpa[10], 0.6749009, 1e-6);
  // All LRFD factors 1: W = C.
  EXPECT_EQ(r.factored_cumulative_side_kip_or_kn, r.cumulative_side_kip_or_kn);

  // The same pile and soil in SI agree after conversion: 22.84831 kip = 101.6346 kN,
  // 0.6749009 ksf = 32.31443 kPa.
  SoilColumn si_column = clay_column(12, 0.06, std::vector<double>(12, 1.0), KPA_PER_KSF, 0.3048);
  PileSection si_pile{
      304.8, 0.7853975296020508 * 23.0 * 645.16, 29e6 * KPA_PER_PSI, PI_PERIMETER * 0.3048, 0.3048,
      true};
  RowInputs si_rows = rows_at_whole_feet(12);
  for (double& x : si_rows.depth_ft_or_m) x *= 0.3048;
  const Rows si = side_resistance_rows(si_column, si_pile, si_rows);
  EXPECT_NEAR(si.cumulative_side_kip_or_kn[10], 22.84831 * KN_PER_KIP, 1e-3);
  EXPECT_NEAR(si.unit_friction_ksf_or_kpa[10], 0.6749009 * KPA_PER_KSF, 1e-4);
}

TEST(RevisedLambdaRules, MaximumUnitFrictionLimitsEveryRowAfterTheFirst) {
  // A maximum of 0.5 ksf: the raw slope at 1 ft is already 2.956424 / 3.14159 = 0.94 ksf, and
  // Q keeps running ahead of the rebuilt C, so every later row is limited and C grows by
  // 1 * 3.14159 * 0.5 = 1.570795 kip per row: C(j) = 1.570795 (j - 1).
  const Rows r = side_resistance_rows(clay_column(12, 0.06, std::vector<double>(12, 1.0)),
                                      pipe_12in(), rows_at_whole_feet(12, 0.5));
  for (std::size_t j = 1; j < 12; ++j) {
    EXPECT_DOUBLE_EQ(r.unit_friction_ksf_or_kpa[j], 0.5) << j;
    EXPECT_NEAR(r.cumulative_side_kip_or_kn[j], 1.570795 * static_cast<double>(j), 1e-5) << j;
  }
}

TEST(RevisedLambdaRules, FallingTotalRepeatsThePreviousUnitFriction) {
  // Clay under 0.12 kcf: cu = 1.0 ksf in the top 2 ft, 0.01 ksf below. Down to 9 ft the ratio
  // u / sigma stays at or above 0.4 and Q grows: Q(8 ft) = 0.373908 * (0.48 + 2 * 0.2575) *
  // 3.14159 * 8 = 9.350328; Q(9 ft) = 0.369984 * (0.54 + 2 * 0.23) * 3.14159 * 9 = 10.461030.
  // At 10 ft u / sigma = 0.208 / 0.6 < 0.4: lambda = 0.178 + 0.016 * 4.201812 = 0.245229 and
  // Q = 0.245229 * 1.016 * 3.14159 * 10 = 7.827352, below C = 10.461030. The row at 10 ft
  // repeats the slope (10.461030 - 9.350328) / 3.14159 = 0.3535477 and C becomes
  // 10.461030 + 1.110702 = 11.571732; at 11 ft Q = 8.755911 is still below: again, 12.682434.
  std::vector<double> cu(12, 0.01);
  cu[0] = cu[1] = 1.0;
  const Rows r =
      side_resistance_rows(clay_column(12, 0.12, cu), pipe_12in(), rows_at_whole_feet(12));
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[8], 9.350328, 1e-5);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[9], 10.461030, 1e-5);
  EXPECT_NEAR(r.unit_friction_ksf_or_kpa[9], 0.3535477, 1e-6);
  EXPECT_DOUBLE_EQ(r.unit_friction_ksf_or_kpa[10], r.unit_friction_ksf_or_kpa[9]);
  EXPECT_DOUBLE_EQ(r.unit_friction_ksf_or_kpa[11], r.unit_friction_ksf_or_kpa[9]);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[10], 11.571732, 1e-5);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[11], 12.682434, 1e-5);
}

// Stiff clay over soft: 60 1-ft segments under 0.06 kcf, cu = 6 ksf to 20 ft, 0.2 ksf below; the
// 12-in pipe, rows at 0..50 ft. The maximum unit friction of 0.8 ksf holds the rows at 0 to
// `held_rows` - 1 ft (a row takes the maximum of the segment below it).
SoilColumn stiff_over_soft_clay() {
  std::vector<double> cu(60, 0.2);
  for (std::size_t i = 0; i < 20; ++i) cu[i] = 6.0;
  return clay_column(60, 0.06, cu);
}

RowInputs stiff_over_soft_rows(std::size_t held_rows) {
  RowInputs r = rows_at_whole_feet(51);
  for (std::size_t j = 0; j < held_rows; ++j) r.max_unit_friction_ksf_or_kpa[j] = 0.8;
  return r;
}

// The totals of the stiff-over-soft column by the method. The mean stress is 0.03 x at every
// depth; the mean strength 6 down to 20 ft and (120 + 0.2 (x - 20)) / x below;
// mu = 3141.59 * 12 * x2 u / (18.064143 * 0.1 * 29e6) = 7.196402e-4 x2 u; u / sigma >= 0.4 at
// every depth, so lambda = 0.232 - 0.032 ln mu (above its floor of 0.14 throughout);
// Q = lambda (sigma + 2 u) 3.14159 x.
//  x   u         mu        ln mu     lambda    Q (kip)
//  19  6         1.558741  0.443878  0.217796  0.217796 * 12.57 * 59.69021 = 163.4136
//  20  6         1.727136  0.546465  0.214513  0.214513 * 12.6 * 62.83180 = 169.8259
//  21  5.723810  1.816516  0.596920  0.212899  0.212899 * 12.077619 * 65.97339 = 169.6379
//  22  5.472727  1.906183  0.645103  0.211357  0.211357 * 11.605455 * 69.11498 = 169.5315
//  23  5.243478  1.996138  0.691214  0.209881  0.209881 * 11.176957 * 72.25657 = 169.5018
//  50  2.52      4.533733  1.511546  0.183631  0.183631 * 6.54 * 157.0795 = 188.6436
// Q rises by 6.41 kip per foot or more down to 20 ft (6.412342 from 19 to 20 ft the least) and
// dips below Q(20 ft) at 21 to 23 ft; from 23 ft it rises to its largest, Q(50 ft), by at most
// 1.24 kip per foot.
constexpr double Q_19 = 163.4136;
constexpr double Q_20 = 169.8259;
constexpr double Q_21 = 169.6379;

TEST(RevisedLambdaRules, RepeatAfterACatchUpRowTakesTheMethodsOwnSlope) {
  // The maximum holds every row from 1 ft to 19 ft (C grows by 0.8 * 3.14159 = 2.513272 kip a
  // row, Q by more than 6.41): C(19 ft) = 19 * 2.513272 = 47.75217 while Q = 163.4136. The row
  // at 20 ft is free and catches up: f = (169.8259 - 47.75217) / 3.14159 = 38.85731 ksf, C = Q =
  // 169.8259. At 21 ft Q = 169.6379 is below C, so the row repeats, but not the catch-up: the
  // method's own slope of the row at 20 ft, (169.8259 - 163.4136) / 3.14159 = 2.041114 ksf, C =
  // 169.8259 + 6.412342 = 176.2382. At 22 and 23 ft Q stays below C (182.6506, 189.0629), and
  // from 24 ft C is above Q(50 ft): every row repeats 2.041114 and C(50 ft) = 169.8259 + 30 *
  // 6.412342 = 362.1962 kip (repeating the catch-up gave 169.8259 + 30 * 122.0737 = 3832.04).
  const Rows r =
      side_resistance_rows(stiff_over_soft_clay(), pipe_12in(), stiff_over_soft_rows(20));
  EXPECT_DOUBLE_EQ(r.unit_friction_ksf_or_kpa[19], 0.8);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[19], 47.75217, 1e-5);
  EXPECT_NEAR(r.unit_friction_ksf_or_kpa[20], (Q_20 - 47.75217) / P12, 1e-4);  // 38.85731
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[20], Q_20, 1e-4);
  for (std::size_t j = 21; j <= 50; ++j) {
    EXPECT_NEAR(r.unit_friction_ksf_or_kpa[j], (Q_20 - Q_19) / P12, 1e-4) << j;  // 2.041114
  }
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[21], 176.2382, 1e-3);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[50], 362.1962, 1e-3);
  // Below the catch-up row the pile goes on as it does without any maximum, where C = Q down to
  // 20 ft and the rows below repeat the same slope.
  const Rows free =
      side_resistance_rows(stiff_over_soft_clay(), pipe_12in(), stiff_over_soft_rows(0));
  for (std::size_t j = 21; j <= 50; ++j) {
    EXPECT_NEAR(r.unit_friction_ksf_or_kpa[j], free.unit_friction_ksf_or_kpa[j], 1e-9) << j;
    EXPECT_NEAR(r.cumulative_side_kip_or_kn[j], free.cumulative_side_kip_or_kn[j], 1e-9) << j;
  }

  // Tension with the factor 0.7 scales that side resistance: 0.7 * 169.8259 = 118.8781 kip at
  // 20 ft with the catch-up slope 0.7 * 38.85731 = 27.20011 ksf, then 0.7 * 2.041114 =
  // 1.428780 ksf a row to 0.7 * 362.1962 = 253.5373 kip at 50 ft.
  RowInputs tension = stiff_over_soft_rows(20);
  tension.tension = true;
  tension.tension_reduction_factor = 0.7;
  const Rows t = side_resistance_rows(stiff_over_soft_clay(), pipe_12in(), tension);
  EXPECT_NEAR(t.cumulative_side_kip_or_kn[20], 118.8781, 1e-3);
  EXPECT_NEAR(t.unit_friction_ksf_or_kpa[20], 27.20011, 1e-4);
  EXPECT_NEAR(t.unit_friction_ksf_or_kpa[21], 1.428780, 1e-4);
  EXPECT_NEAR(t.unit_friction_ksf_or_kpa[50], 1.428780, 1e-4);
  EXPECT_NEAR(t.cumulative_side_kip_or_kn[50], 253.5373, 1e-3);
}

TEST(RevisedLambdaRules, RepeatsAfterACatchUpRow) {
  struct Case {
    const char* what;
    std::size_t held_rows;      // rows at 0 .. held_rows - 1 ft limited to 0.8 ksf
    std::size_t no_limit_rows;  // then rows without a maximum; a maximum of 0 below them
    bool tension;
    std::vector<std::pair<std::size_t, double>> friction;    // row, unit friction (ksf)
    std::vector<std::pair<std::size_t, double>> cumulative;  // row, side resistance (kip)
  };
  const std::vector<Case> cases{
      // The catch-up row at 20 ft of the test above, then a maximum of 0: C stays at 169.8259
      // in compression, and so 0.7 * 169.8259 = 118.8781 in tension. The tension slope of the
      // row at 21 ft is 0, below 1e-7, and repeats 0.7 times the method's own slope of the row
      // at 20 ft, 0.7 * 2.041114 = 1.428780 ksf (not the catch-up, 27.20011); the rows below
      // repeat that.
      {"a tension repeat after the catch-up",
       20,
       1,
       true,
       {{20, 27.20011}, {21, 1.428780}, {50, 1.428780}},
       {{20, 118.8781}, {21, 118.8781}, {50, 118.8781}}},
      // The maximum holds the row at 20 ft as well: C(20 ft) = 20 * 2.513272 = 50.26544. The
      // row at 21 ft catches up, f = (169.6379 - 50.26544) / 3.14159 = 37.99746 ksf, C = Q =
      // 169.6379, but its own slope (169.6379 - 169.8259) / 3.14159 = -0.0598 ksf is below
      // 1e-7: the method's rule gives the previous row's unit friction, 0.8 ksf, which the rows
      // below repeat (Q stays below C, which grows by 2.513272 kip a row against at most 1.24):
      // C(50 ft) = 169.6379 + 29 * 2.513272 = 242.5228 kip (repeating the catch-up gave 3631.4).
      {"a catch-up row where the total falls",
       21,
       30,
       false,
       {{20, 0.8}, {21, 37.99746}, {22, 0.8}, {50, 0.8}},
       {{20, 50.26544}, {21, Q_21}, {22, 172.1512}, {50, 242.5228}}},
  };
  for (const auto& c : cases) {
    RowInputs rows = stiff_over_soft_rows(c.held_rows);
    for (std::size_t j = c.held_rows + c.no_limit_rows; j < 51; ++j) {
      rows.max_unit_friction_ksf_or_kpa[j] = 0.0;
    }
    rows.tension = c.tension;
    rows.tension_reduction_factor = 0.7;
    const Rows r = side_resistance_rows(stiff_over_soft_clay(), pipe_12in(), rows);
    for (const auto& [j, f] : c.friction) {
      EXPECT_NEAR(r.unit_friction_ksf_or_kpa[j], f, 1e-4) << c.what << ", row " << j;
    }
    for (const auto& [j, q] : c.cumulative) {
      EXPECT_NEAR(r.cumulative_side_kip_or_kn[j], q, 1e-3) << c.what << ", row " << j;
    }
  }
}

TEST(RevisedLambdaRules, TensionScalesTheSideResistanceOnce) {
  const SoilColumn clay = clay_column(12, 0.06, std::vector<double>(12, 1.0));
  // No maximum: C = 0.7 Q at every row, the unit friction 0.7 times the compression slope:
  // 0.7 * 22.84831 = 15.99382 kip and 0.7 * 0.6749009 = 0.4724306 ksf at 10 ft.
  RowInputs rows = rows_at_whole_feet(12);
  rows.tension = true;
  rows.tension_reduction_factor = 0.7;
  const Rows free = side_resistance_rows(clay, pipe_12in(), rows);
  EXPECT_NEAR(free.cumulative_side_kip_or_kn[10], 15.99382, 1e-4);
  EXPECT_NEAR(free.unit_friction_ksf_or_kpa[10], 0.4724306, 1e-6);
  // With the 0.5-ksf maximum the reduced side resistance still grows by 0.7 * 1.570795 =
  // 1.0995565 kip per row (12.095122 kip at 11 ft), the unit friction 0.35 ksf: the factor
  // applies once, not again to each row's running total.
  rows.max_unit_friction_ksf_or_kpa.assign(12, 0.5);
  const Rows limited = side_resistance_rows(clay, pipe_12in(), rows);
  for (std::size_t j = 1; j < 12; ++j) {
    EXPECT_NEAR(limited.cumulative_side_kip_or_kn[j], 1.0995565 * static_cast<double>(j), 1e-5)
        << j;
    EXPECT_NEAR(limited.unit_friction_ksf_or_kpa[j], 0.35, 1e-9) << j;
  }
}

TEST(RevisedLambdaRules, LrfdFactorsEachIncrement) {
  // With the 0.5-ksf maximum each row adds 1.570795 kip. Factors 1.0 on the rows at 0 to 5 ft
  // and 0.5 from 6 ft on: W(5 ft) = 5 * 1.570795 = 7.853975, W(11 ft) = 7.853975 + 6 * 0.5 *
  // 1.570795 = 12.566360; C stays unfactored (11 * 1.570795 = 17.278745).
  RowInputs rows = rows_at_whole_feet(12, 0.5);
  for (std::size_t j = 6; j < 12; ++j) rows.lrfd_friction_factor[j] = 0.5;
  const Rows r =
      side_resistance_rows(clay_column(12, 0.06, std::vector<double>(12, 1.0)), pipe_12in(), rows);
  EXPECT_NEAR(r.factored_cumulative_side_kip_or_kn[5], 7.853975, 1e-5);
  EXPECT_NEAR(r.factored_cumulative_side_kip_or_kn[11], 12.566360, 1e-5);
  EXPECT_NEAR(r.cumulative_side_kip_or_kn[11], 17.278745, 1e-5);
}

}  // namespace
}  // namespace varno::revised_lambda

namespace varno {
namespace {

// The closed 12-in pipe embedded 10 ft with 12 segments; the column's API RP-2A defaults that
// the tip of code 3 reads.
std::unique_ptr<State> closed_pipe(bool si,
                                   const std::function<void(PileSegments&, int, double)>& soil) {
  return testing::closed_pipe_12in(si, 10.0, 12, soil).api_column_defaults().build();
}

void clay(PileSegments& seg, int i, double stress) { seg.seg_undrained_strength(i) = stress; }

void sand(PileSegments& seg, int i, double) {
  seg.seg_soil_type(i) = soil_type::SAND;
  seg.seg_friction_angle(i) = 30.0;
  seg.seg_earth_pressure_coefficient(i) = 0.8;
}

// The side resistance by the method's own rule, then the tip of code 3.
void compute_lambda(State& s) {
  testing::compute_side(s, method::REVISED_LAMBDA);
  compute_method_tip(s, method_row(method::REVISED_LAMBDA));
}

TEST(RevisedLambdaMethod, ClosedPipeInClay) {
  // cu = 1.0 ksf: the worked rows of the rules above. At 10 ft (row 11) Q = 22.84831 kip, the
  // slope 0.6749009 ksf; the API RP-2A tip of code 3 bears 9 cu in clay: 9 * 0.7853975 =
  // 7.0685778 kip.
  for (bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const double force = si ? testing::KN_PER_KIP : 1.0;
    const double stress = si ? testing::KPA_PER_KSF : 1.0;
    auto s = closed_pipe(si, clay);
    compute_lambda(*s);
    const MethodResult& r = s->results.of(method::REVISED_LAMBDA);
    EXPECT_EQ(r.method_cumulative_side(1), 0.0);
    EXPECT_NEAR(r.method_cumulative_side(11), 22.84831 * force, 1e-6 * 22.85 * force);
    EXPECT_NEAR(r.method_unit_friction(11), 0.6749009 * stress, 1e-6 * stress);
    EXPECT_NEAR(r.unfactored_tip_capacity(11), 7.0685778 * force, 1e-6 * force);
  }
  // A given tip area of 0.1 ft2 acts as 14.4 in2: mu = 3769908.1 / (14.4 * 0.1 * 29e6) =
  // 0.0902756, lambda = 0.232 + 0.032 * 2.404913 = 0.3089564, Q = 0.3089564 * 2.3 * 31.4159 =
  // 22.32413 kip.
  auto a = closed_pipe(false, clay);
  a->pile.tip_area = 0.1;
  testing::compute_side(*a, method::REVISED_LAMBDA);
  EXPECT_NEAR(a->results.of(method::REVISED_LAMBDA).method_cumulative_side(11), 22.32413, 1e-4);
}

TEST(RevisedLambdaMethod, ClosedPipeInSand) {
  // phi 30, K 0.8: u(i) = 0.8 * 0.06 (i - 0.5) * tan(30 deg) = 0.0277128 (i - 0.5), so at 10 ft
  // the mean strength is 0.0277128 * 50 / 10 = 0.1385640 against sigma = 0.3 (r = 0.46, the
  // second branch). mu = 0.0719640 * 0.1385640 = 0.0099716, lambda = 0.232 + 0.032 * 4.607997
  // = 0.3794564, Q = 0.3794564 * (0.3 + 0.2771280) * 31.4159 = 6.879922 kip; at 9 ft Q =
  // 5.721281, so the slope is 1.158641 / 3.14159 = 0.3688072 ksf. Tip of code 3: Nq(25) = 20
  // under the 100-ksf limit, 20 * 0.6 * 0.7853975 = 9.4247704 kip.
  for (bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const double force = si ? testing::KN_PER_KIP : 1.0;
    const double stress = si ? testing::KPA_PER_KSF : 1.0;
    auto s = closed_pipe(si, sand);
    compute_lambda(*s);
    const MethodResult& r = s->results.of(method::REVISED_LAMBDA);
    EXPECT_NEAR(r.method_cumulative_side(10), 5.721281 * force, 1e-6 * 5.73 * force);
    EXPECT_NEAR(r.method_cumulative_side(11), 6.879922 * force, 1e-6 * 6.88 * force);
    EXPECT_NEAR(r.method_unit_friction(11), 0.3688072 * stress, 1e-6 * stress);
    EXPECT_NEAR(r.unfactored_tip_capacity(11), 9.4247704 * force, 1e-6 * force);
  }
}

TEST(RevisedLambdaMethod, StiffOverSoftClayUnderAMaximumUnitFriction) {
  // The closed 12-in pipe embedded 50 ft in 60 segments: cu = 6 ksf with a maximum unit friction
  // of 0.8 ksf in segments 1 to 20 (0 to 20 ft), cu = 0.2 ksf without a maximum below. The rows
  // worked in the rules above: the catch-up row at 20 ft (row 21) reaches Q = 169.8259 kip, each
  // row below adds the method's own slope of that row, 2.041114 ksf * 3.14159 = 6.412342 kip, to
  // 362.1962 kip at 50 ft (row 51); in tension with the factor 0.7, 253.5373 kip.
  const auto stiff_over_soft = [](PileSegments& seg, int i, double stress) {
    seg.seg_undrained_strength(i) = (i <= 20 ? 6.0 : 0.2) * stress;
    if (i <= 20) seg.seg_max_unit_friction(i) = 0.8 * stress;
  };
  for (bool si : {false, true}) {
    for (bool tension : {false, true}) {
      SCOPED_TRACE(std::string(si ? "SI" : "English") + (tension ? ", tension" : ""));
      const double force = si ? testing::KN_PER_KIP : 1.0;
      const double stress = si ? testing::KPA_PER_KSF : 1.0;
      const double factor = tension ? 0.7 : 1.0;
      testing::StateBuilder b = testing::closed_pipe_12in(si, 50.0, 60, stiff_over_soft);
      if (tension) b.tension(0.7);
      auto s = b.api_column_defaults().build();
      testing::compute_side(*s, method::REVISED_LAMBDA);
      const MethodResult& r = s->results.of(method::REVISED_LAMBDA);
      EXPECT_NEAR(r.method_cumulative_side(21), factor * 169.8259 * force, 1e-3 * force);
      EXPECT_NEAR(r.method_unit_friction(22), factor * 2.041114 * stress, 1e-4 * stress);
      EXPECT_NEAR(r.method_cumulative_side(51), factor * 362.1962 * force, 1e-3 * force);
    }
  }
}

TEST(RevisedLambdaMethod, ZeroFrictionLengthTensionAndLrfd) {
  // A zero-friction length of 3 ft clears the strength of segments 1 to 3 while sigma still
  // averages the whole depth: at 10 ft u = 7 / 10, mu = 0.0719640 * 0.7 = 0.0503748, lambda =
  // 0.232 + 0.032 * 2.988207 = 0.3276244, Q = 0.3276244 * (0.3 + 1.4) * 31.4159 = 17.49745 kip.
  auto z = closed_pipe(false, clay);
  z->pile.zero_friction_length = 3.0;
  testing::compute_side(*z, method::REVISED_LAMBDA);
  const MethodResult& zr = z->results.of(method::REVISED_LAMBDA);
  EXPECT_EQ(zr.method_cumulative_side(4), 0.0);  // the row at 3 ft
  EXPECT_NEAR(zr.method_cumulative_side(11), 17.49745, 1e-4);

  // Tension with the factor 0.7: 0.7 * 22.84831 = 15.99382 kip at 10 ft.
  auto t = closed_pipe(false, clay);
  t->run.loading_type = loading::TENSION;
  t->run.tension_reduction_factor = 0.7;
  testing::compute_side(*t, method::REVISED_LAMBDA);
  EXPECT_NEAR(t->results.of(method::REVISED_LAMBDA).method_cumulative_side(11), 15.99382, 1e-4);

  // LRFD friction factors 0.5: the method column holds C with lrfd_option 0 and W = 0.5 C with
  // 1 (11.424156 kip at 10 ft); the unit friction is the unfactored slope either way.
  for (int option : {lrfd_option::UNFACTORED, lrfd_option::REDUCED}) {
    auto f = closed_pipe(false, clay);
    f->run.lrfd_option = option;
    for (int i = 1; i <= 12; ++i) f->seg.seg_lrfd_friction_factor(i) = 0.5;
    testing::compute_side(*f, method::REVISED_LAMBDA);
    const MethodResult& fr = f->results.of(method::REVISED_LAMBDA);
    EXPECT_NEAR(fr.method_cumulative_side(11), option == 1 ? 11.424156 : 22.84831, 1e-4);
    EXPECT_NEAR(f->side.row_factored_cumulative_side(11), 11.424156, 1e-4);
    EXPECT_NEAR(fr.method_unit_friction(11), 0.6749009, 1e-6);
  }
}

}  // namespace
}  // namespace varno
