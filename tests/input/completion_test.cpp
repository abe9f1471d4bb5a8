#include "input/completion.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/records.h"
#include "support/state_builder.h"

namespace varno {
namespace {

struct AreaCase {
  int unit_system;
  int pile_type;
  double perimeter;
  double outside;
  double inside;
  double tip_area;
  double expected;
  const char* why;
};

class CrossSectionArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(CrossSectionArea, ComputedFromTheGeometryWithAreaOptionZero) {
  const AreaCase& c = GetParam();
  testing::StateBuilder b;
  if (c.unit_system == unit_system::SI) b.si();
  auto s = b.build();
  s->pile.area_option = 0;
  s->pile.pile_type = c.pile_type;
  s->pile.pile_perimeter = c.perimeter;
  s->pile.input_outside_diameter = c.outside;
  s->pile.inside_diameter = c.inside;
  s->pile.input_tip_area = c.tip_area;
  s->pile.cross_section_area = -1.0;
  compute_cross_section_area(*s);
  EXPECT_NEAR(s->pile.cross_section_area, c.expected, 1e-9 * (1.0 + c.expected)) << c.why;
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

TEST(CrossSectionArea, KeptForEveryOtherAreaOption) {
  for (const int option : {1, 2, 3}) {
    auto s = testing::StateBuilder().build();
    s->pile.area_option = option;
    s->pile.pile_type = 1;
    s->pile.input_outside_diameter = 24.0;
    s->pile.inside_diameter = 23.0;
    s->pile.cross_section_area = 30.0;
    compute_cross_section_area(*s);
    EXPECT_EQ(s->pile.cross_section_area, 30.0) << option;
  }
}

TEST(CompletedInputs, EmbeddedLengthAndBatterInRadians) {
  auto s = testing::StateBuilder().build();
  s->pile.pile_length = 60.0;
  s->pile.stickup_length = 5.0;
  s->pile.batter_angle = 10.0;
  convert_to_embedded_length(*s);
  convert_batter_to_radians(*s);
  EXPECT_EQ(s->pile.pile_length, 55.0);
  // 10 * 3.1415927410125732 / 180 (pi held in single precision).
  EXPECT_NEAR(s->pile.batter_angle, 0.17453293005625407, 1e-17);

  auto vertical = testing::StateBuilder().build();
  convert_batter_to_radians(*vertical);
  EXPECT_EQ(vertical->pile.batter_angle, 0.0);  // exactly 0: the pile stays vertical
}

}  // namespace
}  // namespace varno
