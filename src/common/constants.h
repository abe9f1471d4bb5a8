#pragma once
// Numerical constants of the engine. Several are single-precision values widened to double
// precision, and the published results depend on exactly those values, so each is written out
// here once, as the widened double, and used by name everywhere else.

#include "common/unit_factors.h"

namespace varno {

// Fixed capacities.
inline constexpr int MAX_PROFILE_POINTS = 80;
inline constexpr int MAX_SEGMENTS = 500;  // the segment stop, judged in length increments
// The segment store: a soil column is counted in vertical increments, so a battered pile needs
// up to 1 / cos(batter) segments per length increment; 1000 hold the 500 length increments
// of a column under a batter of up to 60 degrees.
inline constexpr int MAX_COLUMN_SEGMENTS = 1000;
inline constexpr int MAX_ROWS = 500;
inline constexpr int MAX_CPT_POINTS = 1000;
inline constexpr int MAX_AREA_ROWS = 100;
inline constexpr int MAX_VERIFICATION_DEPTHS = 100;
inline constexpr int MAX_MULTIPLIER_ROWS = 100;
inline constexpr int MAX_TIP_MOVEMENTS = 20;
inline constexpr int MAX_PILE_RECORD_NUMBERS = 50;
inline constexpr int PILE_RECORD_LINE_LENGTH = 1000;
inline constexpr int PROJECT_TEXT_READ_LENGTH = 72;
inline constexpr int PROJECT_TEXT_LENGTH = 255;
inline constexpr int FILE_NAME_LENGTH = 255;
inline constexpr int VERSION_TEXT_LENGTH = 12;
inline constexpr int MAX_FULL_PATH_LENGTH = 260;

// Pi in its several written forms.
inline constexpr double PI_SINGLE = 3.1415927410125732;      // pi held in single precision
inline constexpr double PI_PERIMETER = 3.141590118408203;    // 3.14159, side-resistance perimeter
inline constexpr double PI_SECTION = 3.1415998935699463;     // 3.1416, noncircular diameter
inline constexpr double PI_OVER_4_TIP = 0.7853975296020508;  // 0.7853975, tip and plug areas
inline constexpr double PI_OVER_2_TIP = 1.5707950592041016;  // 1.570795, plug perimeter
inline constexpr double PI_OVER_4_SECTION = 0.7853999733924866;   // 0.7854, computed section area
inline constexpr double DEGREES_PER_RADIAN = 57.295799255371094;  // 57.2958
inline constexpr double TAPER_RADIANS_PER_DEGREE = 0.01744999922811985;  // 0.01745

// Tolerances, single precision widened.
inline constexpr double TOL_1E_4 = 9.999999747378752e-05;
inline constexpr double TOL_1E_5 = 9.999999747378752e-06;
inline constexpr double TOL_1E_6 = 9.999999974752427e-07;
inline constexpr double TOL_1E_7 = 1.0000000116860974e-07;
inline constexpr double TOL_1E_10 = 1.000000013351432e-10;

// Input defaults and markers.
inline constexpr double NO_USER_LIMIT = 9999999.0;  // maximum unit friction or bearing not given
inline constexpr double API_DEFAULT_MAX_FRICTION_MARKER = 9999.0;
inline constexpr double WATER_TABLE_NONE = 99999.0;
inline constexpr double DEFAULT_EARTH_PRESSURE_COEFFICIENT = 0.800000011920929;  // 0.8
// An effective unit weight below this (pcf / kN/m3) is a submerged one.
inline constexpr PerUnitSystem WATER_TABLE_UNIT_WEIGHT{75.0, 12.0};
// Movement at peak side load transfer when none is given: 0.01 times the outside diameter.
inline constexpr double DEFAULT_PEAK_MOVEMENT_PER_DIAMETER = 0.009999999776482582;  // 0.01
// Ratio of residual to peak side load transfer of clay when none is given.
inline constexpr double DEFAULT_RESIDUAL_RATIO = 0.8999999761581421;  // 0.9

// Unit conversions within each unit system: diameters are held in inches or millimetres,
// lengths in feet or metres, English stresses of the soil table in psf or ksf.
inline constexpr double INCHES_PER_FOOT = 12.0;
inline constexpr double SQUARE_INCHES_PER_SQUARE_FOOT = 144.0;
inline constexpr double MM_PER_METRE = 1000.0;
inline constexpr double SQUARE_MM_PER_SQUARE_METRE = 1000000.0;
inline constexpr double PSF_PER_KSF = 1000.0;

// Between the two unit systems.
inline constexpr double KPA_PER_PSI = 6.894800186157227;
inline constexpr double KPA_PER_KSF_API = 47.79999923706055;    // 47.8
inline constexpr double KPA_PER_KSF_FHWA = 47.880001068115234;  // 47.88
inline constexpr double MM_PER_INCH = 25.399999618530273;
inline constexpr double M_PER_INCH = 0.02539999969303608;
inline constexpr double M_PER_MM = 0.0010000000474974513;

// Atmospheric reference pressure pa.
inline constexpr double PA_ENGLISH_KSF = 2.11680006980896;
inline constexpr double PA_SI_KPA = 100.0;

// Critical depth by stress: 3.5 ksf, and the same stress in kPa.
inline constexpr PerUnitSystem CRITICAL_STRESS{3.5, 167.5800018310547};

// Undrained strength from cone resistance: cu = qc / 15.
inline constexpr double CONE_FACTOR_UNDRAINED = 15.0;

// Cone resistance estimated from the blow count: qc = 2.8 pa N.
inline constexpr double CONE_FROM_BLOW_COUNT = 2.799999952316284;

}  // namespace varno

namespace varno {

// A constant that the design charts and rules give in single precision, widened to double
// exactly as the published results were computed: sp(1.6f) is 1.600000023841858.
constexpr double sp(float value) { return static_cast<double>(value); }

}  // namespace varno
