#include "input/completion.h"

#include "common/codes.h"
#include "common/constants.h"

namespace varno {

void compute_cross_section_area(State& state) {
  PileProperties& pile = state.pile;
  if (pile.area_option != area_option::COMPUTED) return;

  const double d_out = pile.input_outside_diameter;
  const double d_in = pile.inside_diameter;
  const bool si = state.units.si;

  // An H-pile or a noncircular precast section has no diameter to speak of: its steel or
  // concrete area is the tip area the user gave.
  if (pile.pile_type == pile_type::H_PILE ||
      (pile.pile_type == pile_type::PRECAST_CONCRETE && pile.pile_perimeter > 0.0)) {
    pile.cross_section_area = pile.input_tip_area;
    return;
  }
  double area = 0.0;
  if (pile.pile_type == pile_type::STEEL_PIPE ||
      (pile.pile_type == pile_type::PRECAST_CONCRETE && pile.pile_perimeter == 0.0)) {
    area = PI_OVER_4_SECTION * (d_out * d_out - d_in * d_in);  // hollow section
  } else {
    area = PI_OVER_4_SECTION * d_out * d_out;  // solid section
  }
  if (si) area = area / MM_PER_METRE / MM_PER_METRE;  // mm2 to m2
  pile.cross_section_area = area;
}

void convert_to_embedded_length(State& state) {
  state.pile.pile_length = state.pile.pile_length - state.pile.stickup_length;
}

void convert_batter_to_radians(State& state) {
  state.pile.batter_angle = PI_SINGLE * state.pile.batter_angle / 180.0;
}

}  // namespace varno
