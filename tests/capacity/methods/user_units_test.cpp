// The user unit load transfers: the end bearing of the self-weight tip in tension (code 9); the
// method on a closed pipe in clay and in sand, in tension and with the LRFD factors; the tip area
// by plug condition, the end bearing from the segment that ends at each row, the side resistance
// summed along the pile with and without the LRFD friction factors, and a battered pile.
#include "capacity/methods/user_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(UserUnitsEndBearing, TensionPassBearsNothingInCohesionlessSoil) {
  // Code 9: sand and silt points bear 0 rather than keep an earlier tip's values; clay 9 cu.
  auto s = testing::end_bearing_column(tip_method::USER_UNITS_TENSION, soil_type::SAND, 3);
  s->seg.seg_soil_type(2) = soil_type::CLAY;
  s->seg.seg_undrained_strength(2) = 1.0;
  s->seg.seg_soil_type(3) = soil_type::SILT;
  for (int i = 1; i <= 3; ++i) {
    testing::set_stress(*s, i, 1.0, 1.0);
    s->tip.point_unit_end_bearing.top(i) = 77.0;
    s->tip.point_unit_end_bearing.bottom(i) = 77.0;
  }
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 1), 0.0);
  EXPECT_EQ(testing::q_top(*s, 2), 9.0);
  EXPECT_EQ(testing::q_top(*s, 3), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 3), 0.0);
}

// The closed 12-in pipe embedded 10 ft with 12 segments of the given soil type, the user's unit
// side friction 1.0 ksf and unit end bearing 100 ksf (47.880259 and 4788.0259 kPa) throughout.
std::unique_ptr<State> user_pipe(bool si, double type) {
  return testing::closed_pipe_12in(si, 10.0, 12,
                                   [type](PileSegments& seg, int i, double stress) {
                                     seg.seg_soil_type(i) = type;
                                     seg.seg_undrained_strength(i) = stress;
                                     seg.seg_friction_angle(i) = 30.0;
                                     seg.seg_user_unit_friction(i) = 1.0 * stress;
                                     seg.seg_user_unit_bearing(i) = 100.0 * stress;
                                   })
      .with([](State& s) { s.user_units_gate = true; })
      .build();
}

TEST(UserUnitsMethod, ClosedPipeInClayAndInSand) {
  // Compression: SK(j) = 1.0 * 1 * 3.14159 (j - 1), 31.415901 kip at 10 ft; the full section
  // 0.7853975 ft2 under 100 ksf, 78.539753 kip at every row; the unit friction of each row is
  // the user's 1.0 ksf. The soil type plays no part. SI: the same in kN and kPa.
  for (double type : {soil_type::CLAY, soil_type::SAND}) {
    for (bool si : {false, true}) {
      SCOPED_TRACE(std::string(si ? "SI " : "English ") +
                   (type == soil_type::SAND ? "sand" : "clay"));
      const double force = si ? testing::KN_PER_KIP : 1.0;
      auto s = user_pipe(si, type);
      testing::compute_side(*s, method::USER_UNITS);
      const MethodResult& r = s->results.of(method::USER_UNITS);
      EXPECT_EQ(r.method_cumulative_side(1), 0.0);
      EXPECT_NEAR(r.method_cumulative_side(11), 31.415901 * force, 1e-6 * 31.42 * force);
      EXPECT_NEAR(r.unfactored_tip_capacity(1), 78.539753 * force, 1e-6 * 78.54 * force);
      EXPECT_NEAR(r.unfactored_tip_capacity(11), 78.539753 * force, 1e-6 * 78.54 * force);
      EXPECT_DOUBLE_EQ(r.method_unit_friction(11), s->seg.seg_user_unit_friction(11));
    }
  }
}

TEST(UserUnitsMethod, TensionKeepsTheSideAndTakesTheSelfWeightTip) {
  // In tension the side resistance stays (31.415901 kip at 10 ft) and the tip of code 9 is the
  // self weight of the steel pipe, above the water table: 0.49 kcf * 0.7853975 (144 - 121) /
  // 144 ft2 * 10 ft = 0.6146826 kip; SI 76.972633 kN/m3 * 0.0116543 m2 * 3.048 m = 2.734237 kN
  // (the steel unit weights of the two systems agree to 3e-6).
  for (bool si : {false, true}) {
    SCOPED_TRACE(si ? "SI" : "English");
    auto s = user_pipe(si, soil_type::SAND);
    s->run.loading_type = loading::TENSION;
    s->run.tension_reduction_factor = 0.7;
    const MethodRow& row = method_row(method::USER_UNITS);
    testing::compute_side(*s, method::USER_UNITS);
    ASSERT_TRUE(tip_follows_side_friction(row, s->run));
    compute_method_tip(*s, row);
    const MethodResult& r = s->results.of(method::USER_UNITS);
    const double force = si ? testing::KN_PER_KIP : 1.0;
    EXPECT_NEAR(r.method_cumulative_side(11), 31.415901 * force, 1e-6 * 31.42 * force);
    EXPECT_NEAR(r.unfactored_tip_capacity(11), si ? 2.734237 : 0.6146826, 1e-6);
  }
  // In compression the tip follows only the method's own rule.
  auto c = user_pipe(false, soil_type::SAND);
  EXPECT_FALSE(tip_follows_side_friction(method_row(method::USER_UNITS), c->run));
}

