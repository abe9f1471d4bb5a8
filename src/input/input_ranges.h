#pragma once
// The values of the input data file and the CPT profile file that the analysis can use, one
// range per numeric item, read by the free-format reader so that each refusal names its item.
//
// A value is refused when it is not finite (the reader never holds one), negative where the
// quantity cannot be, or beyond a generous physical bound: no pile or soil reaches such a
// magnitude, and within the bounds no product of the analysis overflows and no input is
// echoed as asterisks. Each bound is one physical value written in SI and converted exactly,
// so that it is the same in both unit systems. A value that a field gives a meaning of its own
// (0 for a default, the "no limit" marker, a negative plasticity index for none given) stays
// accepted. examples/README.md lists every range in the terms of the records.

#include <array>
#include <limits>
#include <string_view>

#include "common/codes.h"
#include "common/constants.h"
#include "input/free_format_reader.h"

namespace varno::input_range {

// The English units by their exact definitions in SI.
inline constexpr double METRES_PER_FOOT = 0.3048;
inline constexpr double MILLIMETRES_PER_INCH = 25.4;
inline constexpr double METRES_PER_INCH = 0.0254;
inline constexpr double SQUARE_METRES_PER_SQUARE_INCH = 0.00064516;
inline constexpr double NEWTONS_PER_POUND_FORCE = 4.4482216152605;
inline constexpr double KPA_PER_PSF = NEWTONS_PER_POUND_FORCE / 0.09290304 / 1000.0;
inline constexpr double KPA_PER_PSI =
    NEWTONS_PER_POUND_FORCE / SQUARE_METRES_PER_SQUARE_INCH / 1000.0;
inline constexpr double KN_PER_M3_PER_PCF = NEWTONS_PER_POUND_FORCE / 0.028316846592 / 1000.0;

// A bound given in SI, with its value in the English unit of the same quantity.
constexpr PerUnitSystem from_si(double si, double si_per_english) {
  return {si / si_per_english, si};
}

// ---- The physical bounds -------------------------------------------------------------------

// Lengths and depths, ft / m: 3 km, twenty times the longest driven pile, and a depth that the
// report's depth columns still hold in feet.
inline constexpr PerUnitSystem LARGEST_LENGTH = from_si(3000.0, METRES_PER_FOOT);
// Diameters, in / mm: 50 m, several times the widest monopile.
inline constexpr PerUnitSystem LARGEST_DIAMETER = from_si(50000.0, MILLIMETRES_PER_INCH);
// A perimeter whose equivalent diameter (perimeter / 3.1416) stays within the diameters.
inline constexpr PerUnitSystem LARGEST_PERIMETER{LARGEST_DIAMETER.english * PI_SECTION,
                                                 LARGEST_DIAMETER.si* PI_SECTION};
// Areas of the pile section, in2 / m2: 2000 m2.
inline constexpr PerUnitSystem LARGEST_AREA = from_si(2000.0, SQUARE_METRES_PER_SQUARE_INCH);
// The smallest area of a row of the area table that the axial stiffness takes, in2 / m2:
// 0.01 mm2.
inline constexpr PerUnitSystem SMALLEST_SECTION_AREA =
    from_si(1.0e-8, SQUARE_METRES_PER_SQUARE_INCH);
// Modulus of elasticity, psi / kPa: from 1 MPa (softer than any pile material; the axial
// stiffness divides by it) to 10 TPa (ten times diamond).
inline constexpr PerUnitSystem SMALLEST_MODULUS = from_si(1.0e3, KPA_PER_PSI);
inline constexpr PerUnitSystem LARGEST_MODULUS = from_si(1.0e10, KPA_PER_PSI);
// Stresses of soil and rock as read, psf / kPa: 1 GPa, several times the strength of the
// strongest rock.
inline constexpr PerUnitSystem LARGEST_STRESS = from_si(1.0e6, KPA_PER_PSF);
// Effective unit weights, pcf / kN/m3: 250 kN/m3, heavier than the densest metal (osmium,
// 221 kN/m3) and ten times the heaviest soil.
inline constexpr PerUnitSystem LARGEST_UNIT_WEIGHT = from_si(250.0, KN_PER_M3_PER_PCF);
// Movements of the pile read in in / m (tip movements, the reference tip movement): 5 m, a
// tenth of the widest pile.
inline constexpr PerUnitSystem LARGEST_MOVEMENT = from_si(5.0, METRES_PER_INCH);
// The movement at peak side friction, read in in / mm: 500 mm, one hundredth of the widest pile
// (its default), and what the echo's field holds.
inline constexpr PerUnitSystem LARGEST_PEAK_MOVEMENT = from_si(500.0, MILLIMETRES_PER_INCH);
// Coefficients, factors and multipliers without a physical upper limit of their own (K, Nq, the
// blow count, the yield stress ratio, the plasticity index in %, the curve multipliers): 999,
// what the echo's fields hold.
inline constexpr PerUnitSystem LARGEST_COEFFICIENT{999.0, 999.0};

inline constexpr PerUnitSystem ZERO{0.0, 0.0};
inline constexpr PerUnitSystem ONE{1.0, 1.0};
inline constexpr PerUnitSystem RIGHT_ANGLE{90.0, 90.0};  // degrees

inline constexpr UnitName LENGTH_UNIT{"ft", "m"};
inline constexpr UnitName DIAMETER_UNIT{"in", "mm"};
inline constexpr UnitName AREA_UNIT{"in2", "m2"};
inline constexpr UnitName MODULUS_UNIT{"psi", "kPa"};
inline constexpr UnitName STRESS_UNIT{"psf", "kPa"};  // as read
inline constexpr UnitName UNIT_WEIGHT_UNIT{"pcf", "kN/m3"};
inline constexpr UnitName MOVEMENT_UNIT{"in", "m"};
inline constexpr UnitName NO_UNIT{"", ""};

// Every finite value (the reader holds no other): for a value that the analysis does not use (in
// sand the blow count of column 9 replaces column 10; the rows of an area table that the area
// option does not take), or one that a check after the reading bounds (the batter, below 90
// degrees either way).
inline constexpr InputRange ANY_FINITE_VALUE{
    .least = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()},
    .greatest = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}};

