#include "capacity/tip_capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/methods/api_rp2a.h"

namespace varno {
namespace {

using testing::K4;
using testing::tip_results;

// Open steel pipe OD 24 in, ID 12 in, embedded 4 ft, six 1 ft clay segments, q = 1..7 ksf at the
// segment boundaries, tip code 3 (its plug friction from the remoulded strength, 0 here).
std::unique_ptr<State> open_pipe(int code) {
  auto s = testing::open_pipe_english(24.0, 12.0, 4.0, 6).tip_code(code).build();
  testing::set_unit_end_bearing(*s, {1, 2, 3, 4, 5, 6, 7});
  return s;
}

// Annulus tip at the points: q times the annulus k (OD^2 - ID^2)/144 = k (576 - 144)/144 = 3k
// ft2 in English; in SI (OD 600 mm, ID 300 mm) k (0.36 - 0.09) = 0.27k m2; a given tip area
// (2 ft2) replaces it whatever the diameters.
TEST(TipCapacity, AnnulusTipIsUnitEndBearingTimesAnnulusOrGivenTipArea) {
  struct Case {
    int unit_system;
    double od, id, tip_area, area;
  };
  for (const Case c : {Case{unit_system::ENGLISH, 24.0, 12.0, 0.0, 3.0 * K4},
                       Case{unit_system::SI, 600.0, 300.0, 0.0, 0.27 * K4},
                       Case{unit_system::ENGLISH, 24.0, 12.0, 2.0, 2.0}}) {
    testing::StateBuilder b = testing::open_pipe_english(c.od, c.id, 4.0, 6);
    if (c.unit_system == unit_system::SI) b.si();
    auto s = b.tip_code(tip_method::API).build();
    testing::set_unit_end_bearing(*s, {1, 2, 3, 4, 5, 6, 7});
    s->pile.tip_area = c.tip_area;
    compute_tip_capacity_from_unit_end_bearing(*s);
    for (int i = 1; i <= 6; ++i) {
      EXPECT_NEAR(s->tip.point_annulus_tip.top(i), i * c.area, 1e-12) << i;
      EXPECT_NEAR(s->tip.point_annulus_tip.bottom(i), (i + 1) * c.area, 1e-12) << i;
    }
    // Without averaging a row on a segment boundary takes the bottom of the segment above.
    EXPECT_NEAR(s->tip.row_annulus_tip(1), 1.0 * c.area, 1e-12);
    EXPECT_NEAR(s->tip.row_annulus_tip(3), 3.0 * c.area, 1e-12);
  }
}

// Cone-based codes on an open pipe bear on the wall with the cone resistance: the top point of a
// segment takes that segment's, the bottom point the segment below's; the bottom of the deepest
// segment keeps the deepest segment's. Three segments: 20000 and 40000 psf, then none (no CPT
// profile) with N = 10: 2.8 x 2.1168 x 10 = 59.270 ksf. In SI 1000, 2000 kPa and
// 2.8 x 100 x 10 = 2800 kPa. Annulus 3k ft2 (24/12 in) or 0.27k m2 (600/300 mm).
TEST(TipCapacity, ConeBasedAnnulusTakesTheSegmentBelow) {
  for (const int code : {tip_method::NGI, tip_method::UWA, tip_method::USER_UNITS_TENSION}) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(code);
      SCOPED_TRACE(si ? "SI" : "English");
      testing::StateBuilder b = testing::open_pipe_english(24.0, 12.0, 2.0, 3);
      if (si) b.si().pipe(600.0, 300.0);
      auto s = b.tip_code(code).build();
      s->seg.seg_cone_resistance(1) = si ? 1000.0 : 20000.0;
      s->seg.seg_cone_resistance(2) = si ? 2000.0 : 40000.0;
      s->seg.seg_strength_ratio_or_blow_count(3) = 10.0;
      compute_tip_capacity_from_unit_end_bearing(*s);
      const double area = si ? 0.27 * K4 : 3.0 * K4;
      const double c1 = si ? 1000.0 : 20.0;
      const double c2 = si ? 2000.0 : 40.0;
      const double c3 =
          si ? 2.799999952316284 * 100.0 * 10.0 : 2.799999952316284 * 2.11680006980896 * 10.0;
      const double expected[] = {c1, c2, c2, c3, c3, c3};
      for (int p = 1; p <= 6; ++p) {
        EXPECT_NEAR(s->tip.point_annulus_tip.point(p),
                    expected[static_cast<std::size_t>(p - 1)] * area, 1e-9)
            << p;
      }
    }
  }
}

