/*
 * Turns the pile's cross-section data into a table of axial stiffness against distance along the
 * pile, and reads that table back at a given distance. The builder fills the first
 * stiffness_section_count rows and stiffness_at looks at just those rows, so the count and the
 * filled rows must agree.
 */
#include "loadtransfer/stiffness_sections.h"

#include <span>

#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"
#include "common/errors.h"

namespace varno {

namespace {
constexpr double AREA_GIVEN_ABOVE = TOL_1E_5;  // in2 / m2
}  // namespace

StiffnessTable build_stiffness_sections(const State& state, const CurveUnits& units,
                                        double total_pile_length) {
  const PileProperties& pile = state.pile;
  const double e = pile.elastic_modulus;
  StiffnessTable table;
  if (pile.area_option < area_option::TABLE) {
    double area = 0.0;
    if (pile.cross_section_area > AREA_GIVEN_ABOVE) {
      area = pile.cross_section_area;
    } else if (pile.tip_area > AREA_GIVEN_ABOVE) {
      // In English units the tip area comes in ft2 while the stiffness needs in2: 2 ft2 becomes
      // 288 in2.
      area = units.english ? pile.tip_area * SQUARE_INCHES_PER_SQUARE_FOOT : pile.tip_area;
    } else {
      const double od = units.outside_diameter;
      const double id = units.inside_diameter;
      // An OD of 20 in and an ID of 19 in give 0.7854 x (400 - 361) = 30.6 in2.
      area = PI_OVER_4_SECTION * (od * od - id * id);
    }
    // Equal stiffness in both rows makes the interpolation return one constant over the pile.
    table.stiffness_section_count = 2;
    table.section_position[0] = 0.0;
    table.section_position[1] = total_pile_length;
    table.section_stiffness[0] = area * e;
    table.section_stiffness[1] = area * e;
    return table;
  }
  const int n = pile.section_count;
  // A row count outside the table's range throws before any row is written.
  if (n < 1 || n > MAX_STIFFNESS_SECTIONS) {
    throw InternalError("axial stiffness table of " + std::to_string(n) + " rows");
  }
  table.stiffness_section_count = n;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const int row = static_cast<int>(i) + 1;
    table.section_position[i] = pile.section_distance(row) * units.length_per_profile_length;
    table.section_stiffness[i] = pile.section_area(row) * e;
  }
  return table;
}

double stiffness_at(const StiffnessTable& table, double x) {
  const auto n = static_cast<std::size_t>(table.stiffness_section_count);
  return interpolate_chart({std::span<const double>(table.section_position.data(), n),
                            std::span<const double>(table.section_stiffness.data(), n)},
                           x);
}

}  // namespace varno
