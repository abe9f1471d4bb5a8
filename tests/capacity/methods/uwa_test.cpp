// UWA-05: the unit end bearing of tip code 8 by the effective area ratio.
#include "capacity/methods/uwa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(UwaEndBearing, EffectiveAreaRatio) {
  // SI, OD 1000 mm, qc 1000 kPa.
  //   Closed: IFR 0, Are 1, q = qc (0.15 + 0.45) = 600.
  //   Di 950 mm: IFR = (0.95 / 1.5)^0.2 = 0.9126967, Are = 1 - 0.9126967 * 0.9025 = 0.1762912,
  //   q0 = qc (0.15 + 0.45 * 0.1762912) = 229.33106, above 0.15 qc.
  //   The same with the plug forced (plug condition 1): max(q0, 0.3 qc) = 300.
  struct Case {
    int closed_end;
    double inside_diameter;
    int plug;
    double q;
  };
  const Case cases[]{
      {0, 0.0, 0, 600.0}, {0, 950.0, 0, 229.33106}, {0, 950.0, 1, 300.0}, {1, 950.0, 0, 600.0}};
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::UWA, soil_type::SAND, 1, true);
    s->pile.outside_diameter = 1000.0;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    s->seg.seg_cone_resistance(1) = 1000.0;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-4) << c.closed_end << " " << c.inside_diameter;
    EXPECT_NEAR(testing::q_bottom(*s, 1), c.q, 1e-4);
  }
  // English, OD 24 in declared closed with its pipe's 23-in inside diameter: the full section,
  // 0.6 qc, not the 0.3 qc floor of the open section (Are = 1 - 0.8281215 (23/24)^2 = 0.2394509,
  // q0 = 0.2577529 qc).
  auto s = testing::end_bearing_column(tip_method::UWA, soil_type::SAND);
  s->pile.closed_end = pile_end::CLOSED;
  s->pile.end_section_inside_diameter = 23.0;
  s->seg.seg_cone_resistance(1) = 100000.0;
  testing::compute_end_bearing(*s);
  EXPECT_NEAR(testing::q_top(*s, 1), 60.0, 1e-5);
}

}  // namespace
}  // namespace varno
