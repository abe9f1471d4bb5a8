#pragma once
// The piles and soil columns on which the tests of the four cone-based methods run their side
// friction as the driver runs it, in English and in SI.

#include <gtest/gtest.h>

#include <memory>

#include "capacity/capacity_steps.h"
#include "common/codes.h"
#include "support/state_builder.h"

namespace varno::testing {

// Side resistance per row of a 24-in pipe with 5-ft increments: c = 5 x 0.5 x 3.14159 x 2 ft,
// 15.7079506 ft2 (3.14159 in single precision).
inline constexpr double CONE_INCREMENT_FACTOR = 5.0 * 0.5 * PI_PERIMETER * 2.0;

// A steel pipe of D = 24 in, Di = 23 in (609.6 and 584.2 mm) embedded 20 ft (6.096 m), vertical,
// compression, 5-ft (1.524-m) increments and six 5-ft segments (the soil reaches 30 ft), the
// effective stress growing by `ksf_per_ft` (in SI the same gradient in kPa per m) from the
// ground surface.
inline StateBuilder cone_pipe(bool si, double ksf_per_ft) {
  StateBuilder b;
  if (si) b.si();
  const double length = si ? M_PER_FT : 1.0;
  const double diameter = si ? MM_PER_IN : 1.0;
  b.pipe(24.0 * diameter, 23.0 * diameter)
      .embedded(20.0 * length)
      .increment(5.0 * length)
      .segments(6, 5.0 * length)
      .stress_gradient(ksf_per_ft * (si ? KPA_PER_KSF / M_PER_FT : 1.0));
  return b;
}

// Uniform sand, phi = 35 degrees, qc = 200 ksf given on the segments (psf / kPa), gamma' =
// 60 pcf: p' = 0.3 ksf at the bottom of segment 1, 0.6, 0.9 and 1.2 ksf at those of 2 to 4.
inline std::unique_ptr<State> cone_sand_pipe(bool si) {
  return cone_pipe(si, 0.06)
      .each_segment([si](PileSegments& seg, int i) {
        seg.seg_soil_type(i) = soil_type::SAND;
        seg.seg_friction_angle(i) = 35.0;
        seg.seg_cone_resistance(i) = si ? 200.0 * KPA_PER_KSF : 200000.0;
      })
      .build();
}

// Uniform clay, cu = 1 ksf, cu,r = 0.5 ksf, YSR 2, PI 30, gamma' = 50 pcf: p' = 0.25 i ksf at
// the bottom of segment i.
inline std::unique_ptr<State> cone_clay_pipe(bool si) {
  const double stress = si ? KPA_PER_KSF : 1.0;
  return cone_pipe(si, 0.05)
      .each_segment([stress](PileSegments& seg, int i) {
        seg.seg_soil_type(i) = soil_type::CLAY;
        seg.seg_undrained_strength(i) = 1.0 * stress;
        seg.seg_remolded_strength(i) = 0.5 * stress;
        seg.seg_strength_ratio_or_blow_count(i) = 2.0;
        seg.seg_plasticity_index(i) = 30.0;
      })
      .build();
}

// The method's rows of the SI state are those of the English one after conversion: unit
// friction by kPa per ksf, side resistance by kN per kip, to the relative `tolerance` (the two
// reference pressures, 100 kPa and 2.0885546 ksf, differ by 5e-6 after conversion).
inline void expect_si_rows_agree(const State& en, const State& si, int method,
                                 double tolerance = 2e-5) {
  const MethodResult& a = en.results.of(method);
  const MethodResult& b = si.results.of(method);
  for (int j = 1; j <= 5; ++j) {
    EXPECT_NEAR(b.method_unit_friction(j), a.method_unit_friction(j) * KPA_PER_KSF,
                tolerance * b.method_unit_friction(j) + 1e-12)
        << "row " << j;
    EXPECT_NEAR(b.method_cumulative_side(j), a.method_cumulative_side(j) * KN_PER_KIP,
                tolerance * b.method_cumulative_side(j) + 1e-12)
        << "row " << j;
  }
}

}  // namespace varno::testing
