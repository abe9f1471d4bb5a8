#include "soil/soil_column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"
#include "soil_fixture.h"

namespace varno {
namespace {

using testing::add_layer;
using testing::add_point;
using testing::CapturedIo;
using testing::english_pile;
using testing::records_of;

constexpr int TYPE = soil_col::SOIL_TYPE;
constexpr int K = soil_col::EARTH_PRESSURE_COEFFICIENT;
constexpr int GAMMA = soil_col::EFFECTIVE_UNIT_WEIGHT;
constexpr int PHI = soil_col::FRICTION_ANGLE;
constexpr int SU = soil_col::UNDRAINED_STRENGTH;
constexpr int BLOWS = soil_col::STRENGTH_RATIO_OR_BLOW_COUNT;
constexpr int CONE = soil_col::CONE_RESISTANCE;
constexpr int USER_F = soil_col::USER_UNIT_FRICTION;
constexpr int USER_Q = soil_col::USER_UNIT_BEARING;

double radians(double degrees) { return degrees * PI_SINGLE / 180.0; }

void build(State& s) {
  build_pile_segments(s);
  compute_effective_stress_profile(s);
}

// --- Segment count, the 500-segment stop and the soil column's reach ---

struct CountCase {
  double deepest;
  double dz;
  double batter_degrees;
  int expected;
  const char* why;
};

class SegmentCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(SegmentCount, CountedAgainstTheVerticalIncrement) {
  const CountCase& c = GetParam();
  auto s = english_pile(c.deepest / 2.0, c.dz, c.deepest);
  s->pile.batter_angle = radians(c.batter_degrees);
  add_layer(*s, 0.0, c.deepest, {{TYPE, 1.0}, {GAMMA, 120.0}});
  prepare_soil_column(*s);
  EXPECT_EQ(s->seg.segment_count, c.expected) << c.why;
  EXPECT_EQ(s->pile.vertical_increment, c.dz * std::cos(radians(c.batter_degrees)));
  build(*s);
  EXPECT_EQ(s->seg.segment_count, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCount,
    ::testing::Values(CountCase{0.7, 0.1, 0.0, 7, "0.7 / 0.1 = 6.999999999999999, + 1e-6 counts 7"},
                      CountCase{50.0, 0.1, 0.0, 500, "500 segments proceed"},
                      CountCase{20.0, 1.0, 0.0, 20, "vertical: the length increment itself"},
                      // 60 / (1 cos 30 deg) = 60 / 0.8660254 = 69.28: the column reaches 59.76 ft,
                      // where one length increment per segment would stop at 60 x 0.866 = 51.96 ft.
                      CountCase{60.0, 1.0, 30.0, 69, "battered: as deep as the soil profile"},
                      // 100 / 0.2 = 500 length increments pass the limit; 100 / (0.2 cos 10 deg) =
                      // 507.7 vertical increments: 507 segments of 0.19696 ft reach 99.86 ft.
                      CountCase{100.0, 0.2, 10.0, 507, "battered: within the capacity"}));

TEST(SegmentCount, MoreThan500StopsWithTheMessageOnConsoleAndReport) {
  auto s = english_pile(10.0, 0.1, 50.1);  // 50.1 / 0.1 = 501
  add_layer(*s, 0.0, 50.1, {{TYPE, 1.0}, {GAMMA, 120.0}});
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { prepare_soil_column(*s); }));
  const std::vector<std::string> expected{
      "", "", " YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN",
      " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ",
      " SEGMENT OR CONSULT TRELVO, INC. FOR CHANGING THE DEFAULT VALUE"};
  EXPECT_EQ(records_of(out.console()), expected);
  EXPECT_EQ(records_of(out.report()), expected);
}

// A count that the I4 field cannot show follows in full, and a count that no integer field
// holds is told as the bound it exceeds, never as a clamped figure.
TEST(SegmentCount, ACountBeyondItsFieldIsToldTruly) {
  struct Case {
    double soil_depth;  // ft
    double increment;   // ft
    const char* full;   // the record after the message, or "" for none
  };
  const Case cases[] = {
      // 999.9 / 0.1 = 9999 fits I4: no record in full.
      {999.9, 0.1, ""},
      // 1000 / 0.1 = 10000 shows as ****: the count follows.
      {1000.0, 0.1, " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES 10000 SEGMENTS;"},
      // 100 / 1e-7 = 1e9, the largest count told in full.
      {100.0, 1e-7, " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES 1000000000 SEGMENTS;"},
      // 100 / 5e-8 = 2e9, past what an integer field holds.
      {100.0, 5e-8, " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES MORE THAN 1000000000 SEGMENTS;"},
      // 100 / 1e-300 = 1e302.
      {100.0, 1e-300, " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES MORE THAN 1000000000 SEGMENTS;"},
      // 1e10 / 1e-320 overflows to infinity.
      {1e10, 1e-320, " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES MORE THAN 1000000000 SEGMENTS;"},
  };
  for (const Case& c : cases) {
    auto s = english_pile(10.0, c.increment, c.soil_depth);
    add_layer(*s, 0.0, c.soil_depth, {{TYPE, 1.0}, {GAMMA, 120.0}});
    CapturedIo out;
    EXPECT_TRUE(out.stops([&] { prepare_soil_column(*s); }))
        << c.soil_depth << " / " << c.increment;
    const std::vector<std::string> report = records_of(out.report());
    ASSERT_GE(report.size(), 5u);
    const std::string full = report.size() > 5 ? report[5] : "";
    EXPECT_EQ(full.substr(0, std::string(c.full).size()), c.full)
        << c.soil_depth << " / " << c.increment;
    EXPECT_EQ(report.size(), std::string(c.full).empty() ? 5u : 6u);
    EXPECT_EQ(report[2].substr(0, 29), std::string(c.full).empty()
                                           ? " YOUR NUMBERS OF SEGMENT 9999"
                                           : " YOUR NUMBERS OF SEGMENT ****");
  }
}

TEST(SegmentCount, LimitJudgedInLengthIncrementsUnderABatteredPileToo) {
  auto s = english_pile(10.0, 0.1, 50.1);
  s->pile.batter_angle = radians(10.0);
  add_layer(*s, 0.0, 50.1, {{TYPE, 1.0}, {GAMMA, 120.0}});
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { prepare_soil_column(*s); }));
  EXPECT_EQ(records_of(out.report()).at(2), " YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN");
}

