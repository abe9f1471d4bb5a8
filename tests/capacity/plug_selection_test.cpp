#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/tip_capacity.h"

namespace varno {
namespace {

using testing::K4;
using testing::KN_PER_KIP;
using testing::KPA_PER_KSF;
using testing::M_PER_FT;
using testing::MM_PER_IN;

// An open steel pipe OD 24 in, ID 12 in, embedded 4 ft, in sand of six 1 ft segments, tip code
// 1 with plug friction pairs (0.4, 0.6) ksf in every segment, unit end bearing 2, 4, 3, 4.5, 4,
// 4, 4 ksf at the segment boundaries from the surface down. `scale` chooses the unit system.
struct Units {
  int unit_system;
  double length;    // ft or m per ft
  double diameter;  // in or mm per in
  double stress;    // ksf or kPa per ksf
  double force;     // kip or kN per kip
};
void PrintTo(const Units& u, std::ostream* os) {
  *os << (u.unit_system == unit_system::SI ? "SI" : "English");
}
constexpr Units ENGLISH_UNITS{unit_system::ENGLISH, 1.0, 1.0, 1.0, 1.0};
constexpr Units SI_UNITS{unit_system::SI, M_PER_FT, MM_PER_IN, KPA_PER_KSF, KN_PER_KIP};

std::unique_ptr<State> layered_open_pipe(const Units& u, int unit_system) {
  testing::StateBuilder b;
  if (unit_system == unit_system::SI) b.si();
  auto s =
      b.pipe(24.0 * u.diameter, 12.0 * u.diameter)
          .embedded(4.0 * u.length)
          .increment(u.length)
          .segments(6, u.length)
          .each_segment([](PileSegments& seg, int i) { seg.seg_soil_type(i) = soil_type::SAND; })
          .tip_code(tip_method::FHWA)
          .build();
  auto& pairs = s->results.of(method::FHWA).plug_segment_friction;
  for (int i = 1; i <= 6; ++i) {
    pairs.top(i) = 0.4 * u.stress;
    pairs.bottom(i) = 0.6 * u.stress;
  }
  std::vector<double> q{2.0, 4.0, 3.0, 4.5, 4.0, 4.0, 4.0};
  for (double& v : q) v *= u.stress;
  testing::set_unit_end_bearing(*s, q);
  return s;
}

std::unique_ptr<State> layered_open_pipe(const Units& u) {
  return layered_open_pipe(u, u.unit_system);
}

MethodResult& fhwa(State& s) { return s.results.of(method::FHWA); }

class PlugGrowth : public ::testing::TestWithParam<Units> {};

// Worked by hand in English units (k = 0.7853975, the pi/4 of the tip areas):
//   annulus area  k (24^2 - 12^2)/144 = 3k ft2, so Ag = 3k q; plugged area k 2^2 = 4k, Pc = 4k q
//   plug friction per 1 ft segment 1 x 1.570795 x (0.4 + 0.6) x 12/12 = 2k, so dPE = 2k per row
//   row 1 (0 ft): U = Ag = 6k  < Pc 8k   -> unplugged, tip 6k,  X 0,             L 0
//   row 2 (1 ft): U = 0 + 2k + 12k = 14k < 16k -> unplugged, tip 14k, X 2k,     L 1
//   row 3 (2 ft): U = 2k + 2k + 9k = 13k > 12k -> plugged, tip 12k,
//                 r = 12k - 2k - 9k = k,      X 3k,   L = 1 + 1 x k/2k = 1.5
//   row 4 (3 ft): U = 3k + 2k + 13.5k = 18.5k > 18k -> plugged, tip 18k,
//                 r = 18k - 3k - 13.5k = 1.5k, X 4.5k, L = 1.5 + 1.5k/2k = 2.25
//   row 5 (4 ft): U = 4.5k + 2k + 12k = 18.5k > 16k -> plugged, tip 16k,
//                 r = 16k - 4.5k - 12k = -0.5k: no growth, X 4.5k, L 2.25
// In SI the same pile (mm, m, kPa) gives the same tips in kN and plug lengths in m.
TEST_P(PlugGrowth, OpenPipePlugGrowsPartlyAndAgreesAcrossUnits) {
  const Units u = GetParam();
  auto s = layered_open_pipe(u);
  compute_tip_capacity_from_unit_end_bearing(*s);

  const double tip[] = {6, 14, 12, 18, 16};
  const double unplugged[] = {6, 14, 13, 18.5, 18.5};
  const double mobilised[] = {0, 2, 3, 4.5, 4.5};
  const int flag[] = {2, 2, 1, 1, 1};
  const double length[] = {0, 1, 1.5, 2.25, 2.25};
  for (int j = 1; j <= 5; ++j) {
    const auto r = static_cast<std::size_t>(j - 1);
    const double f = K4 * u.force;
    SCOPED_TRACE(j);
    EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r] * f, 1e-12 * tip[r] * f + 1e-14);
    EXPECT_NEAR(fhwa(*s).unfactored_tip_capacity(j), tip[r] * f, 1e-12 * tip[r] * f + 1e-14);
    EXPECT_NEAR(s->tip.row_unplugged_tip(j), unplugged[r] * f, 1e-12 * unplugged[r] * f);
    EXPECT_NEAR(s->tip.row_accumulated_plug_friction(j), mobilised[r] * f, 1e-12 * f);
    EXPECT_EQ(fhwa(*s).plug_flag(j), flag[r]);
    EXPECT_NEAR(fhwa(*s).plug_length(j), length[r] * u.length, 1e-12);
    EXPECT_NEAR(fhwa(*s).plug_length(j), length[r] * u.length, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSi, PlugGrowth, ::testing::Values(ENGLISH_UNITS, SI_UNITS),
                         [](const ::testing::TestParamInfo<Units>& param_info) {
                           return param_info.param.unit_system == unit_system::SI ? "SI"
                                                                                  : "English";
                         });

// The same pile with the plug condition forced.
//   plugged (1): every row takes Pc = 4k q = 8k, 16k, 12k, 18k, 16k, flag 1; the plug length
//     still builds as when computed (rows 1-2 take the whole step, rows 3-5 as above).
//   unplugged (2): no plug friction, so U = Ag = 3k q = 6k, 12k, 9k, 13.5k, 12k, flag 2, and the
//     soil enters over every step: L = 0, 1, 2, 3, 4.
TEST(PlugSelection, PlugConditionForcesPluggedOrUnplugged) {
  {
    auto s = layered_open_pipe(ENGLISH_UNITS);
    s->run.plug_condition = plug_condition::PLUGGED;
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double tip[] = {8, 16, 12, 18, 16};
    const double length[] = {0, 1, 1.5, 2.25, 2.25};
    for (int j = 1; j <= 5; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r] * K4, 1e-12) << j;
      EXPECT_EQ(fhwa(*s).plug_flag(j), plug_state::PLUGGED) << j;
      EXPECT_NEAR(fhwa(*s).plug_length(j), length[r], 1e-12) << j;
    }
  }
  {
    auto s = layered_open_pipe(ENGLISH_UNITS);
    s->run.plug_condition = plug_condition::UNPLUGGED;
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double tip[] = {6, 12, 9, 13.5, 12};
    for (int j = 1; j <= 5; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r] * K4, 1e-12) << j;
      EXPECT_EQ(s->tip.row_end_section_plug_increment(j), 0.0) << j;
      EXPECT_EQ(fhwa(*s).plug_flag(j), plug_state::UNPLUGGED) << j;
      EXPECT_NEAR(fhwa(*s).plug_length(j), j - 1.0, 1e-12) << j;
    }
  }
}