inline constexpr std::string_view BEYOND_LENGTHS = " is above {bound}, far beyond any pile or soil";
inline constexpr std::string_view BEYOND_DIAMETERS = " is above {bound}, far wider than any pile";
inline constexpr std::string_view BEYOND_AREAS =
    " is above {bound}, far larger than any pile section";
inline constexpr std::string_view BEYOND_STRESSES =
    " is above {bound}, far beyond any stress in soil or rock";
inline constexpr std::string_view BELOW_GROUND =
    " is above the ground surface; depths are measured down from it";

// A magnitude from 0 (accepted) up to a physical bound.
constexpr InputRange magnitude(PerUnitSystem largest, UnitName unit, std::string_view below,
                               std::string_view above) {
  return {.least = ZERO, .greatest = largest, .unit = unit, .below = below, .above = above};
}
// A fraction from 0 to 1, both accepted.
constexpr InputRange fraction(std::string_view below, std::string_view above) {
  return {.least = ZERO, .greatest = ONE, .unit = NO_UNIT, .below = below, .above = above};
}
// An angle in degrees from 0 (accepted) to below a right angle; `outside` follows the value.
constexpr InputRange below_right_angle(std::string_view outside) {
  return {.least = ZERO,
          .greatest = RIGHT_ANGLE,
          .greatest_accepted = false,
          .unit = NO_UNIT,
          .below = outside,
          .above = outside};
}
// A position on the vertical, ft / m, either side of the ground surface.
constexpr InputRange signed_length() {
  return {.least = {-LARGEST_LENGTH.english, -LARGEST_LENGTH.si},
          .greatest = LARGEST_LENGTH,
          .unit = LENGTH_UNIT,
          .below = " is below {bound}, far beyond any pile or soil",
          .above = BEYOND_LENGTHS};
}
// A maximum unit friction or end bearing, typed in psf / kPa: 0 (or the stored marker 9999999
// ksf / kPa, typed as such) means no limit of the user's.
constexpr InputRange maximum_stress(std::string_view below) {
  return {.least = ZERO,
          .greatest = LARGEST_STRESS,
          .unit = STRESS_UNIT,
          .below = below,
          .above = BEYOND_STRESSES,
          .has_marker = true,
          .marker = {NO_USER_LIMIT * PSF_PER_KSF, NO_USER_LIMIT}};
}

// ---- Pile record line (record 5) -------------------------------------------------------------

inline constexpr InputRange PILE_PERIMETER = magnitude(
    LARGEST_PERIMETER, DIAMETER_UNIT, " is negative; a perimeter is 0 (a circular section) or more",
    " is above {bound}, far beyond the perimeter of any pile");
inline constexpr InputRange TIP_AREA = magnitude(
    LARGEST_AREA, AREA_UNIT,
    " is negative; a tip area is 0 (none given: from the diameters) or more", BEYOND_AREAS);