TEST(SegmentCount, FullColumnHoldsTheBottomOfSegment500) {
  auto s = english_pile(40.0, 0.1, 50.0);
  add_layer(*s, 0.0, 50.0, {{TYPE, 1.0}, {GAMMA, 100.0}});
  prepare_soil_column(*s);
  build(*s);
  ASSERT_EQ(s->seg.segment_count, 500);
  EXPECT_NEAR(s->seg.seg_top_depth(501), 50.0, 1e-9);
  EXPECT_EQ(s->seg.seg_top_depth(501), s->seg.seg_bottom_depth(500));
  // 50 ft of 100 pcf: 5 ksf at the bottom, carried as the top of "segment 501".
  EXPECT_NEAR(s->seg.seg_effective_stress.bottom(500), 5.0, 1e-9);
  EXPECT_EQ(s->seg.seg_effective_stress.top(501), s->seg.seg_effective_stress.bottom(500));
}

TEST(SoilColumnReach, BatteredColumnCoversTheTipAndItsWindow) {
  // 60 ft embedded at a batter of 30 deg: tip 51.96 ft deep, soil to 60 ft.
  auto s = english_pile(60.0, 1.0, 60.0);
  s->pile.batter_angle = radians(30.0);
  add_layer(*s, 0.0, 60.0, {{TYPE, 1.0}, {GAMMA, 120.0}});
  prepare_soil_column(*s);
  build(*s);
  const double v = std::cos(radians(30.0));
  const int n = s->seg.segment_count;
  ASSERT_EQ(n, 69);
  // Tops are sums of the vertical increment; the rows reach segment 61 (the tip row).
  double top = 0.0;
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(s->seg.seg_top_depth(i), top);
    top += v;
    EXPECT_EQ(s->seg.seg_bottom_depth(i), top);
    EXPECT_EQ(s->seg.seg_height(i), s->seg.seg_bottom_depth(i) - s->seg.seg_top_depth(i));
  }
  EXPECT_GT(s->seg.seg_bottom_depth(n), 60.0 * v + 2.0);  // tip plus two diameters
}

TEST(SoilColumnReach, TenDegreeBatterGivesSegmentsOfTheCosineHeight) {
  auto s = english_pile(20.0, 1.0, 30.0);
  s->pile.batter_angle = radians(10.0);
  add_layer(*s, 0.0, 30.0, {{TYPE, 1.0}, {GAMMA, 120.0}});
  prepare_soil_column(*s);
  build(*s);
  EXPECT_NEAR(s->seg.seg_height(1), 0.98480775, 1e-8);
  EXPECT_EQ(s->seg.seg_top_depth(3), s->seg.seg_height(1) + s->seg.seg_height(2));
  EXPECT_EQ(s->seg.segment_count, 30);  // 30 / 0.9848 = 30.46
}

