#pragma once
// FHWA (Hannigan et al., FHWA-NHI-05-042): Nordlund's method in cohesionless soil and
// Tomlinson's adhesion in cohesive soil, for the side friction and the unit end bearing. The
// charts and rules below are functions of plain values in the unit system of the input
// (English: ft, in, ksf; SI: m, mm, kPa).

#include <optional>
#include <span>

#include "capacity/method_interface.h"

namespace varno {

// The FHWA unit side friction of every segment (tip code 1's soil plug pairs with it): Nordlund
// in sand (a soil type of 1 or less), Tomlinson in clay and silt.
MethodWarnings compute_fhwa_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                          MethodResult& own);

// The cohesionless unit end bearing of Nordlund (tip code 1): q = alpha_t N'q p', p' capped at
// 150 kPa (3.1328 ksf), under the limit 2 qL of the chart (and the user's maximum).
void fhwa_unit_end_bearing(const MethodInputs& in, const MethodResult& own,
                           PointPairs<MAX_COLUMN_SEGMENTS>& q);

// ---- Nordlund charts, each a constant table looked up by the one chart interpolation -------

// Bearing capacity factor N'q against phi.
double lookup_nordlund_nq(double phi);
// Chart value of the limiting unit tip resistance against phi (limit 2 qL ksf).
double lookup_nordlund_limit_tip_resistance(double phi);
// Coefficient alpha_t against phi and the embedment ratio D/b.
double lookup_nordlund_alpha_t(double phi, double embedment_ratio);

// delta/phi against the displaced volume V (ft3 per ft of pile), one curve per pile type 1..7.
double lookup_nordlund_delta_ratio(double displaced_volume_ft3_per_ft, int pile_type);

// Coefficient of lateral earth pressure K_delta for phi = 25, 30, 35 and 40 degrees against the
// taper angle (degrees) and V (ft3 per ft): each column V = 0.1, 1.0 and 10.0 interpolated in
// the taper angle, blended linearly in V between the two columns around it.
double lookup_nordlund_k_delta_25(double taper_angle_deg, double displaced_volume_ft3_per_ft);
double lookup_nordlund_k_delta_30(double taper_angle_deg, double displaced_volume_ft3_per_ft);
double lookup_nordlund_k_delta_35(double taper_angle_deg, double displaced_volume_ft3_per_ft);
double lookup_nordlund_k_delta_40(double taper_angle_deg, double displaced_volume_ft3_per_ft);

// Correction factor C_F of K_delta when delta differs from phi, against delta/phi and phi
// (degrees).
double lookup_nordlund_correction_factor(double delta_ratio, double friction_angle_deg);

// ---- Tomlinson adhesion charts ----------------------------------------------------------

// Adhesion cases: 1 sand or sandy gravel above the clay, 2 soft clay or silt above the clay,
// 3 stiff clay without overlying strata. NONE: no case chosen yet; BEYOND_CHARTS: a given case
// of 4 or more, which has no chart.
namespace adhesion_case {
inline constexpr int NONE = 0;
inline constexpr int BEYOND_CHARTS = -1;
inline constexpr int SAND_ABOVE = 1;
inline constexpr int SOFT_CLAY_ABOVE = 2;
inline constexpr int STIFF_CLAY = 3;
}  // namespace adhesion_case

// Adhesion factor alpha against the undrained strength (ksf) and the embedment ratio (depth of
// penetration into the clay over the pile diameter), one look-up per adhesion case.
double lookup_tomlinson_alpha_case1(double undrained_strength_ksf, double embedment_ratio);
double lookup_tomlinson_alpha_case2(double undrained_strength_ksf, double embedment_ratio);
double lookup_tomlinson_alpha_case3(double undrained_strength_ksf, double embedment_ratio);
// The look-up of case 1, 2 or 3; any other case is a fault of the caller.
double lookup_tomlinson_alpha(int adhesion_case, double undrained_strength_ksf,
                              double embedment_ratio);

// A stress of the input's unit system in ksf: kPa divided by 47.88 (single precision).
double stress_in_ksf(double stress_ksf_or_kpa, const UnitFactors& units);

// ---- Nordlund sand rule -----------------------------------------------------------------

// The pile as the displaced area of a sand segment sees it.
struct NordlundPile {
  double outside_diameter_in_or_mm = 0.0;
  double inside_diameter_in_or_mm = 0.0;
  double tip_area_ft2_or_m2 = 0.0;  // given cross-section of the tip, 0 when none
  double end_section_length_ft_or_m = 0.0;
  double end_section_inside_diameter_in_or_mm = 0.0;
  double taper_angle_deg = 0.0;
  double stickup_length_ft_or_m = 0.0;
  int pile_type = 0;
};

