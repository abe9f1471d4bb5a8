#pragma once
// A state for the load-transfer stage built by hand: the pile, the soil profile points and
// the result rows that the hand-over leaves (unit side friction per row, tip capacity at the
// last row), as the run has them when the stage starts (embedded length, batter in radians).

#include <array>
#include <initializer_list>
#include <memory>

#include "common/codes.h"
#include "common/records.h"
#include "support/state_builder.h"

namespace varno::testing {

struct ProfilePoint {
  double depth = 0.0;  // ft / m
  double type = soil_type::CLAY;
  double friction_angle = 0.0;
  double peak_movement = 0.0;   // in / m
  double residual_ratio = 0.0;  // ratio
  double reference_tip_movement = 0.0;
};

struct LoadTransferState {
  std::unique_ptr<State> state;
  State& s() { return *state; }

  // A vertical 24 in (610 mm) closed pile without stick-up, printed at every row.
  explicit LoadTransferState(int unit_system = unit_system::ENGLISH) {
    StateBuilder b;
    if (unit_system == unit_system::SI) b.si();
    state = b.pipe(unit_system == unit_system::ENGLISH ? 24.0 : 610.0, 0.0)
                .with([](State& st) {
                  st.run.load_transfer_method = method::API;
                  st.pile.elastic_modulus = 29.0e6;
                })
                .build();
  }

  void profile(std::initializer_list<ProfilePoint> points) {
    SoilProfile& soil = state->soil;
    soil.point_count = 0;
    for (const ProfilePoint& p : points) {
      const int i = ++soil.point_count;
      soil.point_depth(i) = p.depth;
      soil.soil(i, soil_col::SOIL_TYPE) = p.type;
      soil.soil(i, soil_col::FRICTION_ANGLE) = p.friction_angle;
      soil.soil(i, soil_col::PEAK_MOVEMENT) = p.peak_movement;
      soil.soil(i, soil_col::RESIDUAL_RATIO) = p.residual_ratio;
      soil.soil(i, soil_col::ADHESION_CASE_OR_TIP_MOVEMENT) = p.reference_tip_movement;
    }
  }

  // The user's t-z multiplier rows: depth (ft / m), load and movement multiplier.
  void multipliers(std::initializer_list<std::array<double, 3>> rows) {
    LoadTransferOptions& o = state->load_transfer;
    o.tz_multiplier_option = 1;
    o.tz_multiplier_count = 0;
    for (const auto& [depth, load, movement] : rows) {
      const int i = ++o.tz_multiplier_count;
      o.tz_multiplier_depth(i) = depth;
      o.tz_load_multiplier(i) = load;
      o.tz_movement_multiplier(i) = movement;
    }
  }

  // Verification depths (ft / m below the ground surface).
  void verification_depths(std::initializer_list<double> depths) {
    LoadTransferOptions& o = state->load_transfer;
    o.verification_option = 1;
    o.verification_depth_count = 0;
    for (const double d : depths) o.verification_depth(++o.verification_depth_count) = d;
  }

  // M result rows one increment apart along the pile, each with the same unit side friction
  // (ksf / kPa), the last with the tip capacity (kip / kN); the embedded length is (M - 1)
  // increments, and the soil column has one segment per row.
  void rows(int m, double increment, double unit_friction, double tip_capacity) {
    State& st = *state;
    st.grid.row_count = m;
    st.pile.length_increment = increment;
    st.pile.pile_length = (m - 1) * increment;
    for (int j = 1; j <= m; ++j) {
      st.grid.row_depth(j) = (j - 1) * increment;
      st.hand_over.row_unit_friction_clipped(j) = unit_friction;
    }
    st.hand_over.row_tip_capacity(m) = tip_capacity;
    st.seg.segment_count = m;
  }
};

}  // namespace varno::testing