TEST(SoilColumnReach, ColumnEndingAboveTheTipStops) {
  // Reached only when the soil-extent check is bypassed: 40 ft of soil, 50 ft of pile.
  auto s = english_pile(50.0, 1.0, 40.0);
  add_layer(*s, 0.0, 40.0, {{TYPE, 1.0}, {GAMMA, 120.0}});
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { prepare_soil_column(*s); }));
  EXPECT_NE(out.report().find("THE SOIL COLUMN OF 40 SEGMENTS ENDS AT A DEPTH OF 40.00 FT."),
            std::string::npos);
  EXPECT_NE(out.console().find("ABOVE THE PILE TIP AT A DEPTH OF 50.00 FT."), std::string::npos);
}

TEST(SoilColumnReach, ColumnEndingInTheTipSegmentProceeds) {
  // 20 segments to 20 ft; the tip row 21 lies at the column's bottom.
  auto s = english_pile(20.0, 1.0, 20.0);
  add_layer(*s, 0.0, 20.0, {{TYPE, 1.0}, {GAMMA, 120.0}});
  EXPECT_NO_THROW(prepare_soil_column(*s));
}

TEST(SoilColumnReach, MoreThan500RowsStopsBeforeAnyPass) {
  // 55 ft / 0.1 ft gives 551 rows while the 40 ft of soil hold 400 segments.
  auto s = english_pile(55.0, 0.1, 40.0);
  add_layer(*s, 0.0, 40.0, {{TYPE, 1.0}, {GAMMA, 120.0}});
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { prepare_soil_column(*s); }));
  EXPECT_NE(out.report().find("GIVES 551 RESULT ROWS, MORE THAN THE 500"), std::string::npos);
}

// --- Snapping of the profile points ---

struct SnapCase {
  std::vector<double> read;
  std::vector<double> snapped;
  const char* why;
};

class Snapping : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snapping, PointsMoveToTheIncrement) {
  const SnapCase& c = GetParam();
  auto s = english_pile(c.read.back() / 2.0, 1.0, c.read.back());
  for (const double d : c.read) add_point(*s, d, {{TYPE, 1.0}, {GAMMA, 120.0}});
  prepare_soil_column(*s);
  for (std::size_t i = 0; i < c.snapped.size(); ++i) {
    EXPECT_EQ(s->soil.point_depth(static_cast<int>(i) + 1), c.snapped[i]) << c.why << " " << i;
  }
  EXPECT_EQ(s->soil.deepest_soil_depth, c.read.back());  // not snapped
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Snapping,
    ::testing::Values(
        SnapCase{{0, 10, 10.3, 20}, {0, 10, 10, 20}, "gap 0.3 < 0.5 dz: joins the point above"},
        SnapCase{{0, 10, 10.7, 20}, {0, 10, 11, 20}, "0.5 dz <= 0.7 < dz: one increment"},
        SnapCase{{0, 10, 10.5, 20}, {0, 10, 11, 20}, "half an increment grows to one"},
        SnapCase{{0, 10, 10, 20}, {0, 10, 10, 20}, "a boundary stays together"},
        SnapCase{{0, 0.4, 0.8, 5}, {0, 0, 1, 5}, "each against the point above as snapped"}));

TEST(Snapping, AGapOfHalfAnIncrementGrowsInBothUnitSystems) {
  // Points 0, 58.34 and 60.82 ft with dz = 4.96 ft: the gap of 2.48 ft is half an increment
  // and grows to one, 58.34 + 4.96 = 63.30 ft. In doubles 60.82 - 58.34 is 2.479999999999997 in
  // feet but 0.755904000000001 against 0.755904 in metres: the tie went the other way in
  // English only.
  for (const bool si : {false, true}) {
    const double l = si ? 0.3048 : 1.0;
    auto s = english_pile(50.0 * l, 4.96 * l, 80.0 * l, si);
    for (const double d : {0.0, 58.34, 60.82, 80.0}) add_point(*s, d * l, {{TYPE, 1.0}});
    prepare_soil_column(*s);
    EXPECT_NEAR(s->soil.point_depth(3), (58.34 + 4.96) * l, 1e-9) << (si ? "SI" : "English");
  }
}

// --- Soil values at the segment middles ---