// Closed-ended piles always bear plugged: Pc = 4k q = 8k, 16k, 12k, 18k, 16k, flag 1, and no plug
// length (a stale 99 from an earlier computation is cleared), whether the pile is declared
// closed-ended or has no inside diameter.
TEST(PlugSelection, ClosedPileIsAlwaysPlugged) {
  for (const bool declared : {true, false}) {
    SCOPED_TRACE(declared ? "closed_end = 1" : "inside diameter 0");
    auto s = layered_open_pipe(ENGLISH_UNITS);
    if (declared) {
      s->pile.closed_end = pile_end::CLOSED;
    } else {
      s->pile.inside_diameter = 0.0;
      s->pile.end_section_inside_diameter = 0.0;
    }
    s->run.tip_averaging_option = 0;
    for (int j = 1; j <= 5; ++j) fhwa(*s).plug_length(j) = 99.0;
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double tip[] = {8, 16, 12, 18, 16};
    for (int j = 1; j <= 5; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r] * K4, 1e-12) << j;
      EXPECT_EQ(fhwa(*s).plug_flag(j), plug_state::PLUGGED) << j;
      EXPECT_EQ(fhwa(*s).plug_length(j), 0.0) << j;
      EXPECT_EQ(fhwa(*s).plug_length(j), 0.0) << j;
    }
  }
}

