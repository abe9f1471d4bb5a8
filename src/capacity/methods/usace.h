#pragma once
// US Army Corps of Engineers (EM 1110-2-2906, Design of Pile Foundations, 1991): side friction
// and unit end bearing. In sand f = K p'c tan(delta) with the effective stress p'c held below the
// critical depth; in clay f = alpha cu with alpha falling with the undrained strength, or for
// long piles alpha = alpha' F after Semple and Rigden (1984), alpha' from the strength ratio
// cu / p'c and F from the slenderness L / D; silt takes both parts added. The tip bears
// q = Nq p'v in sand, 9 cu in clay.
//
// Stresses and strengths are in the run's stress unit, ksf (English) or kPa (SI), and every
// unit friction comes out in the same unit.

#include "capacity/method_interface.h"

namespace varno {

// The unit side friction rule of the method over the segments: the side and soil plug pairs of
// each segment, and with the critical depth by stress the critical depth that its end bearing
// then uses (own.critical_depth, found in pass own.critical_depth_pass). The USACE variant of
// the common accumulation follows it.
MethodWarnings compute_usace_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                           MethodResult& own);

// The cohesionless unit end bearing (tip code 2): q = Nq p', the stress limited below the
// critical depths of 10, 15 and 20 diameters (plus one foot, or one metre) for loose, medium and
// dense sand, or below the one critical depth of the input's option.
void usace_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q);

// The critical depth (ft / m) that the USACE end bearing uses under a critical-depth option
// above 0: with the critical depth by stress, the one that the USACE side friction found in this
// call when it has run (both passes build the same column, so the tips of pass 2 bear as the
// table of pass 1 shows), else the soil column's.
double usace_critical_depth(const MethodInputs& in, const MethodResult& own);

// Nq against phi.
double lookup_usace_nq(double phi);

}  // namespace varno

namespace varno::usace {

// Which rule a segment takes: silt (type exactly 3) the sand part and then the clay part.
enum class SoilPart { SAND, CLAY, SAND_AND_CLAY };
// English takes the sand part for a type of 1 or less, SI within 1e-6 of 1 (as the API RP-2A
// rule reads the type); every other type but 3 is clay.
SoilPart soil_part(double soil_type_code, bool si);

// Pile-soil friction angle delta by pile type: 0.75 phi for steel pipe, the Raymond and
// monotube types and any code above 7, 0.9 phi timber, 0.95 phi precast concrete, 0.875 phi
// H-pile, phi - 5 for a code below 1.
double interface_angle_deg(int pile_type, double friction_angle_deg);

// K: the soil's coefficient, except with API RP-2A also selected, when it is 0.6 in tension
// and 1.25 in compression whatever the soil holds.
double earth_pressure_coefficient(double soil_coefficient, bool api_selected, bool tension);

// f = K p'c tan(delta) for a vertical pile or a negative batter; for a positive batter theta
// f = p'c tan(delta) (K cos theta + sin theta).
double sand_unit_friction(double earth_pressure_coefficient, double critical_stress_ksf_or_kpa,
                          double interface_angle_deg, double batter_angle_rad);

// Adhesion factor by cu alone: 1.0 up to 0.5 ksf (24 kPa), falling linearly to 0.5 at 1.5 ksf
// (72 kPa), 0.5 above.
double clay_alpha(double undrained_strength_ksf_or_kpa, bool si);
// The middle band 0.5 < cu <= 1.5 ksf (24 < cu <= 72 kPa), where the long-pile rule applies.
bool in_long_pile_band(double undrained_strength_ksf_or_kpa, bool si);
// alpha' from psi = cu / p'c: 1.0 up to 0.35, 1 - (psi - 0.35) 0.4 / 0.45 up to 0.8, 0.6
// above. A zero stress takes the limit of the ratio (alpha' = 0.6).
double long_pile_strength_factor(double undrained_strength_ksf_or_kpa,
                                 double critical_stress_ksf_or_kpa);
// F: 1.0 up to L / D = 50, 0.7 from 120 on, linear in L / D between.
double long_pile_length_factor(double slenderness);
// L / D with the pile length in ft (m) and the diameter in in (mm), diameter_per_length in per
// ft (mm per m).
double slenderness(double pile_length_ft_or_m, double outside_diameter_in_or_mm,
                   double diameter_per_length);
// alpha of a clay segment: the band rule, or in the middle band with the long-pile option
// alpha' (cu / p'c at the segment's bottom) times F.
double clay_adhesion_factor(double undrained_strength_ksf_or_kpa,
                            double bottom_critical_stress_ksf_or_kpa, double slenderness,
                            bool long_pile_option, bool si);

// Critical depth by stress: the bottom of the first sand or silt segment whose bottom
// effective stress exceeds 3.5 ksf (168 kPa) while no critical depth has been set (below 1e-5).
bool sets_critical_depth(double bottom_effective_stress_ksf_or_kpa, double critical_depth_ft_or_m,
                         bool si);

struct FrictionPair {
  double top = 0.0;
  double bottom = 0.0;
};

// The soil values of one segment that the rules read.
struct SegmentSoil {
  double soil_type_code = 0.0;
  double friction_angle_deg = 0.0;
  double earth_pressure_coefficient = 0.0;
  double undrained_strength_ksf_or_kpa = 0.0;
  double remolded_strength_ksf_or_kpa = 0.0;
  FrictionPair critical_stress_ksf_or_kpa;  // effective stress limited at the critical depth
};

// The pile and run values that the rules read.
struct PileContext {
  int pile_type = 0;
  double batter_angle_rad = 0.0;
  double slenderness = 0.0;  // L / D
  bool api_selected = false;
  bool tension = false;
  bool long_pile_option = false;
  bool si = false;
};

struct SegmentFriction {
  FrictionPair side;       // unit side friction at the segment's top and bottom
  FrictionPair plug;       // unit friction inside the soil plug
  bool sand_part = false;  // the segment took the sand part (sand or silt)
};

// Sand: side and plug both K p'c tan(delta). Clay: side (alpha cu, alpha cu), plug
// (alpha cu_r, alpha cu_r). Silt: side the sand values plus alpha cu, plug from the clay rule
// alone.
SegmentFriction segment_friction(const SegmentSoil& soil, const PileContext& pile);

}  // namespace varno::usace
