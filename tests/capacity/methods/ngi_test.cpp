// NGI-05: the unit end bearing of tip code 5 from the relative density.
#include "capacity/methods/ngi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(NgiEndBearing, RelativeDensity) {
  // English, qc = 100 ksf, p' = 1 ksf: Dr = 0.4 ln(100 / (22 sqrt(2.1168))) = 0.4 ln(3.1241) =
  // 0.4556700, Dr^2 = 0.2076351. Closed: 0.8 * 100 / 1.2076351 = 66.245175 ksf; open:
  // 0.7 * 100 / 1.6229054 = 43.132519 ksf.
  struct Case {
    int closed_end;
    double inside_diameter;
    double q;
  };
  const Case cases[]{{0, 0.0, 66.245175}, {0, 23.0, 43.132519}, {1, 23.0, 66.245175}};
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::NGI, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    testing::set_stress(*s, 1, 1.0, 1.0);
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-5) << c.closed_end << " " << c.inside_diameter;
  }
  // SI, p' = 100 kPa, qc = 2200 e^2.5 = 26801.487 kPa: Dr = 0.4 * 2.5 = 1. Closed 0.8 qc / 2 =
  // 10720.595 kPa; open 0.7 qc / 4 = 4690.260 kPa.
  auto si = testing::end_bearing_column(tip_method::NGI, soil_type::SAND, 1, true);
  si->seg.seg_cone_resistance(1) = 26801.487;
  testing::set_stress(*si, 1, 100.0, 100.0);
  testing::compute_end_bearing(*si);
  EXPECT_NEAR(testing::q_top(*si, 1), 10720.595, 1e-2);
  si->pile.end_section_inside_diameter = 580.0;
  testing::compute_end_bearing(*si);
  EXPECT_NEAR(testing::q_top(*si, 1), 4690.260, 1e-2);
}

TEST(NgiEndBearing, WithoutConeResistanceOrStressBearsNothing) {
  // At the ground surface (p' = 0) and without any cone resistance (no cone value, no profile,
  // blow count 0) the bearing is 0 and finite at every combination.
  auto s = testing::end_bearing_column(tip_method::NGI, soil_type::SAND, 2);
  testing::set_stress(*s, 1, 0.0, 0.5);  // segment 1: qc 0, p' 0 then 0.5
  s->seg.seg_cone_resistance(2) = 50000.0;
  testing::set_stress(*s, 2, 0.0, 1.0);  // segment 2: qc 50 ksf, p' 0 at its top
  testing::compute_end_bearing(*s);
  EXPECT_EQ(testing::q_top(*s, 1), 0.0);
  EXPECT_EQ(testing::q_bottom(*s, 1), 0.0);
  EXPECT_EQ(testing::q_top(*s, 2), 0.0);
  EXPECT_TRUE(std::isfinite(testing::q_bottom(*s, 2)));
  EXPECT_GT(testing::q_bottom(*s, 2), 0.0);
}

}  // namespace
}  // namespace varno