// A solid enhanced end section (inside diameter 0, length 2 ft) on an open pipe: the annulus is
// the full section k 24^2/144 = 4k, equal to the plugged area, and there is no inner perimeter
// for plug friction, so U = Ag = Pc = 4k q and the unplugged branch is taken on every row; it
// reports flag 1. Without the end-section length (0) the same rows report flag 2.
TEST(PlugSelection, SolidEnhancedEndSectionReportsPlugged) {
  for (const double section_length : {2.0, 0.0}) {
    SCOPED_TRACE(section_length);
    auto s = layered_open_pipe(ENGLISH_UNITS);
    s->pile.end_section_inside_diameter = 0.0;
    s->pile.end_section_length = section_length;
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double tip[] = {8, 16, 12, 18, 16};
    for (int j = 1; j <= 5; ++j) {
      const auto r = static_cast<std::size_t>(j - 1);
      EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r] * K4, 1e-12) << j;
      EXPECT_EQ(fhwa(*s).plug_flag(j),
                section_length > 0.0 ? plug_state::PLUGGED : plug_state::UNPLUGGED)
          << j;
    }
  }
}

// ICP/MTD: the plugged tip at a point is never below the annulus tip there. Open pipe OD 24 in,
// ID 12 in; cone resistance 20000 psf in every segment, q = 1 ksf.
//   annulus A = 20 ksf x 3k = 60k; plugged q Ap = 1 x 4k = 4k -> ICP takes 60k at every point
//   with a maximum unit bearing of 5 ksf the row cap is 5 x 4k = 20k, so Pc = 20k.
// NGI on the same pile keeps P = 4k.
TEST(PlugSelection, IcpPluggedTipNeverBelowAnnulus) {
  for (const int code : {tip_method::ICP, tip_method::NGI}) {
    SCOPED_TRACE(code);
    auto s = layered_open_pipe(ENGLISH_UNITS);
    s->analysis.tip_method_code = code;
    testing::set_unit_end_bearing(*s, std::vector<double>(7, 1.0));
    for (int i = 1; i <= 6; ++i) {
      s->seg.seg_cone_resistance(i) = 20000.0;
      s->seg.seg_max_unit_bearing(i) = 5.0;
    }
    compute_tip_capacity_from_unit_end_bearing(*s);
    const double point = code == tip_method::ICP ? 60.0 * K4 : 4.0 * K4;
    for (int p = 1; p <= 12; ++p) {
      EXPECT_NEAR(s->tip.point_annulus_tip.point(p), 60.0 * K4, 1e-12) << p;
      EXPECT_NEAR(s->tip.point_plugged_tip.point(p), point, 1e-12) << p;
    }
    for (int j = 1; j <= 5; ++j) {
      EXPECT_NEAR(s->tip.row_plugged_tip(j), code == tip_method::ICP ? 20.0 * K4 : 4.0 * K4, 1e-12)
          << j;
    }
  }
}

