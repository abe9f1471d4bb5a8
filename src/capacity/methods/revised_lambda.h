#pragma once
// The Revised Lambda method (lambda 2) of Kraft, Focht and Amerasinghe (1981), revising the
// lambda method of Vijayvergiya and Focht (1972): the total side resistance of a pile embedded to
// x is Q = lambda (sigma + 2 u) P x, sigma the mean vertical effective stress and u the mean
// strength over the embedded length, lambda falling with the logarithm of the pile-soil stiffness
// ratio mu. The unit friction of a row is the slope of Q between consecutive rows, limited by the
// maximum unit friction, and the cumulative side resistance is rebuilt from the limited slopes.
// Its tip is the API RP-2A tip (tip code 3, the end bearing of capacity/methods/api_rp2a) with
// the soil plug friction formed from the soil, so that nothing of the method's own is needed at
// the tip.
//
// Stresses and strengths are in ksf (English) or kPa (SI), lengths in ft or m, diameters in in
// or mm, forces in kip or kN. In the rules below, per-segment and per-row values are held in
// order from the ground surface: element 0 is segment 1 or row 1.

#include <span>
#include <vector>

#include "capacity/method_interface.h"
#include "capacity/segment_depths.h"

namespace varno {

// The side resistance of the method over the rows, by its own rule rather than the common
// accumulation: the method's unit friction and cumulative side resistance (LRFD-factored with
// lrfd_option 1) into its results. It writes no soil plug pairs.
MethodWarnings compute_revised_lambda_side_friction(const MethodInputs& in, SideFrictionWork& work,
                                                    MethodResult& own);

}  // namespace varno

namespace varno::revised_lambda {

// The strength value of a segment: cu in clay and silt (type above 1); in sand (type 1 or less)
// the frictional strength K (p't + p'b) / 2 tan(phi).
double strength_value(double soil_type_code, double earth_pressure_coefficient,
                      double top_stress_ksf_or_kpa, double bottom_stress_ksf_or_kpa,
                      double undrained_strength_ksf_or_kpa, double friction_angle_deg);

// Clears the strength of the segments within the zero-friction length, walking down from the
// ground surface: a segment whose bottom lies on that length (within 1e-6) is cleared and ends
// the walk; a segment that reaches past it ends the walk and keeps its value.
void clear_zero_friction_length(std::span<const double> height_ft_or_m,
                                std::span<double> strength_ksf_or_kpa,
                                double zero_friction_length_ft_or_m);

// The segments as the method reads them (strengths after the zero-friction walk).
struct SoilColumn {
  std::vector<double> height_ft_or_m;
  std::vector<double> top_stress_ksf_or_kpa;
  std::vector<double> bottom_stress_ksf_or_kpa;
  std::vector<double> strength_ksf_or_kpa;
};

struct DepthMeans {
  double stress_ksf_or_kpa = 0.0;    // sigma, mean vertical effective stress
  double strength_ksf_or_kpa = 0.0;  // u, mean strength
};

// Means over an embedded depth, from the stress areas h (p't + p'b) / 2 and the strength areas
// u h of the segments summed once from the ground surface.
class MeansOverDepth {
 public:
  explicit MeansOverDepth(const SoilColumn& column);
  // The means over the depth x: within the first segment (x <= h(1) + 1e-6) the stress
  // (p'x + p't(1)) / 2 and the strength u(1); deeper, the areas of the segments above the one
  // that holds x plus its part down to x, over x.
  DepthMeans at(double depth_ft_or_m) const;

 private:
  SoilColumn column_;
  SegmentDepths depths_;
  std::vector<double> stress_area_;    // S(1) + ... + S(k)
  std::vector<double> strength_area_;  // U(1) + ... + U(k)
};

// The section area of the stiffness ratio, in in2 (mm2): a given tip area (above 1e-4 ft2 or
// m2) converted by diameter_squared_per_area (in2 per ft2, mm2 per m2), else pi/4 (OD2 - IDe2)
// with the end section's inside diameter.
double section_area(double tip_area_ft2_or_m2, double outside_diameter_in_or_mm,
                    double end_section_inside_diameter_in_or_mm, double diameter_squared_per_area);

// mu = c1 OD x2 u / (A c2 E), c1 = 3141.59 and c2 = 0.1 in English units (OD in, x ft, u ksf,
// A in2, E psi), c1 = 3141590 and c2 = 2.54 in SI (mm, m, kPa, mm2, kPa): the same mu for the
// same pile. A section without stiffness (A E = 0) takes the ratio's limit, infinity.
double stiffness_ratio(double outside_diameter_in_or_mm, double depth_ft_or_m,
                       double mean_strength_ksf_or_kpa, double section_area_in2_or_mm2,
                       double elastic_modulus_psi_or_kpa, bool si);

// lambda = 0.178 - 0.016 ln mu for u / sigma < 0.4, else 0.232 - 0.032 ln mu, never below 0.14;
// 0 when mu is 0 (no embedment or no strength). With no mean stress the ratio takes its limit
// and the second branch applies.
double coefficient(double stiffness_ratio, double mean_strength_ksf_or_kpa,
                   double mean_stress_ksf_or_kpa);

// Q = lambda (sigma + 2 u) P x, kip (kN).
double total_side_resistance(double lambda, const DepthMeans& means, double perimeter_ft_or_m,
                             double depth_ft_or_m);

struct PileSection {
  double outside_diameter_in_or_mm = 0.0;
  double section_area_in2_or_mm2 = 0.0;
  double elastic_modulus_psi_or_kpa = 0.0;
  double perimeter_ft_or_m = 0.0;         // 3.14159 D
  double length_increment_ft_or_m = 0.0;  // dz, along the pile
  bool si = false;
};

struct RowInputs {
  std::vector<double> depth_ft_or_m;  // vertical depth x of each row, row 1 at 0
  std::vector<double> max_unit_friction_ksf_or_kpa;
  std::vector<double> lrfd_friction_factor;
  bool tension = false;
  double tension_reduction_factor = 1.0;
};

struct Rows {
  std::vector<double> unit_friction_ksf_or_kpa;            // limited slope of each row
  std::vector<double> cumulative_side_kip_or_kn;           // C, rebuilt from the slopes
  std::vector<double> factored_cumulative_side_kip_or_kn;  // W, LRFD-factored increments of C
};

// The rows of the method. Row 1 takes the slope Q(1) / P / dz, each later row
// (Q(j) - C(j-1)) / P / dz, and a slope below 1e-7 (the total falls) repeats the previous row's;
// the slope limited by the row's maximum unit friction rebuilds C(j) = C(j-1) + dz P f. After a
// catch-up row (the first free of its maximum, taken from the total, after a row that its
// maximum held) a repeat takes that row's own slope (Q(j) - Q(j-1)) / P / dz, limited by its
// maximum, not the catch-up. In tension C is the compression C times the tension factor, and the
// unit friction is the slope of that C; a repeat after a catch-up row takes the factor times
// that row's own slope. W(1) = F(1) C(1), W(j) = W(j-1) + (C(j) - C(j-1)) F(j).
Rows side_resistance_rows(const SoilColumn& column, const PileSection& pile, const RowInputs& rows);

}  // namespace varno::revised_lambda