TEST(SegmentValues, InterpolatedAtTheMiddleAndTakenFromTheLayerBelowABoundary) {
  auto s = english_pile(10.0, 1.0, 20.0);
  // Layer 1: sand code at its top, clay code at its bottom; K from 1.0 to 0; phi 30 to 40.
  add_point(*s, 0.0, {{TYPE, 1.0}, {K, 1.0}, {GAMMA, 120.0}, {PHI, 30.0}});
  add_point(*s, 10.0, {{TYPE, 2.0}, {K, 0.0}, {GAMMA, 120.0}, {PHI, 40.0}});
  // Layer 2: K 0 at both points.
  add_layer(*s, 10.0, 20.0, {{TYPE, 2.0}, {GAMMA, 60.0}, {SU, 1.0}});
  build(*s);
  const auto& g = s->seg;
  // Segment 1, middle at 0.5 ft: 1 + (0 - 1) / 10 * 0.5 = 0.95; 30 + 10 / 10 * 0.5 = 30.5.
  EXPECT_DOUBLE_EQ(g.seg_earth_pressure_coefficient(1), 0.95);
  EXPECT_DOUBLE_EQ(g.seg_friction_angle(1), 30.5);
  // Segment 10, middle at 9.5 ft: K 0.05, not 0 and not defaulted; the type of the upper point.
  EXPECT_NEAR(g.seg_earth_pressure_coefficient(10), 0.05, 1e-15);
  EXPECT_EQ(g.seg_soil_type(10), 1.0);
  // Segment 11 starts on the boundary at 10 ft: layer 2, whose K of 0 becomes 0.8.
  EXPECT_EQ(g.seg_soil_type(11), 2.0);
  EXPECT_EQ(g.seg_effective_unit_weight(11), 60.0);
  EXPECT_EQ(g.seg_earth_pressure_coefficient(11), 0.800000011920929);
  EXPECT_EQ(g.seg_undrained_strength(20), 1.0);
}

TEST(SegmentValues, ExtrapolatedAboveAFirstPointBelowTheGround) {
  auto s = english_pile(10.0, 1.0, 10.0);
  add_point(*s, 2.0, {{TYPE, 1.0}, {GAMMA, 100.0}});
  add_point(*s, 10.0, {{TYPE, 1.0}, {GAMMA, 116.0}});
  build(*s);
  // 2 pcf per ft: at the middle of segment 1 (0.5 ft), 100 + 16 / 8 * (0.5 - 2) = 97.
  EXPECT_DOUBLE_EQ(s->seg.seg_effective_unit_weight(1), 97.0);
}

// A layer without limits of the user's (the marker 9999999) above a gap and a layer with a
// maximum unit friction of 0.03 ksf and bearing of 50 ksf, increment 1 ft: segment 11 (10 to
// 11 ft) starts in the gap, its middle at 10.5 ft.
struct LimitGapCase {
  double gap_bottom;  // ft, the top of the layer with limits
  double friction;    // ksf, expected maximum unit friction of segment 11
  double bearing;     // ksf, expected maximum unit bearing of segment 11
  const char* why;
};

class LimitBesideNoLimit : public ::testing::TestWithParam<LimitGapCase> {};

