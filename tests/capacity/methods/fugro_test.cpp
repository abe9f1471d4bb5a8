// Fugro-05: the unit end bearing of tip code 7 by the area ratio.
#include "capacity/methods/fugro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(FugroEndBearing, AreaRatio) {
  // SI, qc = 10000 kPa, pa = 100: q = 8.5 * 100 * Ar^0.25 * sqrt(100) = 8500 Ar^0.25.
  //   Closed (Di 0): 8500. Di 500 of 1000 mm: Ar = 0.75, 0.75^0.25 = 0.9306049: 7910.1413.
  //   Declared closed with Di 500: full section, 8500.
  struct Case {
    int closed_end;
    double inside_diameter;
    double q;
  };
  const Case cases[]{{0, 0.0, 8500.0}, {0, 500.0, 7910.1413}, {1, 500.0, 8500.0}};
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::FUGRO, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->seg.seg_cone_resistance(1) = 10000.0;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
  }
  // No cone resistance bears nothing; a negative CPT reading at the segment too (no NaN).
  auto s = testing::end_bearing_column(tip_method::FUGRO, soil_type::SAND, 1, true);
  s->pile.outside_diameter = 1000.0;
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  s->cpt.cpt_point_count = 1;
  s->cpt.cpt_cone_resistance(1) = -50.0;
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
}

}  // namespace
}  // namespace varno
