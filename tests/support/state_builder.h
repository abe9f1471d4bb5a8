#pragma once
// The one way the engine's tests build a pile, its soil and a state: a fresh State with the
// defaults of a sound run, changed call by call, then built (a copy each time, so one builder can
// give an English and an SI variant).

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/constants.h"
#include "common/records.h"

namespace varno::testing {

// Exact conversions between the unit systems, for comparing English and SI results.
inline constexpr double M_PER_FT = 0.3048;
inline constexpr double MM_PER_IN = 25.4;
inline constexpr double KN_PER_KIP = 4.4482216152605;
inline constexpr double KPA_PER_KSF = KN_PER_KIP / (M_PER_FT * M_PER_FT);  // 47.880259

// Soil values of one profile point, by column number.
using Columns = std::vector<std::pair<int, double>>;

// A profile point at the given depth with the listed column values (others 0), appended to the
// soil profile of a state.
void add_profile_point(State& state, double depth, const Columns& columns);
// A layer from top to bottom with the same values at both points.
void add_profile_layer(State& state, double top, double bottom, const Columns& columns);

class StateBuilder {
 public:
  // English, compression (loading 2), the plug computed, no tip averaging, every row printed,
  // LRFD option 0, tension factor 1, no water table, an open steel pipe, the report texts of the
  // unit system and the input data file 'pile.dat'.
  StateBuilder();

  StateBuilder& si();
  StateBuilder& tension(double reduction_factor);
  // Outside and inside diameter (in / mm), as read and as the analysis holds them; the tip
  // carries the pipe's inside diameter (no enhanced end section).
  StateBuilder& pipe(double outside, double inside);
  StateBuilder& closed_end();
  // The embedded length (ft / m) as the analysis holds it after the input echo; without an
  // enhanced end section its length reaches just short of it, as the input reader sets it.
  StateBuilder& embedded(double length);
  // Increments along the pile and vertical (ft / m); the vertical one defaults to the first.
  StateBuilder& increment(double along);
  StateBuilder& increment(double along, double vertical);

  // n segments of the given height stacked from the ground surface, tops built by repeated
  // addition as the soil column builds them: clay, no user limits, LRFD factors 1.
  StateBuilder& segments(int n, double height);
  // Sets values of every segment 1..n through `set(column, i)`.
  StateBuilder& each_segment(const std::function<void(PileSegments&, int)>& set);
  // Effective stress (and the stress limited at the critical depth) growing by `per_length`
  // (ksf per ft / kPa per m) from 0 at the ground surface.
  StateBuilder& stress_gradient(double per_length);
  // The column's defaults that the API RP-2A rules read, as the driver fills them in each pass.
  StateBuilder& api_column_defaults();

  StateBuilder& profile_point(double depth, const Columns& columns);
  StateBuilder& profile_layer(double top, double bottom, const Columns& columns);
  StateBuilder& deepest_soil_depth(double depth);

  // Result rows 1..rows one length increment apart along a vertical pile, with their printed
  // positions, and the printing increment.
  StateBuilder& grid(int rows, int printing_increment);

  StateBuilder& tip_code(int code);
  // Any other change of the state.
  StateBuilder& with(const std::function<void(State&)>& change);

  std::unique_ptr<State> build() const;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace varno::testing