// Without a segment cone resistance but with a CPT profile, the annulus takes the profile at the
// top of the segment that serves the point: points 0 ft to 10 ft, 0 to 100000 psf, so 10000 psf
// per ft; segment 2 (top 1 ft) gives 10 ksf, segment 3 (top 2 ft) 20 ksf, the last segment's
// bottom point segment 3's 20 ksf. Annulus 3k ft2.
TEST(TipCapacity, ConeBasedAnnulusFallsBackOnTheCptProfile) {
  auto s = testing::open_pipe_english(24.0, 12.0, 2.0, 3).tip_code(tip_method::FUGRO).build();
  s->cpt.cpt_point_count = 2;
  s->cpt.cpt_depth(1) = 0.0;
  s->cpt.cpt_cone_resistance(1) = 0.0;
  s->cpt.cpt_depth(2) = 10.0;
  s->cpt.cpt_cone_resistance(2) = 100000.0;
  s->seg.seg_cone_resistance(1) = 5000.0;
  compute_tip_capacity_from_unit_end_bearing(*s);
  const double expected[] = {5, 10, 10, 20, 20, 20};
  for (int p = 1; p <= 6; ++p) {
    EXPECT_NEAR(s->tip.point_annulus_tip.point(p),
                expected[static_cast<std::size_t>(p - 1)] * 3.0 * K4, 1e-12)
        << p;
  }
}

// A pile declared closed-ended uses the unit end bearing for the annulus on the cone-based codes
// even when its end-section diameter is that of an open pipe; so does a pile with no end-section
// inside diameter, and so does a cone-free code on an open pipe. q = 1..7, annulus 3k (or 4k
// with no inside diameter).
TEST(TipCapacity, ClosedEndOrNonConeCodeTakesTheUnitEndBearingForTheAnnulus) {
  struct Case {
    int code, closed_end;
    double end_section_id, area;
  };
  for (const Case c : {Case{tip_method::ICP, pile_end::CLOSED, 12.0, 3.0 * K4},
                       Case{tip_method::NGI, pile_end::OPEN, 0.0, 4.0 * K4},
                       Case{tip_method::API, pile_end::OPEN, 12.0, 3.0 * K4}}) {
    SCOPED_TRACE(c.code);
    auto s = open_pipe(c.code);
    s->pile.closed_end = c.closed_end;
    s->pile.end_section_inside_diameter = c.end_section_id;
    for (int i = 1; i <= 6; ++i) s->seg.seg_cone_resistance(i) = 50000.0;
    compute_tip_capacity_from_unit_end_bearing(*s);
    for (int p = 1; p <= 12; ++p) {
      EXPECT_NEAR(s->tip.point_annulus_tip.point(p), (p / 2 + 1) * c.area, 1e-12) << p;
    }
  }
}