inline constexpr InputRange OUTSIDE_DIAMETER = magnitude(
    LARGEST_DIAMETER, DIAMETER_UNIT, " is negative; a diameter is 0 or more", BEYOND_DIAMETERS);
inline constexpr InputRange INSIDE_DIAMETER =
    magnitude(LARGEST_DIAMETER, DIAMETER_UNIT,
              " is negative; an inside diameter is 0 (a solid section) or more", BEYOND_DIAMETERS);
inline constexpr InputRange ELASTIC_MODULUS{
    .least = SMALLEST_MODULUS,
    .greatest = LARGEST_MODULUS,
    .unit = MODULUS_UNIT,
    .below = " is below {bound}, softer than any pile material (the axial stiffness divides by it)",
    .above = " is above {bound}, far stiffer than any pile material"};
inline constexpr InputRange PILE_LENGTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT,
              " is negative; the total length of the pile is 0 or more", BEYOND_LENGTHS);
inline constexpr InputRange STICKUP_LENGTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT,
              " is negative; the length above the ground surface is 0 or more (a pile head "
              "below the ground surface is not provided for)",
              BEYOND_LENGTHS);
inline constexpr InputRange REFERENCE_ELEVATION = signed_length();

// ---- Records 6, 7 and 9 ----------------------------------------------------------------------

inline constexpr InputRange END_SECTION_LENGTH = magnitude(
    LARGEST_LENGTH, LENGTH_UNIT,
    " is negative; the length of an enhanced end section is 0 (none) or more", BEYOND_LENGTHS);
inline constexpr InputRange END_SECTION_INSIDE_DIAMETER = magnitude(
    LARGEST_DIAMETER, DIAMETER_UNIT,
    " is negative; an inside diameter is 0 (a closed end section) or more", BEYOND_DIAMETERS);
inline constexpr InputRange ZERO_FRICTION_LENGTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT,
              " is negative; the length without side friction is 0 (none) or more", BEYOND_LENGTHS);
inline constexpr InputRange LENGTH_INCREMENT{
    .least = ZERO,
    .least_accepted = false,
    .greatest = LARGEST_LENGTH,
    .unit = LENGTH_UNIT,
    .below = " is not positive; the computation increment along the pile must be greater than 0",
    .above = BEYOND_LENGTHS};
// Nordlund's taper angle omega of a pile narrowing toward its tip, charted from 0; the reader
// also refuses a taper that closes the pile above its tip.
inline constexpr InputRange TAPER_ANGLE =
    below_right_angle(" degrees is outside 0 (no taper) to below 90 degrees");
inline constexpr InputRange DEEPEST_SOIL_DEPTH = magnitude(
    LARGEST_LENGTH, LENGTH_UNIT,
    " is negative; the soil profile reaches down from the ground surface", BEYOND_LENGTHS);
inline constexpr InputRange CROSS_SECTION_AREA =
    magnitude(LARGEST_AREA, AREA_UNIT,
              " is negative; a cross-section area is 0 (none given) or more", BEYOND_AREAS);

// ---- Soil profile points ---------------------------------------------------------------------

inline constexpr InputRange PROFILE_DEPTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT, BELOW_GROUND, BEYOND_LENGTHS);
inline constexpr InputRange SOIL_TYPE{.least = ONE,
                                      .greatest = {3.0, 3.0},
                                      .unit = NO_UNIT,
                                      .below = " is not a soil type (1 sand, 2 clay, 3 silt)",
                                      .above = " is not a soil type (1 sand, 2 clay, 3 silt)"};
inline constexpr InputRange EARTH_PRESSURE_COEFFICIENT =
    magnitude(LARGEST_COEFFICIENT, NO_UNIT,
              " is negative; a lateral earth pressure coefficient is 0 (not given: 0.8) or more",
              " is above {bound}, far beyond any lateral earth pressure coefficient");
inline constexpr InputRange EFFECTIVE_UNIT_WEIGHT =
    magnitude(LARGEST_UNIT_WEIGHT, UNIT_WEIGHT_UNIT,
              " is negative; the effective stress would fall with depth",
              " is above {bound}, far heavier than any soil");
inline constexpr InputRange FRICTION_ANGLE =
    below_right_angle(" degrees is outside 0 (not given) to below 90 degrees");
inline constexpr InputRange BEARING_CAPACITY_FACTOR = magnitude(
    LARGEST_COEFFICIENT, NO_UNIT,
    " is negative; a bearing capacity factor Nq is 0 (not given: from the friction angle) or more",
    " is above {bound}, far beyond any bearing capacity factor");
