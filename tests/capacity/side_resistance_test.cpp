// The common accumulation of side resistance along the pile: unit friction carried from the
// segments to the rows, the zero-friction length, the tension factor, the three increment
// rules, the LRFD factor and the method column.
#include "capacity/side_resistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"
#include "soil/penetration_grid.h"
#include "support/state_builder.h"

namespace varno {
namespace {

// Increment factor of a 12-in pile with 1-ft increments: dz * 0.5 * P, P = 3.14159 * 1 ft
// (3.14159 held in single precision).
constexpr double C12 = 0.5 * PI_PERIMETER;  // 1.5707950592041016 kip per ksf

// English column of `n` segments of height h from the ground surface, no user limits, LRFD
// factors 1, compression, a 12-in pile of the given embedded length.
std::unique_ptr<State> column(int n, double h, double embedded) {
  return testing::StateBuilder()
      .pipe(12.0, 0.0)
      .embedded(embedded)
      .increment(h)
      .segments(n, h)
      .build();
}

using testing::accumulate;

// A user maximum unit friction on segment i, as every variant reads it (the API RP-2A maximum
// differs only where the segment asks for the API default).
void limit_friction(State& s, int i, double fmax) {
  s.seg.seg_max_unit_friction(i) = fmax;
  s.seg.seg_api_max_unit_friction(i) = fmax;
}

void set_pairs(State& s, const std::vector<std::pair<double, double>>& pairs) {
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    s.side.segment_friction.top(i) = pairs[k].first;
    s.side.segment_friction.bottom(i) = pairs[k].second;
  }
}

// Three 1-ft segments whose friction rises, then falls: rows at 0, 1, 2 ft read 1.0 (top of
// segment 1), 1.5 (bottom of segment 1) and 1.0 (bottom of segment 2).
std::unique_ptr<State> rise_and_fall_column() {
  auto s = column(3, 1.0, 2.0);  // M = INT(2/1 + 1e-6) + 1 = 3
  set_pairs(*s, {{1.0, 1.5}, {1.5, 1.0}, {1.0, 1.0}});
  return s;
}

TEST(SideRowCount, TruncatesWithTheSinglePrecisionTolerance) {
  auto s = column(3, 1.0, 20.0);
  EXPECT_EQ(compute_row_count(s->pile), 21);
  s->pile.pile_length = 0.5;  // shorter than one increment: one row
  EXPECT_EQ(compute_row_count(s->pile), 1);
  s->pile.pile_length = 29.9999995;  // within 1e-6 of 30: 31 rows
  EXPECT_EQ(compute_row_count(s->pile), 31);
}

TEST(UnitFrictionAtDepth, LinearWithinSegmentsBoundaryTakesTheSegmentAbove) {
  auto s = column(3, 1.0, 3.0);
  set_pairs(*s, {{1.0, 1.5}, {2.0, 2.5}, {3.0, 3.5}});
  const auto& seg = s->seg;
  const auto& pairs = s->side.segment_friction;
  struct Case {
    double x;
    double f;
  };
  const std::vector<Case> cases{
      {0.0, 1.0},         // top of segment 1
      {0.5, 1.25},        // 1.0 + 0.5 * 0.5
      {1.0, 1.5},         // boundary: bottom of segment 1, not top of segment 2
      {1.0 + 5e-7, 1.5},  // within 1e-6 of the boundary: still segment 1, its bottom
      {1.5, 2.25},        // 2.0 + 0.5 * 0.5
      {2.0, 2.5},         // bottom of segment 2
      {3.0, 3.5},         // bottom of the last segment
      {4.0, 3.5},         // below the soil column: the last segment's bottom value holds
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(unit_friction_at_depth(seg, pairs, c.x, 0.0), c.f, 1e-12) << c.x;
  }
  // Zero-friction length 1.5 ft: zero while x - 1.5 <= -1e-6.
  EXPECT_EQ(unit_friction_at_depth(seg, pairs, 1.0, 1.5), 0.0);
  EXPECT_NEAR(unit_friction_at_depth(seg, pairs, 1.5, 1.5), 2.25, 1e-12);
  EXPECT_NEAR(unit_friction_at_depth(seg, pairs, 1.5 - 5e-7, 1.5), 2.25, 1e-6);
  // A friction falling to 0 at the bottom of segment 1 is held there, not carried past it:
  // 1.0 - 1.0 x (1 + 5e-7) = -5e-7 would pull against the load.
  set_pairs(*s, {{1.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}});
  EXPECT_EQ(unit_friction_at_depth(seg, pairs, 1.0 + 5e-7, 0.0), 0.0);
  // No soil column at all: no friction.
  s->seg.segment_count = 0;
  EXPECT_EQ(unit_friction_at_depth(seg, pairs, 0.0, 0.0), 0.0);
}

// The unit friction as the design states it, the heights summed from the ground surface at
// every depth until the depth lies within 1e-6 of the sum.
double friction_summed_from_the_surface(const PileSegments& seg,
                                        const PointPairs<MAX_COLUMN_SEGMENTS>& pairs, double x) {
  // Linear within segment k, not carried past its ends (a depth up to 1e-6 below its bottom).
  const auto line = [&pairs](int k, double h, double offset) {
    const double f = pairs.top(k) + (pairs.bottom(k) - pairs.top(k)) / h * offset;
    return std::clamp(f, std::min(pairs.top(k), pairs.bottom(k)),
                      std::max(pairs.top(k), pairs.bottom(k)));
  };
  const double h1 = seg.seg_height(1);
  if (x - h1 <= TOL_1E_6) return line(1, h1, x);
  double depth = h1;
  for (int k = 2; k <= seg.segment_count; ++k) {
    const double h = seg.seg_height(k);
    depth += h;
    if (x - depth <= TOL_1E_6) return line(k, h, x - depth + h);
  }
  return pairs.bottom(seg.segment_count);
}

// 500 segments of 0.2 ft with the heights the soil column stores (bottom - top, which drift in
// their last bits), friction pairs of very different sizes, and the rows of a vertical pile (on
// the boundaries) and of a battered one (inside the segments), read down the pile as the
// accumulation reads them and then up: every value exactly as summed from the surface.
TEST(UnitFrictionAtDepth, FiveHundredSegmentsReadExactlyAsSummedFromTheSurface) {
  auto s = testing::StateBuilder()
               .segments(MAX_SEGMENTS, 0.2)
               .each_segment([](PileSegments& seg, int i) {
                 seg.seg_height(i) = seg.seg_bottom_depth(i) - seg.seg_top_depth(i);
               })
               .build();
  for (int i = 1; i <= MAX_SEGMENTS; ++i) {
    const double scale = (i / 37) % 2 == 0 ? 1.0e5 : 1.0e-4;  // layers of 37 segments
    s->side.segment_friction.top(i) = scale * (1.0 / 3.0 + 0.01 * i);
    s->side.segment_friction.bottom(i) = scale * (2.0 / 3.0 + std::sqrt(i));
  }
  const auto& pairs = s->side.segment_friction;
  for (const double v : {0.2, 0.2 * std::cos(10.0 / DEGREES_PER_RADIAN)}) {
    std::vector<double> depths;
    for (int j = 1; j <= MAX_ROWS; ++j) depths.push_back((j - 1) * v);
    UnitFrictionAtDepths down(s->seg, pairs, 0.0);
    for (const double x : depths) {
      ASSERT_EQ(down(x), friction_summed_from_the_surface(s->seg, pairs, x)) << v << " " << x;
    }
    UnitFrictionAtDepths up(s->seg, pairs, 0.0);
    for (auto x = depths.rbegin(); x != depths.rend(); ++x) {
      ASSERT_EQ(up(*x), friction_summed_from_the_surface(s->seg, pairs, *x)) << v << " " << *x;
    }
  }
}

TEST(AccumulateSideResistance, ThreeIncrementRulesOnOneColumn) {
  // Segments 2 and 3 limit the unit friction to 1.2 ksf; rows 2 and 3 read those segments.
  // Rule A: increments from unclipped values, limited by (fmax(j-1) + fmax(j)) c:
  //   dQ(2) = (1.0 + 1.5) c = 2.5c (row 1 unlimited); dQ(3) = min((1.5 + 1.0) c, 2.4c) = 2.4c.
  //   Clipped friction kept apart: 1.0, 1.2, 1.0; the row friction stays 1.0, 1.5, 1.0.
  // Rule B: row 2 is clipped in place to 1.2 before row 3 uses it:
  //   dQ(2) = 2.5c; dQ(3) = min((1.2 + 1.0) c, 2.4c) = 2.2c.
  // Rule C: no maximum: dQ(2) = dQ(3) = 2.5c.
  struct Case {
    const char* name;
    SideResistanceVariant variant;
    std::vector<double> row_friction;
    std::vector<double> cumulative;  // in units of c
  };
  const std::vector<Case> cases{
      {"A", API_SIDE_VARIANT, {1.0, 1.5, 1.0}, {0.0, 2.5, 4.9}},
      {"B", USACE_SIDE_VARIANT, {1.0, 1.2, 1.0}, {0.0, 2.5, 4.7}},
      {"C", CONE_SIDE_VARIANT, {1.0, 1.5, 1.0}, {0.0, 2.5, 5.0}},
  };
  for (const auto& c : cases) {
    auto s = rise_and_fall_column();
    limit_friction(*s, 2, 1.2);
    limit_friction(*s, 3, 1.2);
    accumulate(*s, c.variant, method::API);
    for (int j = 1; j <= 3; ++j) {
      const auto k = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(s->side.row_unit_friction(j), c.row_friction[k], 1e-12) << c.name << j;
      EXPECT_NEAR(s->side.row_cumulative_side(j), c.cumulative[k] * C12, 1e-9) << c.name << j;
      EXPECT_NEAR(s->results.of(method::API).method_cumulative_side(j), c.cumulative[k] * C12, 1e-9)
          << c.name << j;
      // The grid's rows are the driver's: the accumulation works at its own vertical depths.
      EXPECT_EQ(s->grid.row_depth(j), 0.0);
    }
    EXPECT_EQ(s->side.row_side_increment(1), 0.0) << c.name;
  }
}

TEST(AccumulateSideResistance, ClippedFrictionOfRuleAAndTheNeverClippedFirstRowOfRuleB) {
  // The first row is limited to 0.5 ksf as well. Rule A reports min(f, fmax) at every row;
  // rule B never clips row 1. Both limit dQ(2) to (0.5 + 1.2) c = 1.7c < (1.0 + 1.5) c.
  auto a = rise_and_fall_column();
  auto b = rise_and_fall_column();
  for (auto* s : {a.get(), b.get()}) {
    limit_friction(*s, 1, 0.5);
    limit_friction(*s, 2, 1.2);
    limit_friction(*s, 3, 1.2);
  }
  accumulate(*a, API_SIDE_VARIANT, method::API);
  accumulate(*b, USACE_SIDE_VARIANT, method::USACE);
  EXPECT_DOUBLE_EQ(a->side.row_unit_friction_clipped(1), 0.5);
  EXPECT_DOUBLE_EQ(a->side.row_unit_friction_clipped(2), 1.2);
  EXPECT_DOUBLE_EQ(a->side.row_unit_friction_clipped(3), 1.0);
  EXPECT_DOUBLE_EQ(a->side.row_unit_friction(1), 1.0);
  EXPECT_DOUBLE_EQ(b->side.row_unit_friction(1), 1.0);
  EXPECT_NEAR(a->side.row_side_increment(2), 1.7 * C12, 1e-9);
  EXPECT_NEAR(b->side.row_side_increment(2), 1.7 * C12, 1e-9);
  // Row maxima and their increments.
  EXPECT_DOUBLE_EQ(a->side.row_max_unit_friction(1), 0.5);
  EXPECT_NEAR(a->side.row_max_increment(3), 2.4 * C12, 1e-9);
  EXPECT_NEAR(b->side.row_max_increment(2), 1.7 * C12, 1e-9);
  // The unit friction each method prints: rule A the clipped one, rule B the one clipped in
  // place.
  EXPECT_DOUBLE_EQ(a->results.of(method::API).method_unit_friction(2), 1.2);
  EXPECT_DOUBLE_EQ(a->results.of(method::API).method_unit_friction(1), 0.5);
  EXPECT_DOUBLE_EQ(b->results.of(method::USACE).method_unit_friction(2), 1.2);
  EXPECT_DOUBLE_EQ(b->results.of(method::USACE).method_unit_friction(1), 1.0);
}

TEST(AccumulateSideResistance, TensionFactorOnEveryRowExceptForTheConeMethods) {
  // In tension with a factor 0.5 the API, FHWA and USACE rows are halved, the first row too:
  // f = 0.5, 0.75, 0.5; C(3) = (0.5 + 0.75) c + (0.75 + 0.5) c = 2.5c.
  for (const auto& variant : {API_SIDE_VARIANT, USACE_SIDE_VARIANT}) {
    auto s = rise_and_fall_column();
    s->run.loading_type = loading::TENSION;
    s->run.tension_reduction_factor = 0.5;
    accumulate(*s, variant, method::USACE);
    EXPECT_DOUBLE_EQ(s->side.row_unit_friction(1), 0.5);
    EXPECT_DOUBLE_EQ(s->side.row_unit_friction(2), 0.75);
    EXPECT_NEAR(s->side.row_cumulative_side(3), 2.5 * C12, 1e-9);
  }
  // The cone-based rules handle tension themselves: C(3) = 5c as in compression.
  auto s = rise_and_fall_column();
  s->run.loading_type = loading::TENSION;
  s->run.tension_reduction_factor = 0.5;
  accumulate(*s, CONE_SIDE_VARIANT, method::NGI);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction_clipped(1), 1.0);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 5.0 * C12, 1e-9);
}