TEST(UserUnitsMethod, LrfdFactorsFollowTheOption) {
  // LRFD friction factors 0.8 and bearing factors 0.5 throughout. The side resistance at 10 ft:
  // 10 * 3.14159 = 31.415901 kip with lrfd_option 0, 0.8 of it, 25.132721 kip, with 1. The
  // end bearing carries the bearing factor whatever the option: 0.5 * 78.539753 = 39.269877
  // kip printed, the full tip kept for the load-transfer stage.
  for (int option : {lrfd_option::UNFACTORED, lrfd_option::REDUCED}) {
    auto s = user_pipe(false, soil_type::CLAY);
    s->run.lrfd_option = option;
    for (int i = 1; i <= 12; ++i) {
      s->seg.seg_lrfd_friction_factor(i) = 0.8;
      s->seg.seg_lrfd_bearing_factor(i) = 0.5;
    }
    const MethodRow& row = method_row(method::USER_UNITS);
    testing::compute_side(*s, method::USER_UNITS);
    apply_lrfd_bearing_factor(*s, row);
    const MethodResult& r = s->results.of(method::USER_UNITS);
    EXPECT_NEAR(r.method_cumulative_side(11), option == 1 ? 25.132721 : 31.415901, 1e-6) << option;
    EXPECT_NEAR(r.tip_capacity(11), 39.269877, 1e-6);
    EXPECT_NEAR(r.unfactored_tip_capacity(11), 78.539753, 1e-6);
  }
}

}  // namespace
}  // namespace varno