inline constexpr InputRange MAX_UNIT_FRICTION = maximum_stress(
    " is negative; a maximum unit side friction is 0 (no limit of the user's) or more");
inline constexpr InputRange MAX_UNIT_BEARING = maximum_stress(
    " is negative; a maximum unit end bearing is 0 (no limit of the user's) or more");
inline constexpr InputRange SHEAR_STRENGTH =
    magnitude(LARGEST_STRESS, STRESS_UNIT,
              " is negative; a shear strength is 0 (not given) or more", BEYOND_STRESSES);
inline constexpr InputRange BLOW_COUNT =
    magnitude(LARGEST_COEFFICIENT, NO_UNIT, " is negative; a blow count N is 0 or more",
              " is above {bound}, far beyond any blow count");
inline constexpr InputRange YIELD_STRESS_RATIO = magnitude(
    LARGEST_COEFFICIENT, NO_UNIT, " is negative; a yield stress ratio is 0 (not given) or more",
    " is above {bound}, far beyond any yield stress ratio");
// A negative plasticity index stands for none given (the ICP/MTD clay rule says so).
inline constexpr InputRange PLASTICITY_INDEX{
    .least = {-99.0, -99.0},
    .greatest = LARGEST_COEFFICIENT,
    .unit = NO_UNIT,
    .below =
        " is below {bound}; a plasticity index is 0 to 999 %, or negative (down to -99) "
        "when none is given",
    .above = " is above {bound} %, far beyond any plasticity index"};
inline constexpr InputRange CONE_RESISTANCE =
    magnitude(LARGEST_STRESS, STRESS_UNIT,
              " is negative; a cone resistance is 0 (not given) or more", BEYOND_STRESSES);
inline constexpr InputRange USER_UNIT_FRICTION =
    magnitude(LARGEST_STRESS, STRESS_UNIT, " is negative; a unit side friction is 0 or more",
              BEYOND_STRESSES);
inline constexpr InputRange USER_UNIT_BEARING = magnitude(
    LARGEST_STRESS, STRESS_UNIT, " is negative; a unit end bearing is 0 or more", BEYOND_STRESSES);
inline constexpr InputRange LRFD_FACTOR =
    fraction(" is negative; an LRFD resistance factor is 0 to 1",
             " is above 1; an LRFD resistance factor is 0 to 1");
// Column 17: the reference tip movement (in / m) of the USACE tip curve in sand, the FHWA
// adhesion case in clay (truncated: 1 to 3 a chart, 0 chosen by the program, 4 none of the
// charts, the clay's own strength deciding), both in silt and in the codes between the three.
inline constexpr InputRange REFERENCE_TIP_MOVEMENT = magnitude(
    LARGEST_MOVEMENT, MOVEMENT_UNIT,
    " is negative; a reference tip movement is 0 (not given: 5 % of the diameter) or more",
    " is above {bound}, far beyond any pile movement");
inline constexpr InputRange ADHESION_CASE{
    .least = ZERO,
    .greatest = {4.0, 4.0},
    .unit = NO_UNIT,
    .below = " is negative; an adhesion case is 1 to 3, 0 (chosen by the program) or 4 (none)",
    .above = " is above 4; an adhesion case is 1 to 3, 0 (chosen by the program) or 4 (none)"};
inline constexpr InputRange ADHESION_CASE_OR_TIP_MOVEMENT = magnitude(
    LARGEST_MOVEMENT, MOVEMENT_UNIT,
    " is negative; a reference tip movement or an adhesion case is 0 (chosen by the program) "
    "or more",
    " is above {bound}, far beyond any pile movement");
inline constexpr InputRange PEAK_MOVEMENT = magnitude(
    LARGEST_PEAK_MOVEMENT, DIAMETER_UNIT,
    " is negative; a movement at peak side friction is 0 (not given: 0.01 times the diameter) or "
    "more",
    " is above {bound}, far beyond any movement at peak side friction");
inline constexpr InputRange RESIDUAL_RATIO =
    fraction(" is negative; a ratio of residual to peak side friction is 0 (not given: 0.9) to 1",
             " is above 1; the residual side friction is at most the peak");