// Displaced cross-section area (ft2 or m2) of the pile at a segment whose bottom lies at
// `segment_bottom_depth_ft_or_m`, with `plug_state` the plugged-or-unplugged state of the tip
// at the segment's top (1 plugged, 2 unplugged).
double nordlund_displaced_area(const NordlundPile& pile, int plug_state,
                               double segment_bottom_depth_ft_or_m, const UnitFactors& units);

// Displaced volume per unit length in ft3 per ft: the area in ft2 (an SI area in m2 divided by
// 0.0929 m2 per ft2).
double nordlund_displaced_volume(double displaced_area_ft2_or_m2, const UnitFactors& units);

// K_delta at any friction angle: the chart of 25 degrees below 25, of 40 degrees from 40 on,
// blended linearly in phi between the two charts around it.
double nordlund_k_delta(double friction_angle_deg, double taper_angle_deg,
                        double displaced_volume_ft3_per_ft);

// The factors of one sand segment: delta/phi by the pile type, delta, C_F and K_delta.
struct NordlundFactors {
  double delta_ratio;        // delta / phi
  double delta_deg;          // pile-soil friction angle
  double correction_factor;  // C_F
  double k_delta;
  double taper_angle_deg;  // omega
};
NordlundFactors nordlund_factors(double friction_angle_deg, double taper_angle_deg,
                                 double displaced_volume_ft3_per_ft, int pile_type);

// Unit side friction f = p' C_F K_delta sin(delta + omega) / cos(omega), in the unit of the
// effective stress p' (ksf or kPa).
double nordlund_unit_friction(double effective_stress_ksf_or_kpa, const NordlundFactors& factors);

// ---- Tomlinson clay rule ----------------------------------------------------------------

// A layer of the soil profile: the pair of profile points (first_point, first_point + 1),
// numbered from 1, and their depths.
struct ProfileLayer {
  int first_point;
  double top_ft_or_m;
  double bottom_ft_or_m;
};

// The first pair of consecutive profile points with top < depth <= bottom (+1e-6);
// none when no pair holds the depth or there are fewer than two points.
std::optional<ProfileLayer> find_profile_layer(std::span<const double> point_depths_ft_or_m,
                                               double depth_ft_or_m);

// What the clay rule carries from segment to segment down the pile within one call.
struct TomlinsonWork {
  int adhesion_case = adhesion_case::NONE;  // the case carried down the clay stratum
  double clay_thickness_ft_or_m = 0.0;      // clay layers passed so far
  double layer_top_ft_or_m = 0.0;           // T
  double layer_bottom_ft_or_m = 0.0;        // B
  int counted_layer = 0;  // first point of the last layer added to the clay thickness
};

// Advances the layer references to the clay segment whose bottom lies at
// `segment_bottom_depth_ft_or_m`, in `layer` (none when the profile holds no pair for it):
// a segment bottom within 0.95 ft (0.28956 m) of its layer's bottom measures from that bottom,
// and the layer's thickness joins the clay thickness, once per layer; a segment without a layer
// keeps the references of the clay segment before it.
void advance_clay_layer(TomlinsonWork& work, const std::optional<ProfileLayer>& layer,
                        double segment_bottom_depth_ft_or_m, const UnitFactors& units);

// Embedment ratio r = (clay thickness + min(L, B) - T) / D_avg, with L the embedded length and
// D_avg the mean of the tapered diameters at T and B; afterwards B := min(L, B). Where the taper
// leaves no positive mean diameter at T and B (a layer bottom far below the tip), the mean is
// taken at T and B limited to the embedded length.
double tomlinson_embedment_ratio(TomlinsonWork& work, double embedded_length_ft_or_m,
                                 double outside_diameter_ft_or_m, double taper_angle_deg,
                                 double stickup_length_ft_or_m);

// The adhesion case that the undrained strength (ksf) of the clay above gives: case 2 below
// 0.8 ksf, case 3 from 0.8 ksf on.
int adhesion_case_from_strength(double undrained_strength_ksf);

// The soil just above a clay segment, where that decides the adhesion case.
struct SoilAbove {
  double soil_type;  // SOIL_TYPE code: below 1 + 1e-10 sand
  double undrained_strength_ksf;
};

// The adhesion chart of a clay segment. The case carried in work.adhesion_case: at the first
// segment of a clay stratum (the carried case NONE) the soil above decides (sand: case 1, else
// by its strength); a case given with the segment (`given_case` > 1e-6, truncated) replaces it;
// otherwise the stratum's case stays. A segment whose carried case is none of 1, 2 and 3 takes
// its chart from its own strength by the rule of the soil above, and carries the case on
// unchanged. `above` is empty for the first segment and for columns of at most two segments.
int choose_adhesion_case(TomlinsonWork& work, const std::optional<SoilAbove>& above,
                         double given_case, double own_undrained_strength_ksf);

}  // namespace varno