// In tension the tip is the self weight of the pile (its stick-up included), submerged below the
// water table. Rows at R = 0..4 (ft or m). t the unit weight of the material, o the weight area.
struct SelfWeightCase {
  const char* name;
  int unit_system;
  int pile_type;
  int closed_end;
  double outside_diameter;
  double inside_diameter;
  double cross_section_area;
  double water_table;
  double stickup;
  std::function<double(double)> expected;
};

void PrintTo(const SelfWeightCase& c, std::ostream* os) { *os << c.name; }

class SelfWeight : public ::testing::TestWithParam<SelfWeightCase> {};

TEST_P(SelfWeight, TensionTipIsTheSelfWeight) {
  const SelfWeightCase& c = GetParam();
  // The pile's numbers as given, in the case's unit system.
  auto s = layered_open_pipe(ENGLISH_UNITS, c.unit_system);
  s->run.loading_type = loading::TENSION;
  s->pile.pile_type = c.pile_type;
  s->pile.closed_end = c.closed_end;
  s->pile.outside_diameter = c.outside_diameter;
  s->pile.inside_diameter = c.inside_diameter;
  s->pile.end_section_inside_diameter = c.inside_diameter;
  s->pile.cross_section_area = c.cross_section_area;
  s->pile.stickup_length = c.stickup;
  s->soil.water_table_depth = c.water_table;
  compute_tip_capacity_from_unit_end_bearing(*s);
  // A shallow water table acts at 0.1 without changing the profile's.
  EXPECT_EQ(s->soil.water_table_depth, c.water_table);
  for (int j = 1; j <= 5; ++j) {
    const double expected = c.expected(j - 1.0);
    EXPECT_NEAR(fhwa(*s).tip_capacity(j), expected, 1e-12 * expected + 1e-14) << j;
    EXPECT_NEAR(s->tip.row_plugged_tip(j), expected, 1e-12 * expected + 1e-14) << j;
  }
}

constexpr double T_STEEL = 0.49000000953674316;       // 0.49 kcf in single precision
constexpr double T_TIMBER = 0.05000000074505806;      // 0.05 kcf
constexpr double GW_ENGLISH = 0.06239999830722809;    // 0.0624 kcf
constexpr double T_CONCRETE_SI = 23.563051223754883;  // kN/m3
constexpr double GW_SI = 9.800000190734863;           // kN/m3