TEST(AccumulateSideResistance, ZeroFrictionLength) {
  // Zero-friction length 1.5 ft: rows at 0 and 1 ft carry nothing; row 3 at 2 ft reads 1.0.
  // dQ(2) = 0, dQ(3) = (0 + 1.0) c.
  auto s = rise_and_fall_column();
  s->pile.zero_friction_length = 1.5;
  accumulate(*s, CONE_SIDE_VARIANT, method::NGI);
  EXPECT_EQ(s->side.row_unit_friction(1), 0.0);
  EXPECT_EQ(s->side.row_unit_friction(2), 0.0);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction(3), 1.0);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 1.0 * C12, 1e-9);

  // Deeper than the pile: no friction anywhere.
  auto deep = rise_and_fall_column();
  deep->pile.zero_friction_length = 10.0;
  accumulate(*deep, API_SIDE_VARIANT, method::API);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(deep->side.row_unit_friction(j), 0.0);
    EXPECT_EQ(deep->side.row_cumulative_side(j), 0.0);
    EXPECT_EQ(deep->results.of(method::API).method_cumulative_side(j), 0.0);
  }
}

TEST(AccumulateSideResistance, LrfdFactorOfTheRowSegmentAndTheMethodColumnByOption) {
  // Rule C: dQ(2) = dQ(3) = 2.5c. Factors of segments 2 and 3 (the segments that begin at rows
  // 2 and 3): 0.5 and 0.8. W(2) = 1.25c, W(3) = 1.25c + 2.0c = 3.25c; C(3) = 5c.
  struct Case {
    int option;
    std::vector<double> method_column;  // in units of c
  };
  const std::vector<Case> cases{
      {lrfd_option::UNFACTORED, {0.0, 2.5, 5.0}},
      {lrfd_option::REDUCED, {0.0, 1.25, 3.25}},
      {7, {0.0, 2.5, 5.0}},  // any other value: unfactored
  };
  for (const auto& c : cases) {
    auto s = rise_and_fall_column();
    s->run.lrfd_option = c.option;
    s->seg.seg_lrfd_friction_factor(1) = 0.1;  // row 1 adds nothing, so its factor never acts
    s->seg.seg_lrfd_friction_factor(2) = 0.5;
    s->seg.seg_lrfd_friction_factor(3) = 0.8;
    for (int j = 1; j <= 3; ++j) s->results.of(method::UWA).method_cumulative_side(j) = 99.0;
    accumulate(*s, CONE_SIDE_VARIANT, method::UWA);
    for (int j = 1; j <= 3; ++j) {
      const auto k = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(s->results.of(method::UWA).method_cumulative_side(j), c.method_column[k] * C12,
                  1e-9)
          << c.option << " row " << j;
    }
    // The working rows end as the factored values whatever the option.
    EXPECT_NEAR(s->side.row_cumulative_side(2), 1.25 * C12, 1e-9);
    EXPECT_NEAR(s->side.row_cumulative_side(3), 3.25 * C12, 1e-9);
    EXPECT_NEAR(s->side.row_factored_cumulative_side(3), 3.25 * C12, 1e-9);
  }
}