TEST_P(LimitBesideNoLimit, FollowsTheLineOnlyBetweenItsPoints) {
  const LimitGapCase& c = GetParam();
  auto s = english_pile(10.0, 1.0, 20.0);
  add_layer(*s, 0.0, 10.0,
            {{TYPE, 1.0},
             {GAMMA, 120.0},
             {soil_col::MAX_UNIT_FRICTION, NO_USER_LIMIT},
             {soil_col::MAX_UNIT_BEARING, NO_USER_LIMIT}});
  add_layer(*s, c.gap_bottom, 20.0,
            {{TYPE, 1.0},
             {GAMMA, 120.0},
             {soil_col::MAX_UNIT_FRICTION, 0.03},
             {soil_col::MAX_UNIT_BEARING, 50.0}});
  build(*s);
  EXPECT_NEAR(s->seg.seg_max_unit_friction(11), c.friction, 1e-6) << c.why;
  EXPECT_NEAR(s->seg.seg_max_unit_bearing(11), c.bearing, 1e-6) << c.why;
  // A value that the pair gives at both points is extended past them as before.
  EXPECT_EQ(s->seg.seg_effective_unit_weight(11), 120.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitBesideNoLimit,
    ::testing::Values(
        // Middle within the gap of 0.6 ft: the line, 9999999 - (9999999 - 0.03) / 0.6 * 0.5.
        LimitGapCase{10.6, 9999999.0 - (9999999.0 - 0.03) / 0.6 * 0.5,
                     9999999.0 - (9999999.0 - 50.0) / 0.6 * 0.5, "between the points"},
        // Middle 0.1 ft below the gap of 0.4 ft: the line carried on would give
        // 9999999 - (9999999 - 0.03) / 0.4 * 0.5 = -2499999.7 ksf, a limit far below zero that
        // takes the segment's side and tip resistance with it; the point passed holds.
        LimitGapCase{10.4, 0.03, 50.0, "past the lower point"}));

TEST(SegmentValues, AValueOfZeroOrMoreIsNotCarriedBelowZero) {
  // Clay to 10 ft (cu 2 ksf, K 1.5, 120 pcf), a gap, then from 11.4 ft sand without a strength
  // or a K of its own (0) and of 30 pcf; increment 1 ft. Segment 12 (11 to 12 ft) starts in the
  // gap and its middle at 11.5 ft lies 0.1 ft below the gap's lower point: the gap's line carried
  // on gives cu = 2 - 2 / 1.4 x 1.5 = -0.1429 ksf and K = 1.5 - 1.5 / 1.4 x 1.5 = -0.1071; both
  // are held at zero (K then takes its default 0.8). The unit weight stays on its line:
  // 120 - 90 / 1.4 x 1.5 = 23.57 pcf.
  auto s = english_pile(10.0, 1.0, 40.0);
  add_layer(*s, 0.0, 10.0, {{TYPE, 2.0}, {K, 1.5}, {GAMMA, 120.0}, {SU, 2.0}});
  add_layer(*s, 11.4, 40.0, {{TYPE, 1.0}, {GAMMA, 30.0}, {PHI, 30.0}});
  build(*s);
  const auto& g = s->seg;
  EXPECT_EQ(g.seg_soil_type(12), 2.0);  // the pair's upper point
  EXPECT_EQ(g.seg_undrained_strength(12), 0.0);
  EXPECT_EQ(g.seg_earth_pressure_coefficient(12), 0.800000011920929);
  EXPECT_NEAR(g.seg_effective_unit_weight(12), 120.0 - 90.0 / 1.4 * 1.5, 1e-9);
  // Within the gap the line holds: segment 11 (10 to 11 ft), middle 10.5 ft,
  // cu = 2 - 2 / 1.4 x 0.5 = 1.2857 ksf.
  EXPECT_NEAR(g.seg_undrained_strength(11), 2.0 - 2.0 / 1.4 * 0.5, 1e-12);
}

TEST(SegmentValues, BelowTheLastPointTheLastValuesAreHeld) {
  // The last point at 19.3 ft, the profile's deepest depth 22 ft.
  auto s = english_pile(15.0, 1.0, 22.0);
  add_layer(*s, 0.0, 10.0, {{TYPE, 2.0}, {GAMMA, 50.0}});
  add_point(*s, 10.0, {{TYPE, 1.0}, {GAMMA, 60.0}});
  add_point(*s, 19.3, {{TYPE, 3.0}, {GAMMA, 69.3}});
  build(*s);
  ASSERT_EQ(s->seg.segment_count, 22);
  // Segment 20 (19 to 20 ft) starts above the last point: extended along the layer's line,
  // 60 + 9.3 / 9.3 * 9.5 = 69.5.
  EXPECT_NEAR(s->seg.seg_effective_unit_weight(20), 69.5, 1e-12);
  // Segments 21 and 22 start below it: the values of the last point, the type of the pair.
  for (const int i : {21, 22}) {
    EXPECT_EQ(s->seg.seg_effective_unit_weight(i), 69.3) << i;
    EXPECT_EQ(s->seg.seg_soil_type(i), 1.0) << i;
  }
}

TEST(SegmentValues, FirstLayerSnappedToNothingBelowTheGround) {
  // Points 5, 5.3 snap to 5, 5: the segments above 5 ft hold the values of point 1.
  auto s = english_pile(10.0, 1.0, 10.0);
  add_point(*s, 5.0, {{TYPE, 1.0}, {GAMMA, 110.0}});
  add_point(*s, 5.3, {{TYPE, 1.0}, {GAMMA, 115.0}});
  add_layer(*s, 5.3, 10.0, {{TYPE, 2.0}, {GAMMA, 55.0}});
  prepare_soil_column(*s);
  build(*s);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(s->seg.seg_effective_unit_weight(i), 110.0) << i;
    EXPECT_TRUE(std::isfinite(s->seg.seg_effective_stress.bottom(i))) << i;
  }
  EXPECT_EQ(s->seg.seg_effective_unit_weight(6), 55.0);
}

struct UserUnitCase {
  int unit_system;
  int loading_type;
  double given;
  double expected;
  const char* why;
};

class UserUnits : public ::testing::TestWithParam<UserUnitCase> {};

