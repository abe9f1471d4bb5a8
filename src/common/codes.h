#pragma once
// Integer codes of the input and of the engine's results. Inputs keep whatever value the file
// holds, so the codes are plain integers that the consumers compare with these names.

namespace varno {

namespace unit_system {
inline constexpr int ENGLISH = 1;  // ft, in, kip, ksf, pcf, psi
inline constexpr int SI = 2;       // m, mm, kN, kPa, kN/m3
}  // namespace unit_system

// Method flags, the load-transfer method and the per-method result columns.
namespace method {
inline constexpr int FHWA = 1;
inline constexpr int USACE = 2;
inline constexpr int REVISED_LAMBDA = 3;
inline constexpr int API = 4;
inline constexpr int USER_UNITS = 5;
inline constexpr int NGI = 6;
inline constexpr int ICP = 7;
inline constexpr int FUGRO = 8;
inline constexpr int UWA = 9;
inline constexpr int COUNT = 9;
}  // namespace method

// The code set before each tip-capacity computation.
namespace tip_method {
inline constexpr int FHWA = 1;
inline constexpr int USACE = 2;
inline constexpr int REVISED_LAMBDA = 3;
inline constexpr int API = 4;
inline constexpr int NGI = 5;
inline constexpr int ICP = 6;
inline constexpr int FUGRO = 7;
inline constexpr int UWA = 8;
inline constexpr int USER_UNITS_TENSION = 9;
inline constexpr int COUNT = 9;
}  // namespace tip_method

namespace soil_type {
inline constexpr double SAND = 1.0;
inline constexpr double CLAY = 2.0;
inline constexpr double SILT = 3.0;
}  // namespace soil_type

namespace loading {
inline constexpr int TENSION = 1;  // every other value is compression
}

namespace pile_type {
inline constexpr int STEEL_PIPE = 1;
inline constexpr int TIMBER = 2;
inline constexpr int PRECAST_CONCRETE = 3;
inline constexpr int RAYMOND_STEP_TAPER = 4;
inline constexpr int RAYMOND_UNIFORM_TAPER = 5;
inline constexpr int H_PILE = 6;
inline constexpr int MONOTUBE_TAPERED = 7;
}  // namespace pile_type

namespace pile_end {
inline constexpr int OPEN = 0;
inline constexpr int CLOSED = 1;
}  // namespace pile_end

namespace plug_condition {
inline constexpr int COMPUTED = 0;
inline constexpr int PLUGGED = 1;
inline constexpr int UNPLUGGED = 2;
}  // namespace plug_condition

namespace plug_state {
inline constexpr int PLUGGED = 1;    // the plugged tip governs
inline constexpr int UNPLUGGED = 2;  // annulus plus soil plug friction governs; marked "*"
}  // namespace plug_state

namespace critical_depth_option {
inline constexpr int BY_DENSITY = 0;
inline constexpr int BY_STRESS = 1;
inline constexpr int USER_DEPTH = 2;
}  // namespace critical_depth_option

namespace area_option {
inline constexpr int COMPUTED = 0;
inline constexpr int USER_CONSTANT = 1;
inline constexpr int TABLE = 2;  // 2 or more
}  // namespace area_option

namespace lrfd_option {
inline constexpr int UNFACTORED = 0;
inline constexpr int REDUCED = 1;
}  // namespace lrfd_option

namespace position_output {
inline constexpr int ELEVATION = 1;  // every other value: depth
}

namespace result_code {
inline constexpr int COMPLETED = 0;
inline constexpr int NOT_PROCEEDED = 1;
}  // namespace result_code

// Columns of the soil profile table.
namespace soil_col {
inline constexpr int SOIL_TYPE = 1;
inline constexpr int EARTH_PRESSURE_COEFFICIENT = 2;
inline constexpr int EFFECTIVE_UNIT_WEIGHT = 3;
inline constexpr int FRICTION_ANGLE = 4;
inline constexpr int BEARING_CAPACITY_FACTOR = 5;
inline constexpr int MAX_UNIT_FRICTION = 6;
inline constexpr int MAX_UNIT_BEARING = 7;
inline constexpr int UNDRAINED_STRENGTH = 8;
inline constexpr int REMOLDED_STRENGTH = 9;
inline constexpr int STRENGTH_RATIO_OR_BLOW_COUNT = 10;
inline constexpr int PLASTICITY_INDEX = 11;
inline constexpr int CONE_RESISTANCE = 12;
inline constexpr int USER_UNIT_FRICTION = 13;
inline constexpr int USER_UNIT_BEARING = 14;
inline constexpr int LRFD_FRICTION_FACTOR = 15;
inline constexpr int LRFD_BEARING_FACTOR = 16;
inline constexpr int ADHESION_CASE_OR_TIP_MOVEMENT = 17;
inline constexpr int PEAK_MOVEMENT = 18;
inline constexpr int RESIDUAL_RATIO = 19;
inline constexpr int COUNT = 19;
}  // namespace soil_col

}  // namespace varno
