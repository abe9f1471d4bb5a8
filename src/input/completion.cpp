/*
 * Derives the section area, embedded length and batter in radians from the pile record as read.
 * The section predicates choose the area formula, and complete_pile_properties stores the results
 * in fields apart from their inputs.
 */
#include "input/completion.h"

#include <cmath>

#include "common/codes.h"
#include "common/constants.h"

namespace varno {

bool noncircular_section(const PileProperties& pile) {
  return pile.pile_type == pile_type::H_PILE ||
         (pile.pile_type == pile_type::PRECAST_CONCRETE && pile.pile_perimeter > 0.0);
}

bool hollow_circular_section(const PileProperties& pile) {
  return pile.pile_type == pile_type::STEEL_PIPE ||
         (pile.pile_type == pile_type::PRECAST_CONCRETE && pile.pile_perimeter == 0.0);
}

double tapered_tip_diameter(const PileProperties& pile, const UnitFactors& units) {
  const double diameter = pile.outside_diameter / units.diameter_per_length;
  // The negated test also sends a NaN taper down the untapered path.
  if (!(pile.taper_angle > 0.0)) return diameter;
  // The stick-up cancels here, leaving the length as read up to rounding, so completion does not
  // change the result.
  const double total = pile.stickup_length + (pile.input_pile_length - pile.stickup_length);
  // Both sides narrow, hence the 2: 40 ft at a tangent of 0.005 takes 0.4 ft off the diameter.
  return diameter - total * 2.0 * std::tan(pile.taper_angle * TAPER_RADIANS_PER_DEGREE);
}

double compute_cross_section_area(const PileProperties& pile, const UnitFactors& units) {
  if (pile.area_option != area_option::COMPUTED) return pile.input_cross_section_area;

  // An H-pile or a noncircular precast section has no diameter to speak of: its steel or
  // concrete area is the tip area the user gave, in2 or m2 as read.
  if (noncircular_section(pile)) {
    return pile.input_tip_area;
  }
  const double d_out = pile.input_outside_diameter;
  const double d_in = pile.inside_diameter;
  double area = 0.0;
  if (hollow_circular_section(pile)) {
    area = PI_OVER_4_SECTION * (d_out * d_out - d_in * d_in);  // hollow section
  } else {
    area = PI_OVER_4_SECTION * d_out * d_out;  // solid section
  }
  // Only areas formed from millimetre diameters get here; the early returns are already in m2, and
  // dividing those would shrink them a millionfold.
  if (units.si) area = area / MM_PER_METRE / MM_PER_METRE;  // mm2 to m2
  return area;
}

double convert_to_embedded_length(const PileProperties& pile) {
  return pile.input_pile_length - pile.stickup_length;
}

double convert_batter_to_radians(double batter_degrees) {
  return PI_SINGLE * batter_degrees / 180.0;
}

void complete_pile_properties(State& state) {
  PileProperties& pile = state.pile;
  pile.cross_section_area = compute_cross_section_area(pile, state.units);
  pile.pile_length = convert_to_embedded_length(pile);
  pile.batter_angle = convert_batter_to_radians(pile.input_batter_angle);
}

}  // namespace varno
