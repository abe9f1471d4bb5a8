// ICP-05: the unit end bearing of tip code 6 in sand, and the clay rule of codes 6 to 8.
#include "capacity/methods/icp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {
namespace {

TEST(IcpEndBearing, SandByDiameterAndEnd) {
  // q/qc: closed 1 - 0.5 log10(Dmm / 36), open 0.5 - 0.25 log10(Dmm / 36), floors above 900 mm.
  //   OD 36 in = 914.4 mm: log10(25.4) = 1.4048337; closed 0.2975831 -> floor 0.3;
  //   open 0.1487916 -> floor 0.15.
  //   OD 30 in = 762 mm: log10(21.1667) = 1.3256525; closed 0.3371738, open 0.1685869.
  struct Case {
    double od;
    int closed_end;
    double inside_diameter;
    int plug;
    double ratio;
  };
  const Case cases[]{
      {36.0, 0, 0.0, 0, 0.3},        {36.0, 0, 34.0, 0, 0.15}, {30.0, 0, 0.0, 0, 0.3371738},
      {30.0, 0, 28.0, 0, 0.1685869}, {30.0, 0, 28.0, 2, 1.0},  // open and unplugged: q = qc
      {30.0, 1, 28.0, 0, 0.3371738},                           // declared closed
      {30.0, 1, 28.0, 2, 0.3371738},  // declared closed: the unplugged rule is for open ends
  };
  for (const auto& c : cases) {
    auto s = testing::end_bearing_column(tip_method::ICP, soil_type::SAND);
    s->seg.seg_cone_resistance(1) = 100000.0;  // 100 ksf
    s->pile.outside_diameter = c.od;
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.inside_diameter;
    s->run.plug_condition = c.plug;
    testing::compute_end_bearing(*s);
    EXPECT_NEAR(testing::q_top(*s, 1), 100.0 * c.ratio, 1e-5) << c.od << " " << c.inside_diameter;
    EXPECT_NEAR(testing::q_bottom(*s, 1), 100.0 * c.ratio, 1e-5);
  }
}

TEST(IcpEndBearing, ClayRuleOfIcpFugroAndUwa) {
  // qc = 100 ksf (100000 psf given), cu = 2 ksf (9 cu = 18 ksf).
  struct Case {
    const char* name;
    int closed_end;
    double inside_diameter;
    int plug;
    int drained;
    double q;
  };
  const Case cases[]{
      {"closed drained", 0, 0.0, 0, 1, 130.0},             // 1.3 qc
      {"closed undrained", 0, 0.0, 0, 0, 80.0},            // 0.8 qc
      {"closed unplugged", 0, 0.0, 2, 1, 130.0},           // a closed end with any plug but 1
      {"plugged drained", 0, 23.0, 1, 1, 65.0},            // 0.65 qc, closed or open
      {"plugged undrained", 0, 0.0, 1, 0, 40.0},           // 0.4 qc
      {"open unplugged drained", 0, 23.0, 2, 1, 160.0},    // 1.6 qc
      {"open unplugged undrained", 0, 23.0, 2, 0, 100.0},  // qc
      {"open computed plug", 0, 23.0, 0, 1, 18.0},         // 9 cu stays
      {"other drainage code", 0, 0.0, 0, 5, 18.0},         // 9 cu stays
      // A pile declared closed-ended is closed whatever its end section's inside diameter.
      {"declared closed", 1, 23.0, 0, 1, 130.0},
      {"declared closed undrained", 1, 23.0, 2, 0, 80.0},
  };
  for (int code : {tip_method::ICP, tip_method::FUGRO, tip_method::UWA}) {
    for (const auto& c : cases) {
      auto s = testing::end_bearing_column(code, soil_type::CLAY);
      s->seg.seg_undrained_strength(1) = 2.0;
      s->seg.seg_cone_resistance(1) = 100000.0;
      s->pile.closed_end = c.closed_end;
      s->pile.end_section_inside_diameter = c.inside_diameter;
      s->run.plug_condition = c.plug;
      s->run.icp_clay_drained = c.drained;
      testing::compute_end_bearing(*s);
      EXPECT_NEAR(testing::q_top(*s, 1), c.q, 1e-5) << c.name << " code " << code;
      EXPECT_NEAR(testing::q_bottom(*s, 1), c.q, 1e-5) << c.name << " code " << code;
    }
  }
}

}  // namespace
}  // namespace varno