TEST(AccumulateSideResistance, OneRowPile) {
  // Embedded 0.5 ft with 1-ft increments: M = 1. Row 1 only, its side resistance 0; row 2 is
  // not touched.
  auto s = rise_and_fall_column();
  s->pile.pile_length = 0.5;
  s->side.row_unit_friction(2) = 42.0;
  s->side.row_cumulative_side(2) = 42.0;
  s->results.of(method::API).method_cumulative_side(1) = 99.0;
  s->results.of(method::API).method_cumulative_side(2) = 42.0;
  accumulate(*s, API_SIDE_VARIANT, method::API);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction(1), 1.0);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction_clipped(1), 1.0);
  EXPECT_EQ(s->side.row_side_increment(1), 0.0);
  EXPECT_EQ(s->side.row_cumulative_side(1), 0.0);
  EXPECT_EQ(s->results.of(method::API).method_cumulative_side(1), 0.0);
  EXPECT_EQ(s->side.row_unit_friction(2), 42.0);
  EXPECT_EQ(s->side.row_cumulative_side(2), 42.0);
  EXPECT_EQ(s->results.of(method::API).method_cumulative_side(2), 42.0);
}

TEST(AccumulateSideResistance, RowsBelowTheLastSegmentTakeTheLastSegmentsValues) {
  // Two segments only, embedded 3 ft: M = 4. Rows 3 and 4 need segments 3 and 4, which the
  // column does not hold (their fields hold a maximum of 0 and a factor of 0): the values of
  // segment 2 serve. Row 4 at 3 ft lies below the column and holds segment 2's bottom, 1.0.
  // f = 1.0, 1.5, 1.0, 1.0; dQ = 0, 2.5c, 2.5c, 2.0c; C(4) = 7c.
  // Factors 1.0 and 0.5: W = 0, 1.25c, 2.5c, 3.5c.
  auto s = column(2, 1.0, 3.0);
  set_pairs(*s, {{1.0, 1.5}, {1.5, 1.0}});
  s->seg.seg_lrfd_friction_factor(2) = 0.5;
  s->run.lrfd_option = lrfd_option::UNFACTORED;
  accumulate(*s, API_SIDE_VARIANT, method::API);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction(4), 1.0);
  EXPECT_DOUBLE_EQ(s->side.row_unit_friction_clipped(4), 1.0);
  EXPECT_EQ(s->side.row_max_unit_friction(4), NO_USER_LIMIT);
  EXPECT_NEAR(s->results.of(method::API).method_cumulative_side(4), 7.0 * C12, 1e-9);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 2.5 * C12, 1e-9);
  EXPECT_NEAR(s->side.row_cumulative_side(4), 3.5 * C12, 1e-9);
}

