// NGI-05 unit side friction: the clay bands and the soil plug, the sand factors and the sand
// rule in English and SI, the density floor and the points without stress or cone resistance.
#include "capacity/methods/ngi_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capacity/methods/cone_rules.h"
#include "common/codes.h"

namespace varno {
namespace {

constexpr double KPA_PER_KSF = 47.88;  // the ratio of the two reference pressures

struct ClayCase {
  const char* name;
  double cu, cu_r, pi, p_bottom;
  bool open_end;
  double friction, plug;  // ksf
};

// Constants as the rule holds them (single precision widened): 0.08, 0.32, 0.06, 0.3, 0.33,
// floors 10.000001 and 12.000001, Ft = 0.8 + 0.2 sqrt(psi). With PI = 30:
//   a1 = 0.32 x 20^0.3 = 0.32 x 2.4564560 = 0.7860659, fmin = 0.06 p' 18^0.33 = 0.1557368 p'.
TEST(NgiClay, BandsAndPlugFriction) {
  const std::vector<ClayCase> cases = {
      // psi = 0.1 < 0.25: f = 0.08 x 1 x 20^0.3 = 0.1965165 (= a1 x 0.25 p', the middle band's
      // value at psi = 0.25). Plug: alpha = a1 + (0.1 - 0.25)(a2 - a1) / 0.75 with
      // a2 = 0.5 / 0.1^0.3 = 0.9976312: 0.7860659 - 0.2 x 0.2115652 = 0.7437529;
      // alpha cu_r = 0.0371876 < fmin 0.1557368.
      {"normally consolidated", 0.1, 0.05, 30, 1.0, false, 0.1965165, 0.1557368},
      // PI = 8 lifted to 10.000001: f = 0.08 x (9.5367e-7)^0.3 = 0.08 x 0.015625 = 0.00125.
      // Plug: PI to 12.000001, fmin = 0.06 x (9.5367e-7)^0.33 = 0.0006185;
      // a1 = 0.32 x 2.000001^0.3 = 0.3939663, alpha = 0.3939663 - 0.2 (0.9976312 - 0.3939663)
      // = 0.2732333, alpha cu_r = 0.0136617.
      {"plasticity index below 10", 0.1, 0.05, 8, 1.0, false, 0.00125, 0.0136617},
      // psi = 0.25 exactly takes the middle band: alpha = a1 = 0.7860659,
      // f = max(0.1557368, 0.7860659 x 0.25) = 0.1965165; plug max(fmin, 0.0786066) = fmin.
      {"psi 0.25", 0.25, 0.1, 30, 1.0, false, 0.1965165, 0.1557368},
      // psi = 0.5: a2 = 0.5 / 0.5^0.3 = 0.6155722, alpha = 0.7860659 + 0.25 (0.6155722 -
      // 0.7860659) / 0.75 = 0.7292347; f = 0.7292347 x 0.5 = 0.3646174; plug 0.1458 < fmin.
      {"psi 0.5", 0.5, 0.2, 30, 1.0, false, 0.3646174, 0.1557368},
      // psi = 1 exactly: alpha = a2 = 0.5, f = 0.5 x 1 = 0.5; plug 0.5 x 0.4 = 0.2.
      {"psi 1", 1.0, 0.4, 30, 1.0, false, 0.5, 0.2},
      // psi = 4 closed: alpha = 0.5 / 4^0.3 = 0.3298770, f = 0.3298770 x 4 = 1.3195079;
      // plug 0.3298770 x 2 = 0.6597539 (fmin of the middle band is lower).
      {"psi 4 closed", 4.0, 2.0, 30, 1.0, false, 1.3195079, 0.6597539},
      // Open end: Ft = 0.8 + 0.2 x 2 = 1.2, f = 1.2 x 1.3195079 = 1.5834095, plug 0.7917047.
      {"psi 4 open", 4.0, 2.0, 30, 1.0, true, 1.5834095, 0.7917047},
      // No effective stress: p' = 1e-10, psi = 1e10, alpha = 0.5 x 1e10^-0.3 = 0.0005,
      // f = 0.0005, finite; plug 0.0005 x 0.5.
      {"no effective stress", 1.0, 0.5, 30, 0.0, false, 0.0005, 0.00025},
  };
  for (const auto& c : cases) {
    const NgiClayFriction f = ngi_clay_friction(c.cu, c.cu_r, c.pi, c.p_bottom, c.open_end);
    EXPECT_NEAR(f.unit_friction, c.friction, 1e-7) << c.name;
    EXPECT_NEAR(f.plug_unit_friction, c.plug, 1e-7) << c.name;
  }
}

TEST(NgiClay, SameRuleInBothUnitSystems) {
  // Stresses scaled by 47.88 scale the friction alike: psi and the bands do not change, and the
  // open-end tip factor applies in SI as in English (psi = 4: Ft = 1.2).
  const NgiClayFriction en = ngi_clay_friction(4.0, 2.0, 30, 1.0, true);
  const NgiClayFriction si =
      ngi_clay_friction(4.0 * KPA_PER_KSF, 2.0 * KPA_PER_KSF, 30, 1.0 * KPA_PER_KSF, true);
  EXPECT_NEAR(si.unit_friction, en.unit_friction * KPA_PER_KSF, 1e-9);
  EXPECT_NEAR(si.plug_unit_friction, en.plug_unit_friction * KPA_PER_KSF, 1e-9);
}

TEST(NgiSand, FactorsOfTipLoadAndMaterial) {
  struct Case {
    bool closed, tension;
    int type;
    double tip, load, material;
  };
  const std::vector<Case> cases = {
      {false, false, pile_type::STEEL_PIPE, 1.0, 1.3, 1.0},
      {true, false, pile_type::STEEL_PIPE, 1.6, 1.3, 1.0},
      {false, true, pile_type::H_PILE, 1.0, 1.0, 1.0},
      {true, true, pile_type::TIMBER, 1.6, 1.0, 1.2},
      {true, false, pile_type::PRECAST_CONCRETE, 1.6, 1.3, 1.2},
  };
  for (const auto& c : cases) {
    const NgiSandFactors f = ngi_sand_factors(c.closed, c.tension, c.type);
    EXPECT_FLOAT_EQ(static_cast<float>(f.tip), static_cast<float>(c.tip));
    EXPECT_FLOAT_EQ(static_cast<float>(f.load), static_cast<float>(c.load));
    EXPECT_FLOAT_EQ(static_cast<float>(f.material), static_cast<float>(c.material));
  }
}

// pa = 2.0885546 ksf; an open steel pipe in compression: Ft = 1, Fl = 1.3, Fm = 1.
TEST(NgiSand, UnitFrictionAtAPoint) {
  const double pa = cone_side_reference_pressure_ksf_kpa(false);
  const NgiSandFactors open_steel = ngi_sand_factors(false, false, pile_type::STEEL_PIPE);
  // qc = 200 ksf, p' = 2 ksf, z/L = 0.5:
  //   s = 22 sqrt(2.0885546 x 2) = 44.963550, Dr = 0.4 ln(200 / 44.963550) = 0.5969861
  //   FDr = 2.1 x 0.4969861^1.7 = 0.6397414, Fsig = (2 / 2.0885546)^0.25 = 0.9892272
  //   f = 0.5 x 2.0885546 x 0.6397414 x 0.9892272 x 1.3 = 0.8591316 ksf
  EXPECT_NEAR(ngi_sand_unit_friction(200.0, 2.0, pa, 0.5, open_steel), 0.8591316, 1e-7);
  // Closed precast concrete pile: Ft = 1.6, Fm = 1.2 in tension (Fl = 1):
  //   f = 0.8591316 / 1.3 x 1.6 x 1.2 = 1.2688713 ksf
  EXPECT_NEAR(ngi_sand_unit_friction(200.0, 2.0, pa, 0.5,
                                     ngi_sand_factors(true, true, pile_type::PRECAST_CONCRETE)),
              1.2688713, 1e-7);
  // qc far below 22 sqrt(pa p'): Dr takes its floor 0.200001, FDr = 2.1 x 0.100001^1.7
  //   = 0.0419012, f = 0.5 x 2.0885546 x 0.0419012 x 0.9892272 x 1.3 = 0.0562706 ksf;
  // a cone resistance of 0 takes the same floor.
  EXPECT_NEAR(ngi_sand_unit_friction(1.0, 2.0, pa, 0.5, open_steel), 0.0562706, 1e-7);
  EXPECT_NEAR(ngi_sand_unit_friction(0.0, 2.0, pa, 0.5, open_steel), 0.0562706, 1e-7);
  // No effective stress (the ground surface): no friction, also without cone resistance.
  EXPECT_EQ(ngi_sand_unit_friction(200.0, 0.0, pa, 0.0, open_steel), 0.0);
  EXPECT_EQ(ngi_sand_unit_friction(0.0, 0.0, pa, 0.0, open_steel), 0.0);
}

TEST(NgiSand, EnglishAndSiAgreeAlsoAtTheDensityFloor) {
  // pa is 100 kPa and 2.0885546 ksf, the same pressure at 47.88 kPa per ksf, and the density
  // floor is one value: the friction scales by 47.88 both above and at the floor.
  const double pa_en = cone_side_reference_pressure_ksf_kpa(false);
  const double pa_si = cone_side_reference_pressure_ksf_kpa(true);
  const NgiSandFactors f = ngi_sand_factors(false, false, pile_type::STEEL_PIPE);
  for (double qc_ksf : {200.0, 1.0}) {
    const double en = ngi_sand_unit_friction(qc_ksf, 2.0, pa_en, 0.5, f);
    const double si =
        ngi_sand_unit_friction(qc_ksf * KPA_PER_KSF, 2.0 * KPA_PER_KSF, pa_si, 0.5, f);
    EXPECT_NEAR(si, en * KPA_PER_KSF, 1e-6 * si) << qc_ksf;
  }
  EXPECT_DOUBLE_EQ(ngi_relative_density(47.88, 95.76, pa_si),
                   ngi_relative_density(1.0, 2.0, pa_en));
}

}  // namespace
}  // namespace varno