INSTANTIATE_TEST_SUITE_P(
    Cases, SelfWeight,
    ::testing::Values(
        // Steel pipe 24/12 in, closed, dry, stick-up 5 ft: o = k (576 - 144)/144 = 3k ft2,
        // weight 0.49 x 3k x (R + 5): R = 0 -> 5.7727, R = 4 -> 10.3908 kip.
        SelfWeightCase{"steel_dry_stickup", unit_system::ENGLISH, pile_type::STEEL_PIPE,
                       pile_end::CLOSED, 24.0, 12.0, 0.0, WATER_TABLE_NONE, 5.0,
                       [](double r) { return T_STEEL * 3.0 * K4 * (r + 5.0); }},
        // The same open pipe with the water table at 2 ft: 0.49 x 3k x R above it, below
        // 0.49 x 3k x 2 + (0.49 - 0.0624) x 3k x (R - 2): R = 4 -> 2.3090 + 2.0149 = 4.3239 kip.
        SelfWeightCase{"steel_open_submerged", unit_system::ENGLISH, pile_type::STEEL_PIPE,
                       pile_end::OPEN, 24.0, 12.0, 0.0, 2.0, 0.0,
                       [](double r) {
                         const double o = 3.0 * K4;
                         return r <= 2.0
                                    ? T_STEEL * o * r
                                    : T_STEEL * o * 2.0 + (T_STEEL - GW_ENGLISH) * o * (r - 2.0);
                       }},
        // Closed steel pipe with its section area given, 50 in2 = 50/144 ft2: the closed
        // section is buoyed over its full area ai = k 24^2/144 = 4k below the water table at
        // 2 ft: 0.49 x 50/144 x R - 0.0624 x 4k x (R - 2): R = 4 -> 0.6806 - 0.3921 = 0.2885.
        SelfWeightCase{"steel_closed_full_buoyancy", unit_system::ENGLISH, pile_type::STEEL_PIPE,
                       pile_end::CLOSED, 24.0, 12.0, 50.0, 2.0, 0.0,
                       [](double r) {
                         const double o = 50.0 / 144.0;
                         return r <= 2.0 ? T_STEEL * o * r
                                         : T_STEEL * o * r - GW_ENGLISH * 4.0 * K4 * (r - 2.0);
                       }},
        // Solid timber 12 in, dry: o = k x 144/144 = k, weight 0.05 x k x R: R = 2 -> 0.07854.
        SelfWeightCase{"timber_dry", unit_system::ENGLISH, pile_type::TIMBER, pile_end::OPEN, 12.0,
                       0.0, 0.0, WATER_TABLE_NONE, 0.0, [](double r) { return T_TIMBER * K4 * r; }},
        // Solid precast concrete 600 mm in SI, water table given at 0.5 m: it acts at 0.1 m.
        // o = k x 0.36 m2; R = 0 -> 0; R > 0.1: 23.563 x o x 0.1 + (23.563 - 9.8) x o x (R - 0.1):
        // R = 1 -> 0.6662 + 3.5022 = 4.1684 kN.
        SelfWeightCase{"concrete_si_shallow_water", unit_system::SI, pile_type::PRECAST_CONCRETE,
                       pile_end::OPEN, 600.0, 0.0, 0.0, 0.5, 0.0,
                       [](double r) {
                         const double o = K4 * 600.0 * 600.0 / 1000000.0;
                         return r <= 0.1 ? T_CONCRETE_SI * o * r
                                         : T_CONCRETE_SI * o * 0.1 +
                                               (T_CONCRETE_SI - GW_SI) * o * (r - 0.1);
                       }}),
    [](const ::testing::TestParamInfo<SelfWeightCase>& param_info) {
      return param_info.param.name;
    });