TEST(AccumulateSideResistance, TaperReducedPerimeterOfTheFhwaVariant) {
  // Uniform 1 ksf, no maximum, embedded 2 ft: dQ(j) = (1 + 1) * 1 ft * 0.5 * P(j) = P(j).
  // Taper 1 degree, stick-up 2 ft, D = 1 ft: P(j) = 3.14159 (1 - 2 tan(0.01745) (2 + x(j))),
  // tan(0.01745 rad) = 0.0174517706:
  //   P(2) at x = 1: 3.14159 * (1 - 0.1047106) = 2.8126323
  //   P(3) at x = 2: 3.14159 * (1 - 0.1396142) = 2.7029796; C(3) = 5.5156119 kip.
  auto s = column(3, 1.0, 2.0);
  set_pairs(*s, {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
  s->pile.taper_angle = 1.0;
  s->pile.stickup_length = 2.0;
  s->results.of(method::USACE).method_cumulative_side(3) = 42.0;
  accumulate(*s, FHWA_SIDE_VARIANT, method::FHWA);
  EXPECT_NEAR(s->side.row_side_increment(2), 2.8126323, 1e-6);
  EXPECT_NEAR(s->side.row_side_increment(3), 2.7029796, 1e-6);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 5.5156119, 1e-6);
  EXPECT_NEAR(s->results.of(method::FHWA).method_cumulative_side(3), 5.5156119, 1e-6);
  EXPECT_DOUBLE_EQ(s->results.of(method::FHWA).method_unit_friction(3), 1.0);
  // Another method's results are not touched.
  EXPECT_EQ(s->results.of(method::USACE).method_cumulative_side(3), 42.0);

  // Without taper the FHWA perimeter is the constant 3.14159 * D: C(3) = 2 * 3.14159.
  s->pile.taper_angle = 0.0;
  accumulate(*s, FHWA_SIDE_VARIANT, method::FHWA);
  EXPECT_NEAR(s->results.of(method::FHWA).method_cumulative_side(3), 2.0 * PI_PERIMETER, 1e-12);
  // The taper never acts on the other variants.
  s->pile.taper_angle = 1.0;
  accumulate(*s, USACE_SIDE_VARIANT, method::USACE);
  EXPECT_NEAR(s->side.row_cumulative_side(3), 2.0 * PI_PERIMETER, 1e-12);
}

TEST(AccumulateSideResistance, IncrementsUseTheLengthAlongThePileAndSiDiameters) {
  // Battered pile: length increment 1 ft, vertical increment 0.9 ft; segments 0.9 ft high.
  // Rows lie at 0, 0.9, 1.8 ft; uniform 1 ksf gives dQ = 2 * 1 ft * 0.5 * 3.14159 = 3.14159.
  auto s = column(3, 0.9, 2.0);
  s->pile.length_increment = 1.0;
  set_pairs(*s, {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}});
  accumulate(*s, CONE_SIDE_VARIANT, method::NGI);
  EXPECT_DOUBLE_EQ(row_vertical_depth(s->pile, 3), 1.8);
  EXPECT_NEAR(s->side.row_side_increment(2), PI_PERIMETER, 1e-12);

  // SI: OD 304.8 mm, 0.3048-m increments, uniform 10 kPa:
  // dQ = 20 kPa * 0.3048 m * 0.5 * 3.14159 * 0.3048 m = 2.9186327 kN, the 0.6561347 kip of
  // 0.2088543 ksf on a 12-in pile (x 4.448222).
  auto si = testing::StateBuilder()
                .si()
                .pipe(304.8, 0.0)
                .embedded(0.6096)
                .increment(0.3048)
                .segments(3, 0.3048)
                .build();
  set_pairs(*si, {{10.0, 10.0}, {10.0, 10.0}, {10.0, 10.0}});
  accumulate(*si, CONE_SIDE_VARIANT, method::NGI);
  EXPECT_NEAR(si->side.row_side_increment(2), 2.9186327, 1e-6);
  EXPECT_NEAR(si->side.row_cumulative_side(3), 2.0 * 2.9186327, 2e-6);
}

}  // namespace
}  // namespace varno