// The 19 soil columns: their names in messages and their ranges by the soil type of the point
// (read in its first record), where a column holds another quantity in another soil: the
// blow count in column 9 of sand (it replaces column 10), the tip movement or the adhesion case
// in column 17.
struct SoilColumnInput {
  std::string_view name;
  const InputRange* sand;  // soil type 1
  const InputRange* clay;  // soil type 2
  const InputRange* silt;  // soil type 3, and the codes between the three
  const InputRange& in(double type_code) const {
    return type_code == soil_type::SAND ? *sand : type_code == soil_type::CLAY ? *clay : *silt;
  }
};
// The same range in every soil.
constexpr SoilColumnInput every_soil(std::string_view name, const InputRange* range) {
  return {name, range, range, range};
}
inline constexpr std::array<SoilColumnInput, soil_col::COUNT> SOIL_COLUMNS{{
    every_soil("soil_type", &SOIL_TYPE),
    every_soil("earth_pressure_coefficient", &EARTH_PRESSURE_COEFFICIENT),
    every_soil("effective_unit_weight", &EFFECTIVE_UNIT_WEIGHT),
    every_soil("friction_angle", &FRICTION_ANGLE),
    every_soil("bearing_capacity_factor", &BEARING_CAPACITY_FACTOR),
    every_soil("max_unit_friction", &MAX_UNIT_FRICTION),
    every_soil("max_unit_bearing", &MAX_UNIT_BEARING),
    every_soil("undrained_strength", &SHEAR_STRENGTH),
    {"remolded_strength", &BLOW_COUNT, &SHEAR_STRENGTH, &SHEAR_STRENGTH},
    {"strength_ratio_or_blow_count", &ANY_FINITE_VALUE, &YIELD_STRESS_RATIO, &YIELD_STRESS_RATIO},
    every_soil("plasticity_index", &PLASTICITY_INDEX),
    every_soil("cone_resistance", &CONE_RESISTANCE),
    every_soil("user_unit_friction", &USER_UNIT_FRICTION),
    every_soil("user_unit_bearing", &USER_UNIT_BEARING),
    every_soil("lrfd_friction_factor", &LRFD_FACTOR),
    every_soil("lrfd_bearing_factor", &LRFD_FACTOR),
    {"adhesion_case_or_tip_movement", &REFERENCE_TIP_MOVEMENT, &ADHESION_CASE,
     &ADHESION_CASE_OR_TIP_MOVEMENT},
    every_soil("peak_movement", &PEAK_MOVEMENT),
    every_soil("residual_ratio", &RESIDUAL_RATIO),
}};

// ---- Records 10 to 17 ------------------------------------------------------------------------

// A depth outside the soil profile is allowed: its curve is reported as not printed.
inline constexpr InputRange VERIFICATION_DEPTH = signed_length();
inline constexpr InputRange TENSION_REDUCTION_FACTOR =
    fraction(" is negative; a reduction factor for tension loading is 0 to 1",
             " is above 1; a reduction factor for tension loading is 0 to 1");
inline constexpr InputRange SECTION_DISTANCE =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT,
              " is negative; the distance is measured down the pile from its head", BEYOND_LENGTHS);
// The axial stiffness divides by the area of a row: a sliver of a section would move without
// bound.
inline constexpr InputRange SECTION_AREA{
    .least = SMALLEST_SECTION_AREA,
    .greatest = LARGEST_AREA,
    .unit = AREA_UNIT,
    .below = " is below {bound}; a section must have an area to carry load",
    .above = BEYOND_AREAS};
inline constexpr InputRange CRITICAL_DEPTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT, BELOW_GROUND, BEYOND_LENGTHS);
inline constexpr InputRange MULTIPLIER_DEPTH =
    magnitude(LARGEST_LENGTH, LENGTH_UNIT, BELOW_GROUND, BEYOND_LENGTHS);
inline constexpr InputRange CURVE_MULTIPLIER =
    magnitude(LARGEST_COEFFICIENT, NO_UNIT,
              " is negative; a multiplier of a load-transfer curve is 0 or more",
              " is above {bound}, far beyond any multiplier of a load-transfer curve");
inline constexpr InputRange TIP_MOVEMENT = magnitude(
    LARGEST_MOVEMENT, MOVEMENT_UNIT, " is negative; an assumed tip movement is 0 or more, downward",
    " is above {bound}, far beyond any pile movement");

// ---- CPT profile file ------------------------------------------------------------------------

inline constexpr InputRange CPT_DEPTH = PROFILE_DEPTH;
inline constexpr InputRange CPT_CONE_RESISTANCE = magnitude(
    LARGEST_STRESS, STRESS_UNIT, " is negative; a cone resistance is 0 or more", BEYOND_STRESSES);

}  // namespace varno::input_range