// Plug friction inside the end section. Battered pile: increment 1.25 ft along the pile, 1 ft
// vertical; end-section inside diameter 12 in, so each segment adds
//   1 ft x 1.570795 x (fs_top + fs_bottom) x 12/12 x 1.25/1.
// Segments: 1 sand phi 35, K 1, stress 0 -> 2 ksf; 2 sand phi 35, K 1, 2 -> 6 ksf;
// 3 clay cu 1, stress 0.5 (psi = 2, alpha = 0.5/2^0.25 = 0.42045), remoulded 0.6: fs 0.25227;
// 4 clay cu 0.8, stress 2 (psi = 0.4, alpha = 0.5/0.4^0.5 = 0.79057), remoulded 0.5: fs 0.39528;
// 5 clay cu 1, stress 0 (taken as 1e-10; psi = 1e10, alpha = 0.5/316.23),
// remoulded 1: fs 0.0015811. Sand t = tan(30 / 57.2958) x 1 = 0.57735.
//   code 3 keeps the sand values (0, 2t), (2t, 6t);
//   code 4 limits them to the API RP-2A limit at delta 30: 2.0 ksf, so segment 2 bottom 6t = 3.46
//   becomes 2.0;
//   codes 1 and 2 take the method's plug pairs (a fresh State holds zero pairs; code 1's are set
//   here: sand (0.3, 0.7), clay top 0.2 for both ends).
TEST(TipCapacity, PlugFrictionPerSegmentAndCumulated) {
  const double t = std::tan(30.0 / 57.295799255371094);
  const double a3 = 0.5 / std::pow(2.0, 0.25) * 0.6;
  const double a4 = 0.5 / std::sqrt(0.4) * 0.5;
  const double a5 = 0.5 / std::pow(1.0 / 1.000000013351432e-10, 0.25) * 1.0;
  struct Case {
    int code;
    std::vector<double> top, bottom;
  };
  const std::vector<Case> cases{
      {tip_method::REVISED_LAMBDA, {0, 2 * t, a3, a4, a5}, {2 * t, 6 * t, a3, a4, a5}},
      {tip_method::USER_UNITS_TENSION, {0, 2 * t, a3, a4, a5}, {2 * t, 6 * t, a3, a4, a5}},
      {tip_method::API, {0, 2 * t, a3, a4, a5}, {2 * t, 2.0, a3, a4, a5}},
      {tip_method::FHWA, {0.3, 0.3, 0.2, 0.2, 0.2}, {0.7, 0.7, 0.2, 0.2, 0.2}},
      {tip_method::USACE, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto s = testing::open_pipe_english(24.0, 12.0, 6.25, 5)
                 .increment(1.25, 1.0)
                 .tip_code(c.code)
                 .build();
    auto& seg = s->seg;
    for (int i = 1; i <= 2; ++i) {
      seg.seg_soil_type(i) = soil_type::SAND;
      seg.seg_friction_angle(i) = 35.0;
      seg.seg_earth_pressure_coefficient(i) = 1.0;
    }
    seg.seg_effective_stress.top(1) = 0.0;
    seg.seg_effective_stress.bottom(1) = 2.0;
    seg.seg_effective_stress.top(2) = 2.0;
    seg.seg_effective_stress.bottom(2) = 6.0;
    seg.seg_undrained_strength(3) = 1.0;
    seg.seg_effective_stress.bottom(3) = 0.5;
    seg.seg_remolded_strength(3) = 0.6;
    seg.seg_undrained_strength(4) = 0.8;
    seg.seg_effective_stress.bottom(4) = 2.0;
    seg.seg_remolded_strength(4) = 0.5;
    seg.seg_undrained_strength(5) = 1.0;
    seg.seg_effective_stress.bottom(5) = 0.0;
    seg.seg_remolded_strength(5) = 1.0;
    auto& pairs = s->results.of(method::FHWA).plug_segment_friction;
    for (int i = 1; i <= 5; ++i) {
      pairs.top(i) = i <= 2 ? 0.3 : 0.2;
      pairs.bottom(i) = i <= 2 ? 0.7 : 0.9;
    }
    complete_api_column_defaults(s->seg, s->units);
    compute_tip_capacity_from_unit_end_bearing(*s);

    double pf = 0.0;
    EXPECT_EQ(s->tip.point_plug_friction(1), 0.0);
    for (int i = 1; i <= 5; ++i) {
      const auto r = static_cast<std::size_t>(i - 1);
      SCOPED_TRACE(i);
      EXPECT_NEAR(s->tip.seg_plug_unit_friction.top(i), c.top[r], 1e-12);
      EXPECT_NEAR(s->tip.seg_plug_unit_friction.bottom(i), c.bottom[r], 1e-12);
      pf += 1.0 * 1.5707950592041016 * (c.top[r] + c.bottom[r]) * 1.0 * 1.25;
      EXPECT_NEAR(s->tip.point_plug_friction(2 * i), pf, 1e-12);
      EXPECT_NEAR(s->tip.point_plug_friction(2 * i + 1), pf, 1e-12);
      // Rows: 6.25 / 1.25 + 1 = 6, at vertical depths 0..5 ft, each on a segment boundary; no
      // end section, so PE is the plug friction from the surface.
      EXPECT_NEAR(s->tip.row_end_section_plug_friction(i + 1), pf, 1e-12);
    }
    // The 1e-10 is taken, not written: the soil column stays as built, and the grid untouched.
    EXPECT_EQ(s->seg.seg_effective_stress.bottom(5), 0.0);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(s->grid.row_depth(j), 0.0);
  }
}

// At the start of pass 1 of the first call the side-friction methods have not written their plug
// pairs yet: the tips of codes 1 and 2 see zero pairs and no plug friction, while code 3 forms
// its own. Sand phi 35, K 1, stresses 0.5 i ksf at the segment boundaries.
TEST(TipCapacity, FirstPassTipsOfCodesOneAndTwoSeeNoPlugFriction) {
  auto s = testing::open_pipe_english(24.0, 12.0, 4.0, 6).build();
  testing::set_unit_end_bearing(*s, {1, 2, 3, 4, 5, 6, 7});
  for (int i = 1; i <= 6; ++i) {
    s->seg.seg_soil_type(i) = soil_type::SAND;
    s->seg.seg_friction_angle(i) = 35.0;
    s->seg.seg_earth_pressure_coefficient(i) = 1.0;
    s->seg.seg_effective_stress.top(i) = 0.5 * (i - 1);
    s->seg.seg_effective_stress.bottom(i) = 0.5 * i;
  }
  for (const int code : {tip_method::FHWA, tip_method::USACE, tip_method::REVISED_LAMBDA}) {
    SCOPED_TRACE(code);
    s->analysis.tip_method_code = code;
    compute_tip_capacity_from_unit_end_bearing(*s);
    if (code == tip_method::REVISED_LAMBDA) {
      EXPECT_GT(s->tip.point_plug_friction(12), 0.0);
      continue;
    }
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(s->tip.point_plug_friction(p), 0.0) << p;
    // No plug friction: U = Ag = 3k q < Pc = 4k q, unplugged on every row.
    for (int j = 1; j <= 5; ++j) {
      EXPECT_NEAR(tip_results(*s).tip_capacity(j), 3.0 * K4 * j, 1e-12) << j;
      EXPECT_EQ(tip_results(*s).plug_flag(j), plug_state::UNPLUGGED) << j;
    }
  }
}

// Plug friction over the enhanced end section (1.5 ft) above each row. Code 1 pairs (0.5, 0.5),
// so 1.570795 x 1 x 12/12 = 2k per 1 ft segment and PF(z) = 2k z.
//   PE at 0, 1, 2, 3, 4 ft: 0; 2k (section top above ground); 4k - PF(0.5) = 3k; 6k - 3k = 3k;
//   8k - 5k = 3k.  dPE: 0, 2k, k, 0, 0.
// Declared unplugged: PF, PE and dPE are 0 everywhere.
TEST(TipCapacity, EndSectionPlugFrictionAboveEachRow) {
  for (const int condition : {plug_condition::COMPUTED, plug_condition::UNPLUGGED}) {
    SCOPED_TRACE(condition);
    auto s = open_pipe(tip_method::FHWA);
    s->run.plug_condition = condition;
    s->pile.end_section_length = 1.5;
    auto& pairs = s->results.of(method::FHWA).plug_segment_friction;
    for (int i = 1; i <= 6; ++i) {
      s->seg.seg_soil_type(i) = soil_type::SAND;
      pairs.top(i) = 0.5;
      pairs.bottom(i) = 0.5;
    }
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double on = condition == plug_condition::COMPUTED ? 1.0 : 0.0;
    const double pe[] = {0, 2, 3, 3, 3};
    const double dpe[] = {0, 2, 1, 0, 0};
    for (int j = 1; j <= 5; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(s->tip.row_end_section_plug_friction(j), on * pe[r] * K4, 1e-12) << j;
      EXPECT_NEAR(s->tip.row_end_section_plug_increment(j), on * dpe[r] * K4, 1e-12) << j;
    }
    for (int p = 1; p <= 12; ++p) {
      EXPECT_NEAR(s->tip.point_plug_friction(p), on * 2.0 * K4 * (p / 2), 1e-12) << p;
    }
  }
}

// Tip averaging over 1.5 diameters above and below the row: OD 12 in, so w = 1.5 ft and the
// window is 3 ft high. Tip area 2 ft2, so A = P = 2q. Layer 1 (0-2 ft) q = 10; layer 2 (2-8 ft)
// q = 20 + 5 (z - 2). The integral of A from the surface:
//   I(z) = 20 z (z <= 2);  I(z) = 40 + 40 (z - 2) + 5 (z - 2)^2 (z >= 2)
//   row 0 ft: window top above ground, I(1.5) / 3 = 30 / 3 = 10 (the full height divides)
//   row 1 ft: I(2.5) / 3 = 61.25 / 3 = 20.4167
//   row 2 ft (the layer boundary): (I(3.5) - I(0.5)) / 3 = (111.25 - 10) / 3 = 33.75
//   row 3 ft: (I(4.5) - I(1.5)) / 3 = (171.25 - 30) / 3 = 47.0833
//   row 4 ft: (I(5.5) - I(2.5)) / 3 = (241.25 - 61.25) / 3 = 60
//   row 5 ft: (I(6.5) - I(3.5)) / 3 = (321.25 - 111.25) / 3 = 70
// Maximum unit bearing 30 ksf in layer 2 (Qmax = 60 kip): its window mean is 60 at rows 4 and 5
// ft, so the plugged tip of row 5 is capped at 60; row 4's mean is 60 itself; above, the layer-1
// maximum (no limit) keeps the mean far above.
// A negative averaging option averages neither: A at the row, 20, 20, 20, 50, 60, 70, and the
// plugged tip capped at the containing segment's 60 on row 5.
TEST(TipCapacity, TipAveragingNearTheSurfaceAndAtALayerBoundary) {
  for (const int option : {1, -1}) {
    SCOPED_TRACE(option);
    auto s =
        testing::open_pipe_english(12.0, 6.0, 5.0, 8).tip_code(tip_method::REVISED_LAMBDA).build();
    s->run.tip_averaging_option = option;
    s->run.tip_averaging_diameters = 1.5;
    s->pile.tip_area = 2.0;
    testing::set_point_unit_end_bearing(
        *s, {10, 10, 10, 10, 20, 25, 25, 30, 30, 35, 35, 40, 40, 45, 45, 50});
    for (int i = 3; i <= 8; ++i) s->seg.seg_max_unit_bearing(i) = 30.0;
    compute_tip_capacity_from_unit_end_bearing(*s);
    const std::vector<double> averaged{10, 61.25 / 3, 33.75, 141.25 / 3, 60, 70};
    const std::vector<double> at_row{20, 20, 20, 50, 60, 70};
    const std::vector<double>& annulus = option >= 1 ? averaged : at_row;
    for (int j = 1; j <= 6; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(s->tip.row_annulus_tip(j), annulus[r], 1e-9) << j;
      EXPECT_NEAR(s->tip.row_plugged_tip(j), j == 6 ? 60.0 : annulus[r], 1e-9) << j;
    }
  }
}

// Near the bottom of the soil column: two 1 ft segments with A = 2, 4, 6 kip at 0, 1, 2 ft (tip
// area 2 ft2, q = 1, 2, 3), embedded 3 ft so the last row lies below the column; averaging over
// w = 1.5 ft. Below the column the last point's value 6 is held:
//   row 3 ft: (I(4.5) - I(1.5)) / 3 with I(4.5) = 3 + 5 + 6 x 2.5 = 23,
//   I(1.5) = 3 + (4 + 5) / 2 x 0.5 = 5.25, so 17.75 / 3 = 5.9167.
// Without averaging the row below the column takes 6.
TEST(TipCapacity, RowsAndWindowsBelowTheSoilColumnHoldTheLastPoint) {
  for (const int option : {1, 0}) {
    auto s =
        testing::open_pipe_english(12.0, 6.0, 3.0, 2).tip_code(tip_method::REVISED_LAMBDA).build();
    s->run.tip_averaging_option = option;
    s->run.tip_averaging_diameters = option == 1 ? 1.5 : 0.0;
    s->pile.tip_area = 2.0;
    testing::set_unit_end_bearing(*s, {1, 2, 3});
    compute_tip_capacity_from_unit_end_bearing(*s);
    EXPECT_NEAR(s->tip.row_annulus_tip(4), option == 1 ? 17.75 / 3.0 : 6.0, 1e-12);
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(std::isfinite(tip_results(*s).tip_capacity(j)));
  }
}

// End to end through the unit end bearing: a closed steel pipe OD 24 in, wall 1 in (ID 22 in),
// embedded 10 ft in uniform clay of cu 2 ksf, twelve 1 ft segments. Every code whose clay rule
// is 9 cu bears q = 18 ksf over k x 2^2 = 4k ft2: 72k = 56.549 kip at every row, plugged. The
// same pile in SI (609.6 / 558.8 mm, 0.3048 m segments, cu 95.7605 kPa) gives the same tip in kN
// (x 4.44822). In tension both give the self weight 0.49 x k (24^2 - 22^2)/144 x R kip, R the
// row depth, and 76.9726 kN/m3 x k (0.6096^2 - 0.5588^2) x R in SI, the same weight to the
// 3e-6 by which the two unit weights of steel differ.
TEST(TipCapacity, ClosedPipeInClayAgreesInEnglishAndSi) {
  using testing::KN_PER_KIP;
  using testing::KPA_PER_KSF;
  using testing::M_PER_FT;
  const auto pile_in_clay = [](bool si, int code, bool tension) {
    testing::StateBuilder b = testing::open_pipe_english(24.0, 22.0, 10.0, 12);
    if (si) {
      b.si()
          .pipe(609.6, 558.8)
          .embedded(10.0 * M_PER_FT)
          .increment(M_PER_FT)
          .segments(12, M_PER_FT);
    }
    if (tension) b.tension(1.0);
    auto s = b.closed_end()
                 .tip_code(code)
                 .each_segment([si](PileSegments& seg, int i) {
                   seg.seg_undrained_strength(i) = si ? 2.0 * KPA_PER_KSF : 2.0;
                 })
                 .build();
    compute_tip_capacity(*s);
    return s;
  };
  const double weight_per_ft = 0.49000000953674316 * K4 * (576.0 - 484.0) / 144.0;
  for (const int code : {tip_method::FHWA, tip_method::USACE, tip_method::REVISED_LAMBDA,
                         tip_method::API, tip_method::NGI, tip_method::USER_UNITS_TENSION}) {
    SCOPED_TRACE(code);
    const auto english = pile_in_clay(false, code, false);
    const auto si = pile_in_clay(true, code, false);
    for (int j = 1; j <= 11; ++j) {
      EXPECT_NEAR(tip_results(*english).tip_capacity(j), 72.0 * K4, 1e-12) << j;
      EXPECT_NEAR(tip_results(*si).tip_capacity(j), 72.0 * K4 * KN_PER_KIP, 1e-9) << j;
      EXPECT_EQ(tip_results(*english).plug_flag(j), plug_state::PLUGGED);
      EXPECT_EQ(tip_results(*si).plug_flag(j), plug_state::PLUGGED);
    }
    const auto english_tension = pile_in_clay(false, code, true);
    const auto si_tension = pile_in_clay(true, code, true);
    for (int j = 1; j <= 11; ++j) {
      const double expected = weight_per_ft * (j - 1);
      EXPECT_NEAR(tip_results(*english_tension).tip_capacity(j), expected, 1e-12) << j;
      EXPECT_NEAR(tip_results(*si_tension).tip_capacity(j), expected * KN_PER_KIP,
                  3e-6 * expected * KN_PER_KIP)
          << j;
    }
  }
}

// The row count follows the penetration grid: INT(L / dz + 1e-6) + 1.
TEST(TipCapacity, RowCountFollowsThePenetrationGrid) {
  PileProperties pile;
  pile.length_increment = 1.0;
  pile.vertical_increment = 1.0;
  pile.pile_length = 20.0;
  EXPECT_EQ(tip_row_count(pile), 21);
  pile.pile_length = 0.5;
  EXPECT_EQ(tip_row_count(pile), 1);
  pile.pile_length = 29.9999995;
  EXPECT_EQ(tip_row_count(pile), 31);
}

}  // namespace
}  // namespace varno