namespace varno::user_units {
namespace {

constexpr double P12 = PI_PERIMETER;  // perimeter of a 12-in pile: 3.14159 ft

// n segments of height h with the unit friction and bearing of each segment given.
SoilColumn column(double h, const std::vector<double>& friction,
                  const std::vector<double>& bearing) {
  SoilColumn c;
  c.height_ft_or_m.assign(friction.size(), h);
  c.unit_friction_ksf_or_kpa = friction;
  c.unit_bearing_ksf_or_kpa = bearing;
  return c;
}

RowInputs rows(int m, double dz, double dv, double area) {
  return {m, dz, dv, P12, area, std::vector<double>(static_cast<std::size_t>(m), 1.0)};
}

TEST(UserUnitsRules, TipAreaByPlugCondition) {
  struct Case {
    int plug;
    double od;
    double id;
    double given;
    bool si;
    double area;
  };
  const std::vector<Case> cases{
      // full section 0.7853975 * (12 / 12)^2, whether computed or plugged
      {plug_condition::COMPUTED, 12.0, 11.0, 0.0, false, 0.7853975},
      {plug_condition::PLUGGED, 12.0, 11.0, 0.0, false, 0.7853975},
      // unplugged: the annulus 0.7853975 * (144 - 121) / 144
      {plug_condition::UNPLUGGED, 12.0, 11.0, 0.0, false, 0.1254454},
      // a given tip area replaces either; one of 1e-4 or less does not
      {plug_condition::COMPUTED, 12.0, 11.0, 0.5, false, 0.5},
      {plug_condition::UNPLUGGED, 12.0, 11.0, 0.5, false, 0.5},
      {plug_condition::COMPUTED, 12.0, 11.0, 0.00005, false, 0.7853975},
      // SI: 0.7853975 * 0.3048^2 = 0.0729658 m2; the annulus 0.7853975 * (304.8^2 - 279.4^2)
      // / 1e6 = 0.0116543 m2, the English areas times 0.3048^2
      {plug_condition::COMPUTED, 304.8, 279.4, 0.0, true, 0.0729658},
      {plug_condition::UNPLUGGED, 304.8, 279.4, 0.0, true, 0.0116543},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(tip_area(c.plug, c.od, c.id, c.given, make_unit_factors(c.si ? 2 : 1)), c.area,
                1e-7)
        << c.plug << " " << c.given << " " << c.si;
  }
}

TEST(UserUnitsRules, EndBearingFromTheSegmentThatEndsAtTheRow) {
  // Unit bearing 100 ksf in segments 1 to 3, 200 ksf in 4 to 6; 1-ft segments and rows.
  // Plugged 12-in pile: A = 0.7853975 ft2, so 78.53975 and 157.0795 kip. Row 1 takes segment
  // 1; the row at 3 ft ends segment 3 (100 ksf), the row at 4 ft segment 4 (200 ksf).
  const SoilColumn c = column(1.0, std::vector<double>(6, 0.0), {100, 100, 100, 200, 200, 200});
  const Rows r = capacity_rows(c, rows(7, 1.0, 1.0, 0.7853975296020508));
  const std::vector<double> expected{78.53975, 78.53975, 78.53975, 78.53975,
                                     157.0795, 157.0795, 157.0795};
  for (std::size_t j = 0; j < expected.size(); ++j) {
    EXPECT_NEAR(r.end_bearing_kip_or_kn[j], expected[j], 1e-4) << j;
  }
  // Unplugged with an 11-in end section: A = 0.1254454 ft2, 100 * A = 12.54454 kip.
  const Rows open = capacity_rows(c, rows(7, 1.0, 1.0, 0.1254454387558831));
  EXPECT_NEAR(open.end_bearing_kip_or_kn[3], 12.54454, 1e-5);
}

TEST(UserUnitsRules, SideResistanceSumsTheUnitFrictionAlongThePile) {
  // Unit friction 1.0 ksf in segments 1 to 3 and 2.0 ksf in 4 to 6, 12-in pile, dz = 1 ft:
  // each increment f * 1 * 3.14159. SK = 0, P, 2P, 3P, 3P + 2P, 3P + 4P, 3P + 6P.
  const SoilColumn c = column(1.0, {1, 1, 1, 2, 2, 2}, std::vector<double>(6, 0.0));
  RowInputs in = rows(7, 1.0, 1.0, 0.0);
  // LRFD friction factor 0.5 on the rows at 4 ft and deeper: the factored sum
  // 3P + 0.5 * (2P + 2P + 2P) = 6P; the unfactored sum stays 9P.
  for (std::size_t j = 4; j < 7; ++j) in.lrfd_friction_factor[j] = 0.5;
  const Rows r = capacity_rows(c, in);
  const std::vector<double> unfactored{0, 1, 2, 3, 5, 7, 9};
  const std::vector<double> factored{0, 1, 2, 3, 4, 5, 6};
  for (std::size_t j = 0; j < unfactored.size(); ++j) {
    EXPECT_NEAR(r.skin_friction_kip_or_kn[j], unfactored[j] * P12, 1e-12) << j;
    EXPECT_NEAR(r.factored_skin_friction_kip_or_kn[j], factored[j] * P12, 1e-12) << j;
  }
}

TEST(UserUnitsRules, BatteredPileRowsStandAtTheVerticalIncrement) {
  // Batter 10 deg: segments and rows dv = cos(10 deg) = 0.9848078 ft apart, increments
  // still dz = 1 ft along the pile: SK grows by 1.0 * 1 * 3.14159 per row. The row at 3 dv
  // ends segment 3 (unit bearing 100 ksf), the next one segment 4 (200 ksf).
  const double dv = 0.984807753012208;
  const SoilColumn c = column(dv, std::vector<double>(6, 1.0), {100, 100, 100, 200, 200, 200});
  const Rows r = capacity_rows(c, rows(7, 1.0, dv, 1.0));
  EXPECT_NEAR(r.skin_friction_kip_or_kn[6], 6.0 * P12, 1e-12);
  EXPECT_DOUBLE_EQ(r.end_bearing_kip_or_kn[3], 100.0);
  EXPECT_DOUBLE_EQ(r.end_bearing_kip_or_kn[4], 200.0);
}

TEST(UserUnitsRules, OneRowAndRowsBelowTheColumn) {
  // A pile shorter than one increment: one row, the end bearing of segment 1, no side.
  const SoilColumn c = column(1.0, {1, 1}, {10, 20});
  const Rows one = capacity_rows(c, rows(1, 1.0, 1.0, 1.0));
  ASSERT_EQ(one.end_bearing_kip_or_kn.size(), 1u);
  EXPECT_DOUBLE_EQ(one.end_bearing_kip_or_kn[0], 10.0);
  EXPECT_DOUBLE_EQ(one.skin_friction_kip_or_kn[0], 0.0);
  // Rows below the deepest segment take the last segment's values.
  const Rows deep = capacity_rows(c, rows(4, 1.0, 1.0, 1.0));
  EXPECT_DOUBLE_EQ(deep.end_bearing_kip_or_kn[3], 20.0);
  EXPECT_NEAR(deep.skin_friction_kip_or_kn[3], 3.0 * P12, 1e-12);
}

}  // namespace
}  // namespace varno::user_units