// In tension the plugged tip is replaced by the self weight, so the plug friction still to be
// supplied is reckoned against the self weight; on a row whose end-section plug friction does
// not increase the plug must not grow (and no division by that zero increment is made).
// Open pipe 24/12 in, enhanced end section 1.5 ft long with the pipe's inside diameter, code 1
// pairs (0.5, 0.5) so 2k of plug friction per 1 ft segment, no end bearing (q = 0), dry, steel,
// no stick-up, embedded 3 ft. t = 0.49, o = 3k, weight 3kt R.
//   PE at 0..3 ft: 0; PF(1) = 2k; PF(2) - PF(0.5) = 4k - k = 3k; PF(3) - PF(1.5) = 6k - 3k = 3k
//   dPE: 0, 2k, k, 0
//   row 1: U = 0 = Pc -> unplugged branch, tip = weight 0, flag 2
//   row 2: U = 2k > 0 -> plugged, tip 3kt; r = 3kt, X = 3kt, L = 1 x 3kt/2k = 1.5t
//   row 3: U = 3kt + k > 0 -> plugged, tip 6kt; r = 3kt, X = 6kt, L = 1.5t + 3kt/k = 4.5t
//   row 4: U = 6kt > 0 -> plugged, tip 9kt; r = 3kt but dPE = 0: X and L stay (6kt, 4.5t)
TEST(PlugSelection, TensionPlugDoesNotGrowWhereEndSectionFrictionDoesNotIncrease) {
  auto s = layered_open_pipe(ENGLISH_UNITS);
  s->run.loading_type = loading::TENSION;
  s->pile.pile_length = 3.0;
  s->pile.end_section_length = 1.5;
  testing::set_unit_end_bearing(*s, std::vector<double>(7, 0.0));
  auto& pairs = fhwa(*s).plug_segment_friction;
  for (int i = 1; i <= 6; ++i) {
    pairs.top(i) = 0.5;
    pairs.bottom(i) = 0.5;
  }
  compute_tip_capacity_from_unit_end_bearing(*s);
  const double t = T_STEEL;
  const double tip[] = {0, 3 * K4 * t, 6 * K4 * t, 9 * K4 * t};
  const double x[] = {0, 3 * K4 * t, 6 * K4 * t, 6 * K4 * t};
  const double length[] = {0, 1.5 * t, 4.5 * t, 4.5 * t};
  const int flag[] = {2, 1, 1, 1};
  EXPECT_NEAR(s->tip.row_end_section_plug_increment(4), 0.0, 1e-12);
  for (int j = 1; j <= 4; ++j) {
    const auto r = static_cast<std::size_t>(j - 1);
    SCOPED_TRACE(j);
    EXPECT_NEAR(fhwa(*s).tip_capacity(j), tip[r], 1e-12);
    EXPECT_NEAR(s->tip.row_accumulated_plug_friction(j), x[r], 1e-12);
    EXPECT_NEAR(fhwa(*s).plug_length(j), length[r], 1e-12);
    EXPECT_TRUE(std::isfinite(fhwa(*s).plug_length(j)));
    EXPECT_EQ(fhwa(*s).plug_flag(j), flag[r]);
  }
}

// Where weaker soil enters an enhanced end section after the plug took only part of a step's
// friction, the end-section friction falls by more than was mobilised: the mobilised plug
// friction stops at zero and the tip under compression at the annulus, never below it.
// Open pipe 24/12 in, end section 1 ft long with the pipe's inside diameter, embedded 4 ft,
// code 1 pairs (1, 1) ksf in segments 1-2 and none below: 4k of plug friction per segment.
// q at 0..4 ft: 0, 1, 1, 0.5, 0.5 ksf, so Ag = 3k q and Pc = 4k q.
//   PE (friction of the 1 ft just above the row): 0, 4k, 8k - 4k = 4k, 8k - 8k = 0, 0
//   dPE: 0, 4k, 0, -4k, 0
//   row 1: U = 0 = Pc -> unplugged branch, tip 0, X 0
//   row 2: U = 0 + 4k + 3k = 7k > Pc 4k -> plugged, tip 4k; r = 4k - 0 - 3k = k, X = k
//   row 3: U = k + 0 + 3k = 4k = Pc -> unplugged, tip 4k, X = k
//   row 4: k - 4k = -3k would give U = -3k + 1.5k = -1.5k; X = 0, U = 1.5k < Pc 2k -> tip 1.5k
//   row 5: U = 0 + 0 + 1.5k = 1.5k < 2k -> tip 1.5k, X = 0
TEST(PlugSelection, PlugFrictionReleasedByAnEndSectionStopsAtZero) {
  auto s = layered_open_pipe(ENGLISH_UNITS);
  s->pile.end_section_length = 1.0;
  s->pile.end_section_inside_diameter = 12.0;
  auto& pairs = fhwa(*s).plug_segment_friction;
  for (int i = 1; i <= 6; ++i) {
    pairs.top(i) = i <= 2 ? 1.0 : 0.0;
    pairs.bottom(i) = i <= 2 ? 1.0 : 0.0;
  }
  testing::set_unit_end_bearing(*s, {0.0, 1.0, 1.0, 0.5, 0.5, 0.5, 0.5});
  compute_tip_capacity_from_unit_end_bearing(*s);
  const double k = K4;
  const double increment[] = {0, 4 * k, 0, -4 * k, 0};
  const double tip[] = {0, 4 * k, 4 * k, 1.5 * k, 1.5 * k};
  const double x[] = {0, k, k, 0, 0};
  const int flag[] = {2, 1, 2, 2, 2};
  for (int j = 1; j <= 5; ++j) {
    const auto r = static_cast<std::size_t>(j - 1);
    SCOPED_TRACE(j);
    EXPECT_NEAR(s->tip.row_end_section_plug_increment(j), increment[r], 1e-12);
    EXPECT_NEAR(fhwa(*s).unfactored_tip_capacity(j), tip[r], 1e-12);
    EXPECT_NEAR(s->tip.row_accumulated_plug_friction(j), x[r], 1e-12);
    EXPECT_EQ(fhwa(*s).plug_flag(j), flag[r]);
  }
}