TEST_P(UserUnits, ReducedOnlyInTension) {
  const UserUnitCase& c = GetParam();
  auto s = english_pile(10.0, 1.0, 10.0, c.unit_system == unit_system::SI);
  s->run.loading_type = c.loading_type;
  s->run.tension_reduction_factor = 0.7;
  add_layer(*s, 0.0, 10.0, {{TYPE, 2.0}, {USER_F, c.given}, {USER_Q, 2.0 * c.given}});
  build(*s);
  EXPECT_NEAR(s->seg.seg_user_unit_friction(5), c.expected, 1e-12) << c.why;
  EXPECT_NEAR(s->seg.seg_user_unit_bearing(5), 2.0 * c.expected, 1e-12) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserUnits,
    ::testing::Values(UserUnitCase{1, 1, 500.0, 0.35, "English tension: 500 psf x 0.7 / 1000"},
                      UserUnitCase{1, 2, 500.0, 0.5, "English compression: 500 psf / 1000"},
                      UserUnitCase{2, 1, 24.0, 16.8, "SI tension: 24 kPa x 0.7"},
                      UserUnitCase{2, 2, 24.0, 24.0, "SI compression: 24 kPa"}));

// --- Effective stress, friction angle, undrained strength ---

TEST(EffectiveStress, MissingFrictionAngleAndStrengthAreCompleted) {
  auto s = english_pile(10.0, 1.0, 10.0);
  // Sand without phi, N = 0; clay without su, qc = 30000 psf; clay without phi, YSR 2.
  add_layer(*s, 0.0, 4.0, {{TYPE, 1.0}, {GAMMA, 120.0}, {BLOWS, 0.0}});
  add_layer(*s, 4.0, 7.0, {{TYPE, 2.0}, {GAMMA, 50.0}, {CONE, 30000.0}});
  add_layer(*s, 7.0, 10.0, {{TYPE, 2.0}, {GAMMA, 50.0}, {BLOWS, 2.0}, {SU, 0.8}});
  build(*s);
  EXPECT_EQ(s->seg.seg_friction_angle(2), 0.0);             // no blow count: no estimate
  EXPECT_DOUBLE_EQ(s->seg.seg_undrained_strength(5), 2.0);  // 30000 / 1000 / 15 ksf
  EXPECT_GT(s->seg.seg_friction_angle(9), 0.0);             // estimated whatever the soil type
  EXPECT_EQ(s->seg.seg_undrained_strength(9), 0.8);         // given: kept
}

TEST(EffectiveStress, SiStressesAndStrengths) {
  // 4 m of 17.237 kN/m3: 68.948 kPa = 10 psi at the bottom of the segment; with N = 10 the
  // estimate is 33.75 degrees (chart 35, limit 35 - 10/40 x 5). qc 1500 kPa gives 100 kPa.
  auto s = english_pile(4.0, 4.0, 4.0, true);
  add_layer(*s, 0.0, 4.0,
            {{TYPE, 1.0}, {GAMMA, KPA_PER_PSI * 10.0 / 4.0}, {BLOWS, 10.0}, {CONE, 1500.0}});
  build(*s);
  EXPECT_NEAR(s->seg.seg_effective_stress.bottom(1), 68.94800186157227, 1e-9);
  EXPECT_NEAR(s->seg.seg_friction_angle(1), 33.75, 1e-9);
  EXPECT_DOUBLE_EQ(s->seg.seg_undrained_strength(1), 100.0);
}

// Uniform English column of 60 pcf, 1 ft segments: p'b(i) = 0.06 i ksf.
std::unique_ptr<State> uniform_column(int segments, double soil_type, double phi) {
  auto s = english_pile(segments - 5.0, 1.0, segments);
  add_layer(*s, 0.0, segments, {{TYPE, soil_type}, {GAMMA, 60.0}, {PHI, phi}});
  return s;
}

TEST(CriticalDepth, ByStressAtTheFirstSegmentAbove3Point5Ksf) {
  auto s = uniform_column(70, 1.0, 30.0);
  s->run.critical_depth_option = 1;
  s->run.critical_depth = 12.0;  // as read: not the one in force under option 1
  build(*s);
  EXPECT_NEAR(s->seg.seg_effective_stress.bottom(58), 3.48, 1e-12);
  EXPECT_EQ(s->seg.critical_depth, 59.0);  // 3.54 > 3.5
  EXPECT_EQ(s->run.critical_depth, 12.0);
  // From 59 ft down the limited stress is that at 59 ft: p't(58) + (59 - 57) x 0.06 = 3.54.
  EXPECT_NEAR(s->seg.seg_critical_effective_stress.bottom(58), 3.48, 1e-12);
  for (const int i : {59, 60, 70}) {
    EXPECT_NEAR(s->seg.seg_critical_effective_stress.bottom(i), 3.54, 1e-12) << i;
  }
  EXPECT_EQ(s->seg.seg_critical_effective_stress.top(60),
            s->seg.seg_critical_effective_stress.bottom(59));
}

