/*
 * Checks the step that turns a pile as read into the values used for computing: embedded length,
 * batter in radians and cross-section area. The area is tested alone through
 * compute_cross_section_area, with a table for area option 0 and a loop for other options, and
 * then as part of complete_pile_properties. Results go into fields beside the values as read
 * instead of replacing them, which is what lets the step be repeated.
 */
#include "input/completion.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/records.h"

namespace varno {
namespace {

struct AreaCase {
  int unit_system;
  int pile_type;
  // Decides between the two type 3 cases: with 48 the area is the tip area as read, with 0 it
  // comes from the diameters.
  double perimeter;
  double outside;
  double inside;
  double tip_area;
  // In square inches for unit system 1 and square metres for 2.
  double expected;
  const char* why;
};

class CrossSectionArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(CrossSectionArea, ComputedFromTheGeometryWithAreaOptionZero) {
  const AreaCase& c = GetParam();
  PileProperties pile;
  pile.area_option = 0;
  pile.pile_type = c.pile_type;
  pile.pile_perimeter = c.perimeter;
  pile.input_outside_diameter = c.outside;
  pile.inside_diameter = c.inside;
  pile.input_tip_area = c.tip_area;
  // A value no case expects, so returning the area as read would fail.
  pile.input_cross_section_area = -1.0;
  // Tight enough to tell the single-precision factor in the first case: 0.7854 in double precision
  // gives 36.9138, off by 1.25e-6 where about 3.8e-8 is allowed.
  EXPECT_NEAR(compute_cross_section_area(pile, make_unit_factors(c.unit_system)), c.expected,
              1e-9 * (1.0 + c.expected))
      << c.why;
}

// 0.7854 held in single precision is 0.7853999733924866.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossSectionArea,
    ::testing::Values(AreaCase{1, 1, 0.0, 24.0, 23.0, 0.0, 36.91379874944687,
                               "steel pipe 24 x 23 in: 0.7853999733924866 * (576 - 529) in2"},
                      AreaCase{
                          2, 1, 0.0, 610.0, 590.0, 0.0, 0.018849599361419678,
                          "SI pipe 610 x 590 mm: 0.7853999733924866 * 24000 mm2 / 1000 / 1000"},
                      AreaCase{1, 6, 0.0, 14.0, 0.0, 15.5, 15.5, "H-pile: the tip area as read"},
                      AreaCase{1, 3, 48.0, 15.279, 0.0, 144.0, 144.0,
                               "noncircular precast: the tip area as read, not divided by 144"},
                      AreaCase{1, 3, 0.0, 18.0, 10.0, 0.0, 175.92959403991699,
                               "round hollow precast: 0.7853999733924866 * (324 - 100)"},
                      AreaCase{1, 2, 0.0, 12.0, 0.0, 0.0, 113.09759616851807,
                               "timber: full section 0.7853999733924866 * 144"}));

TEST(CrossSectionArea, TheAreaAsReadForEveryOtherAreaOption) {
  for (const int option : {1, 2, 3, -1}) {
    PileProperties pile;
    pile.area_option = option;
    pile.pile_type = 1;
    pile.input_outside_diameter = 24.0;
    pile.inside_diameter = 23.0;
    pile.input_cross_section_area = 30.0;
    // Exact, as 30 is passed through; the diameters would give about 36.9.
    EXPECT_EQ(compute_cross_section_area(pile, make_unit_factors(1)), 30.0) << option;
  }
}

// A pile read with a total length of 60 ft, 5 ft stick-up, a batter of 10 degrees and area
// option 0 on a 24 x 23 in pipe whose record 9 gave 30 in2.
std::unique_ptr<State> pile_as_read() {
  auto s = std::make_unique<State>();
  s->run.unit_system = 1;
  s->pile.pile_type = 1;
  s->pile.area_option = 0;
  s->pile.input_outside_diameter = 24.0;
  s->pile.inside_diameter = 23.0;
  s->pile.input_cross_section_area = 30.0;
  s->pile.input_pile_length = 60.0;
  s->pile.stickup_length = 5.0;
  s->pile.input_batter_angle = 10.0;
  return s;
}

// The batter tolerance of 1e-17 is below the spacing of doubles near 0.17, so it asks for the
// exact value; pi in double precision would be off by about 5e-9.
TEST(CompletedInputs, EmbeddedLengthBatterInRadiansAndSectionBesideTheValuesAsRead) {
  auto s = pile_as_read();
  complete_pile_properties(*s);
  EXPECT_EQ(s->pile.pile_length, 55.0);  // 60 - 5
  // 10 * 3.1415927410125732 / 180 (pi held in single precision).
  EXPECT_NEAR(s->pile.batter_angle, 0.17453293005625407, 1e-17);
  EXPECT_NEAR(s->pile.cross_section_area, 36.91379874944687, 1e-12);  // 0.7854 * (576 - 529)
  // The values as read are kept for the input echo.
  EXPECT_EQ(s->pile.input_pile_length, 60.0);
  EXPECT_EQ(s->pile.input_batter_angle, 10.0);
  EXPECT_EQ(s->pile.input_cross_section_area, 30.0);

  auto vertical = std::make_unique<State>();
  complete_pile_properties(*vertical);
  EXPECT_EQ(vertical->pile.batter_angle, 0.0);  // exactly 0: the pile stays vertical
}

TEST(CompletedInputs, CompletingASecondTimeConvertsNothingTwice) {
  auto s = pile_as_read();
  complete_pile_properties(*s);
  // A copy, not a reference, so the second call cannot change what it is compared with. Had that
  // call worked from its own results, the length would become 55 - 5 = 50.
  const PileProperties once = s->pile;
  complete_pile_properties(*s);
  EXPECT_EQ(s->pile.pile_length, once.pile_length);
  EXPECT_EQ(s->pile.batter_angle, once.batter_angle);
  EXPECT_EQ(s->pile.cross_section_area, once.cross_section_area);
}

}  // namespace
}  // namespace varno
