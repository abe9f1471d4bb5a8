#include "loadtransfer/stiffness_sections.h"

#include <gtest/gtest.h>

#include "loadtransfer/load_transfer_state.h"

namespace varno {
namespace {

using testing::LoadTransferState;

// One section: the given cross-section area, else the tip area, else the ring of the
// diameters, times E = 29e6 psi (English) or 2e8 kPa (SI).
TEST(StiffnessSections, OneSectionFromTheAreaTheTipAreaOrTheRing) {
  struct Case {
    const char* what;
    int unit_system;
    double cross_section_area;
    double tip_area;
    double expected_area;  // in2 / m2
  };
  const Case cases[] = {
      {"cross-section area", unit_system::ENGLISH, 30.0, 2.0, 30.0},
      // 1.5 ft2 = 216 in2.
      {"tip area", unit_system::ENGLISH, 0.0, 1.5, 216.0},
      // 0.7854 (24^2 - 23^2) = 0.7854 x 47 = 36.9138 in2.
      {"ring", unit_system::ENGLISH, 0.0, 0.0, 36.9138},
      {"SI tip area", unit_system::SI, 0.0, 0.1, 0.1},
      // 0.7854 (0.61^2 - 0.584^2) = 0.7854 x 0.031044 = 0.02438196 m2.
      {"SI ring", unit_system::SI, 0.0, 0.0, 0.02438196},
  };
  for (const Case& c : cases) {
    LoadTransferState lt(c.unit_system);
    PileProperties& pile = lt.s().pile;
    pile.inside_diameter = c.unit_system == unit_system::ENGLISH ? 23.0 : 584.0;
    pile.cross_section_area = c.cross_section_area;
    pile.tip_area = c.tip_area;
    pile.elastic_modulus = c.unit_system == unit_system::ENGLISH ? 29.0e6 : 2.0e8;
    const StiffnessTable table = build_stiffness_sections(lt.s(), curve_units(lt.s()), 840.0);
    const double ae = c.expected_area * pile.elastic_modulus;
    for (double x : {-10.0, 0.0, 420.0, 840.0, 900.0}) {
      EXPECT_NEAR(stiffness_at(table, x), ae, 1e-6 * ae) << c.what << " at " << x;
    }
  }
}

// Rows at 10 ft (20 in2) and 30 ft (40 in2), E = 1000 psi: 20000 lb at 120 in and 40000 lb
// at 360 in. Above the first row its stiffness holds (the line through both rows would give
// 10000 lb at the head); halfway, 30000 lb; below the last row its stiffness.
TEST(StiffnessSections, ATableOfSectionsAlongThePile) {
  LoadTransferState lt;
  PileProperties& pile = lt.s().pile;
  pile.elastic_modulus = 1000.0;
  pile.area_option = area_option::TABLE;
  pile.section_count = 2;
  pile.section_distance(1) = 10.0;
  pile.section_area(1) = 20.0;
  pile.section_distance(2) = 30.0;
  pile.section_area(2) = 40.0;
  const StiffnessTable table = build_stiffness_sections(lt.s(), curve_units(lt.s()), 600.0);
  EXPECT_DOUBLE_EQ(stiffness_at(table, 0.0), 20000.0);
  EXPECT_DOUBLE_EQ(stiffness_at(table, 120.0), 20000.0);
  EXPECT_DOUBLE_EQ(stiffness_at(table, 240.0), 30000.0);
  EXPECT_DOUBLE_EQ(stiffness_at(table, 500.0), 40000.0);

  pile.section_count = 1;  // a single row: its stiffness everywhere
  const StiffnessTable one = build_stiffness_sections(lt.s(), curve_units(lt.s()), 600.0);
  EXPECT_DOUBLE_EQ(stiffness_at(one, 0.0), 20000.0);
  EXPECT_DOUBLE_EQ(stiffness_at(one, 600.0), 20000.0);
}

}  // namespace
}  // namespace varno
