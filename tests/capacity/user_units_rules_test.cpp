// User-specified unit load transfers: the tip area by plug condition, the end bearing from the
// segment that ends at each row, the side resistance summed along the pile with and without
// the LRFD friction factors, and a battered pile.
#include "capacity/methods/user_units_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/codes.h"
#include "common/constants.h"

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
    EXPECT_NEAR(tip_area(c.plug, c.od, c.id, c.given, c.si), c.area, 1e-7)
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