TEST(CriticalDepth, SiThresholdIs167Point58Kpa) {
  // 10 kN/m3, 1 m segments: 160 kPa at 16 m, 170 kPa at 17 m.
  auto s = english_pile(15.0, 1.0, 20.0, true);
  s->run.critical_depth_option = 1;
  add_layer(*s, 0.0, 20.0, {{TYPE, 1.0}, {GAMMA, 10.0}, {PHI, 30.0}});
  build(*s);
  EXPECT_EQ(s->seg.critical_depth, 17.0);
}

struct LimitCase {
  int option;
  double user_depth;
  double soil_type;
  double phi;
  double diameter_in;
  double limit_depth;  // 0: no limit
  const char* why;
};

class CriticalStress : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CriticalStress, LimitedAtTheCriticalDepthOrNotAtAll) {
  const LimitCase& c = GetParam();
  auto s = uniform_column(50, c.soil_type, c.phi);
  s->run.critical_depth_option = c.option;
  s->run.critical_depth = c.user_depth;
  s->pile.outside_diameter = c.diameter_in;
  build(*s);
  const auto& p = s->seg.seg_effective_stress;
  const auto& lim = s->seg.seg_critical_effective_stress;
  EXPECT_EQ(lim.bottom(1), p.bottom(1));
  EXPECT_EQ(lim.top(1), 0.0);
  for (int i = 2; i <= 50; ++i) {
    const double bottom = s->seg.seg_bottom_depth(i);
    const double expected =
        (c.limit_depth == 0.0 || bottom < c.limit_depth) ? p.bottom(i) : 0.06 * c.limit_depth;
    EXPECT_NEAR(lim.bottom(i), expected, 1e-12) << c.why << " segment " << i;
    EXPECT_EQ(lim.top(i), lim.bottom(i - 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CriticalStress,
    ::testing::Values(LimitCase{2, 20.0, 1.0, 30.0, 12.0, 20.0,
                                "user depth 20 ft: 0.06 x 20 = 1.2 ksf below"},
                      LimitCase{0, 0.0, 1.0, 30.0, 24.0, 20.0, "sand phi 30, D 2 ft: 10 D = 20 ft"},
                      LimitCase{0, 0.0, 1.0, 35.0, 24.0, 30.0, "phi 35: 15 D = 30 ft"},
                      LimitCase{0, 0.0, 1.0, 36.0, 24.0, 40.0, "phi 36: 20 D = 40 ft"},
                      LimitCase{0, 0.0, 3.0, 32.9, 12.0, 10.0, "silt is cohesionless here: 10 D"},
                      LimitCase{0, 0.0, 2.0, 0.0, 24.0, 0.0, "all clay under option 0: no limit"},
                      LimitCase{2, 0.0, 1.0, 30.0, 24.0, 0.0, "user depth 0: no limit"},
                      LimitCase{1, 0.0, 1.0, 30.0, 24.0, 0.0,
                                "by stress, never above 3.5 ksf (3.0 at 50 ft): no limit"}));

TEST(CriticalStress, ClaySegmentsTakeTheDepthOfTheSandAboveOrOfTheDeepestSand) {
  // Clay 0-20 ft over sand 20-50 ft (phi 30, D 1 ft: 10 ft), uniform 60 pcf.
  auto s = english_pile(40.0, 1.0, 50.0);
  add_layer(*s, 0.0, 20.0, {{TYPE, 2.0}, {GAMMA, 60.0}});
  add_layer(*s, 20.0, 50.0, {{TYPE, 1.0}, {GAMMA, 60.0}, {PHI, 30.0}});
  build(*s);
  // The clay at the head of the column takes the 10 ft of the deepest sand segment: from
  // 10 ft down every segment carries the stress at 10 ft, 0.6 ksf.
  for (const int i : {10, 11, 20, 21, 50}) {
    EXPECT_NEAR(s->seg.seg_critical_effective_stress.bottom(i), 0.6, 1e-12) << i;
  }
  EXPECT_NEAR(s->seg.seg_critical_effective_stress.bottom(9), 0.54, 1e-12);

  // Sand 0-10 ft (phi 36, D 1 ft: 20 ft) over clay: the clay keeps the 20 ft of the sand.
  auto t = english_pile(40.0, 1.0, 50.0);
  add_layer(*t, 0.0, 10.0, {{TYPE, 1.0}, {GAMMA, 60.0}, {PHI, 36.0}});
  add_layer(*t, 10.0, 50.0, {{TYPE, 2.0}, {GAMMA, 60.0}});
  build(*t);
  EXPECT_NEAR(t->seg.seg_critical_effective_stress.bottom(19), 1.14, 1e-12);
  EXPECT_NEAR(t->seg.seg_critical_effective_stress.bottom(45), 1.2, 1e-12);
}

TEST(EffectiveStress, TwoLayersWithAWaterTableWorkedByHand) {
  // English, vertical, 2 ft segments, OD 12 in (D = 1 ft), critical depth by density.
  //   Layer 1, 0-10 ft: sand above the water, moist 120 pcf, no phi given, N = 10.
  //   Water table at 10 ft (the first point below 75 pcf).
  //   Layer 2, 10-30 ft: clay, buoyant 120 - 62.4 = 57.6 pcf, no su given, qc 30000 psf.
  // The stress uses the effective unit weights as given; the water table enters through
  // the buoyant weight of layer 2 only.
  //   Sand segments 1..5: 2 x 120 / 1000 = 0.24 ksf each, p'b(i) = 0.24 i; 1.2 ksf at 10 ft.
  //   Clay segments 6..15: 2 x 57.6 / 1000 = 0.1152 ksf each; p'b(15) = 1.2 + 10 x 0.1152
  //   = 2.352 ksf at 30 ft.
  //   phi of segment 1: 0.24 ksf = 240 / 144 = 1.6667 psi; chart 38 + (1.6667/20)(32 - 38)
  //   = 37.5; limit 35 - (1.6667/40) x 5 = 34.7917: phi = 34.7917.
  //   phi of segment 5: 1.2 ksf = 8.3333 psi; chart 38 - 2.5 = 35.5; limit 35 - 1.0417 =
  //   33.9583: phi = 33.9583, between 33 and 36, so 15 D = 15 ft.
  //   Clay segments 6..15 take the 15 ft of segment 5. Segment 8 (14-16 ft) is the first to
  //   reach 15 ft; the stress there comes from segment 7: p't(7) + (15 - 12) x 57.6 / 1000
  //   = 1.3152 + 0.1728 = 1.488 ksf (= 1.2 + 5 x 0.0576).
  //   su of the clay: 30000 / 1000 / 15 = 2 ksf.
  auto s = english_pile(20.0, 2.0, 30.0);
  add_layer(*s, 0.0, 10.0, {{TYPE, 1.0}, {GAMMA, 120.0}, {BLOWS, 10.0}});
  add_layer(*s, 10.0, 30.0, {{TYPE, 2.0}, {GAMMA, 57.6}, {CONE, 30000.0}});
  s->soil.water_table_depth = 10.0;
  build(*s);
  const auto& g = s->seg;
  ASSERT_EQ(g.segment_count, 15);
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(g.seg_effective_stress.bottom(i), 0.24 * i, 1e-12);
  EXPECT_NEAR(g.seg_effective_stress.top(6), 1.2, 1e-12);
  EXPECT_NEAR(g.seg_effective_stress.bottom(6), 1.3152, 1e-12);
  EXPECT_NEAR(g.seg_effective_stress.bottom(15), 2.352, 1e-12);
  EXPECT_NEAR(g.seg_friction_angle(1), 35.0 - 5.0 * (240.0 / 144.0) / 40.0, 1e-12);
  EXPECT_NEAR(g.seg_friction_angle(1), 34.7917, 1e-4);
  EXPECT_NEAR(g.seg_friction_angle(5), 33.9583, 1e-4);
  EXPECT_EQ(g.seg_friction_angle(6), 0.0);  // clay without phi or YSR
  EXPECT_DOUBLE_EQ(g.seg_undrained_strength(6), 2.0);
  for (int i = 2; i <= 7; ++i) {
    EXPECT_EQ(g.seg_critical_effective_stress.bottom(i), g.seg_effective_stress.bottom(i)) << i;
  }
  for (int i = 8; i <= 15; ++i) {
    EXPECT_NEAR(g.seg_critical_effective_stress.bottom(i), 1.488, 1e-12) << i;
  }
}

TEST(EffectiveStress, BothPassesGiveTheSameColumn) {
  auto s = uniform_column(70, 1.0, 0.0);
  s->soil.soil(1, BLOWS) = 20.0;
  s->soil.soil(2, BLOWS) = 40.0;
  s->run.critical_depth_option = 1;
  build(*s);
  const double phi = s->seg.seg_friction_angle(30);
  const double limited = s->seg.seg_critical_effective_stress.bottom(65);
  const double depth = s->seg.critical_depth;
  build(*s);
  EXPECT_EQ(s->seg.seg_friction_angle(30), phi);
  EXPECT_EQ(s->seg.seg_critical_effective_stress.bottom(65), limited);
  EXPECT_EQ(s->seg.critical_depth, depth);
}

}  // namespace
}  // namespace varno