// Each tip code writes the results of its own method and no other's: the tip before and after
// the bearing factor (both the tip here), the plug state and the plug length. A closed pile:
// tips 4k q = 8k, 16k, 12k, 18k, 16k, no plug length.
TEST(PlugSelection, EachTipCodeWritesOnlyItsMethodsResults) {
  for (const int code : {tip_method::FHWA, tip_method::USACE, tip_method::REVISED_LAMBDA,
                         tip_method::API, tip_method::NGI, tip_method::USER_UNITS_TENSION}) {
    SCOPED_TRACE(code);
    auto s = layered_open_pipe(ENGLISH_UNITS);
    s->pile.closed_end = pile_end::CLOSED;
    s->analysis.tip_method_code = code;
    for (int m = 1; m <= method::COUNT; ++m) {
      for (int j = 1; j <= 5; ++j) {
        s->results.of(m).tip_capacity(j) = -1.0;
        s->results.of(m).unfactored_tip_capacity(j) = -1.0;
        s->results.of(m).plug_length(j) = -1.0;
        s->results.of(m).plug_flag(j) = 7;
      }
    }
    compute_tip_capacity_from_unit_end_bearing(*s);
    const int own = method_row_of_tip_code(code).method;
    const double tip[] = {8, 16, 12, 18, 16};
    for (int m = 1; m <= method::COUNT; ++m) {
      const MethodResult& r = s->results.of(m);
      for (int j = 1; j <= 5; ++j) {
        const double expected = m == own ? tip[static_cast<std::size_t>(j - 1)] * K4 : -1.0;
        EXPECT_NEAR(r.tip_capacity(j), expected, 1e-12) << m;
        EXPECT_NEAR(r.unfactored_tip_capacity(j), expected, 1e-12) << m;
        EXPECT_EQ(r.plug_length(j), m == own ? 0.0 : -1.0) << m;
        EXPECT_EQ(r.plug_flag(j), m == own ? plug_state::PLUGGED : 7) << m;
      }
    }
  }
}

// The plugged area of a tapered pile is taken at its tip diameter. Closed Raymond uniform taper,
// 24 in at the head, taper 1 degree, embedded 4 ft, no stick-up:
//   D = 2 - (0 + 4) x 2 x tan(1 x 0.01745) = 2 - 8 x 0.0174518 = 1.860386 ft; Ap = k D^2
// so row 1 (q = 2) bears 2 k D^2 = 5.4365 kip.
TEST(PlugSelection, TaperedPileBearsOnItsTipDiameter) {
  auto s = layered_open_pipe(ENGLISH_UNITS);
  s->pile.pile_type = pile_type::RAYMOND_UNIFORM_TAPER;
  s->pile.closed_end = pile_end::CLOSED;
  s->pile.taper_angle = 1.0;
  compute_tip_capacity_from_unit_end_bearing(*s);
  const double d = 2.0 - 8.0 * std::tan(0.01744999922811985);
  EXPECT_NEAR(fhwa(*s).tip_capacity(1), 2.0 * K4 * d * d, 1e-12);
  EXPECT_NEAR(fhwa(*s).tip_capacity(5), 4.0 * K4 * d * d, 1e-12);
}

}  // namespace
}  // namespace varno
