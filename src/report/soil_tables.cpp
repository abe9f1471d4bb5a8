#include "report/soil_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "capacity/methods/api_rp2a.h"
#include "capacity/methods/fhwa.h"
#include "capacity/methods/usace.h"
#include "common/codes.h"
#include "common/constants.h"
#include "report/table_selection.h"

namespace varno {

namespace {

constexpr std::string_view kNoMark = "  ";
constexpr std::string_view kAssumedMark = "* ";
constexpr std::string_view kEstimatedMark = "**";

// The API RP-2A Nq shown for a point without one is charted against delta = phi - 5.
constexpr double kApiDeltaBelowPhi = 5.0;

// Soil information rows. The layouts of one heading put each value in the same columns: a
// two-character mark takes the place of two blanks of the layout without marks.
const Layout kRowInputNq("(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,F10.2)");
const Layout kRowMarked("(10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2,F10.2,A2)");
const Layout kRowEstimates("(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,A2,F10.2,A2)");
const Layout kRowInputNqMarked("(10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2,F10.2,A2,F10.2,A2)");
const Layout kRowInputNqEstimates("(10X,F7.2,3X,A4,F10.2,F13.2,F13.2,F10.2,2X,F10.2,A2,F10.2,A2)");

// The soil information table by the selected methods: the estimated columns are the N'q of the
// Nordlund end bearing (FHWA) and the Nq of the USACE end bearing. With one or two estimated
// columns and nothing else selected the input's own Nq is left out.
struct SoilInformationVariant {
  Layout heading;
  const Layout* row;               // a point without a default
  const Layout* row_with_default;  // a point whose K (or shown Nq) is a default
  bool input_nq_shown;
  bool fhwa_estimate;
  bool usace_estimate;
};

// Every heading opens with the title and a blank line and ends with the units line (length,
// unit weight); between them stand its three lines of column titles.
Layout soil_heading(std::string_view column_titles) {
  return Layout(
      "(/,/,10X,'SOIL INFORMATIONS :',/,10X,'                                                     "
      "',/,10X," +
      std::string(column_titles) + ",/,10X,2X,A3,24X,A7)");
}

// In the order of Heading below.
const std::array<SoilInformationVariant, 7> kVariants{{
    // Neither FHWA nor USACE: the input's Nq alone.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION   BEARING',/,10X,"
                  "'          SOIL    EARTH      UNIT         ANGLE      CAPACITY',/,10X,"
                  "' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR'"),
     &kRowInputNq, &kRowMarked, true, false, false},
    // FHWA alone.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION      Nq',/,10X,"
                  "'          SOIL    EARTH      UNIT         ANGLE       FACTOR',/,10X,"
                  "' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA'"),
     &kRowEstimates, &kRowMarked, false, true, false},
    // USACE alone.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION      Nq',/,10X,"
                  "'          SOIL    EARTH      UNIT         ANGLE       FACTOR',/,10X,"
                  "' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES     ARMY C.'"),
     &kRowEstimates, &kRowMarked, false, false, true},
    // FHWA and USACE alone.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION      Nq  ','        Nq',"
                  "/,10X,'          SOIL    EARTH      UNIT         ANGLE       FACTOR',"
                  "'      FACTOR',/,10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      "
                  "FHWA ','      ARMY C.'"),
     &kRowEstimates, &kRowMarked, false, true, true},
    // FHWA with other methods.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION   BEARING ','       Nq',"
                  "/,10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY',"
                  "'     FACTOR',/,10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    "
                  "FACTOR  ','      FHWA'"),
     &kRowInputNqEstimates, &kRowInputNqMarked, true, true, false},
    // USACE with other methods.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION   BEARING ','       Nq',"
                  "/,10X,'          SOIL    EARTH      UNIT         ANGLE      CAPACITY',"
                  "'     FACTOR',/,10X,' DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    "
                  "FACTOR  ','     ARMY C.'"),
     &kRowInputNqEstimates, &kRowInputNqMarked, true, false, true},
    // FHWA and USACE with other methods.
    {soil_heading("'                  LATERAL    EFFECTIVE    FRICTION   BEARING ',"
                  "'       Nq          Nq',/,10X,'          SOIL    EARTH      UNIT         "
                  "ANGLE      CAPACITY','     FACTOR      FACTOR',/,10X,' DEPTH    TYPE    "
                  "PRESSURE   WEIGHT       DEGREES    FACTOR  ','      FHWA        ARMY C.'"),
     &kRowInputNqEstimates, &kRowInputNqMarked, true, true, true},
}};

// The positions of the variants in kVariants.
enum class Heading : std::size_t {
  INPUT_NQ,
  FHWA,
  USACE,
  FHWA_USACE,
  INPUT_NQ_FHWA,
  INPUT_NQ_USACE,
  INPUT_NQ_FHWA_USACE
};

// The variant by FHWA (F), USACE (U) and the sum S of the nine method flags as given (a flag
// other than 0 or 1 counts with its value), the cases tested in this order.
const SoilInformationVariant& select_variant(const State& state) {
  const bool f = method_flag_set(state, method::FHWA);
  const bool u = method_flag_set(state, method::USACE);
  std::int64_t s = 0;  // nine 32-bit flags cannot overflow it
  for (int m = 1; m <= method::COUNT; ++m) s += state.run.method_selected(m);
  Heading h = Heading::INPUT_NQ_FHWA_USACE;
  if (!f && !u) {
    h = Heading::INPUT_NQ;
  } else if (f && s == 1) {
    h = Heading::FHWA;
  } else if (u && !f && s == 1) {
    h = Heading::USACE;
  } else if (f && u && s == 2) {
    h = Heading::FHWA_USACE;
  } else if (f && !u) {
    h = Heading::INPUT_NQ_FHWA;
  } else if (u && !f) {
    h = Heading::INPUT_NQ_USACE;
  }
  return kVariants[static_cast<std::size_t>(h)];
}

const Layout kAssumedNote("(10X,'*  VALUE ASSUMED BY THE PROGRAM ')");
const Layout kEstimatedNote("(10X,'** VALUE ESTIMATED BY THE PROGRAM ','BASED ON FRICTION ANGLE')");

void write_soil_information(const State& state, OutputUnit& report) {
  const SoilProfile& soil = state.soil;
  const ReportTexts& texts = state.texts;
  bool assumed = false;
  bool estimated = false;
  for (int p = 1; p <= soil.point_count; ++p) {
    if (soil.soil(p, soil_col::EARTH_PRESSURE_COEFFICIENT) == 0.0) assumed = true;
    if (soil.soil(p, soil_col::BEARING_CAPACITY_FACTOR) == 0.0) estimated = true;
  }

  const SoilInformationVariant& variant = select_variant(state);
  write(report, variant.heading, {texts.length_label, texts.unit_weight_label});

  std::vector<FieldValue> values;
  for (int p = 1; p <= soil.point_count; ++p) {
    const double k = soil.soil(p, soil_col::EARTH_PRESSURE_COEFFICIENT);
    const double phi = soil.soil(p, soil_col::FRICTION_ANGLE);
    const double nq = soil.soil(p, soil_col::BEARING_CAPACITY_FACTOR);
    const bool k_default = k == 0.0;
    const bool nq_default = nq == 0.0;
    const bool has_default = k_default || (variant.input_nq_shown && nq_default);

    values.clear();
    values.push_back(soil.point_depth(p));
    values.push_back(soil_type_text(soil.soil(p, soil_col::SOIL_TYPE)));
    values.push_back(k_default ? DEFAULT_EARTH_PRESSURE_COEFFICIENT : k);
    if (has_default) values.push_back(k_default ? kAssumedMark : kNoMark);
    values.push_back(soil.soil(p, soil_col::EFFECTIVE_UNIT_WEIGHT));
    values.push_back(phi);
    if (variant.input_nq_shown) {
      values.push_back(nq_default ? lookup_api_nq(phi - kApiDeltaBelowPhi) : nq);
      if (has_default) values.push_back(nq_default ? kEstimatedMark : kNoMark);
    }
    if (variant.fhwa_estimate) {
      values.push_back(lookup_nordlund_nq(phi));
      values.push_back(kEstimatedMark);
    }
    if (variant.usace_estimate) {
      values.push_back(lookup_usace_nq(phi));
      values.push_back(kEstimatedMark);
    }
    write(report, has_default ? *variant.row_with_default : *variant.row, values);
  }

  const bool estimated_columns = variant.fhwa_estimate || variant.usace_estimate;
  if (assumed || estimated || estimated_columns) write_list(report);
  if (assumed) write(report, kAssumedNote);
  if (estimated || estimated_columns) write(report, kEstimatedNote);
}

// English stresses of columns 12 to 14 are held in psf and shown in ksf.
double shown_stress(const State& state, int p, int column) {
  const double value = state.soil.soil(p, column);
  return value / state.units.psf_per_stress;
}

void write_strength_table(const State& state, OutputUnit& report) {
  static const Layout kHeading(
      "(/,/,10X,'MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ',/,10X,'UNIT      UNIT      SHEAR      "
      "SHEAR     BLOW   UNIT SKIN  ','UNIT END',/,10X,'FRICTION  BEARING   STRENGTH   STRENGTH  "
      "COUNT  FRICTION   B','EARING',/,10X,2X,A3,7X,A3,8X,A3,7X,A3,15X,A3,7X,A3)");
  static const Layout kRow("(9X,E9.2,A1,E9.2,A1,F11.2,F10.2,F7.2,F11.2,F10.2)");
  static const Layout kLargeLimitsNote(
      "(/,10X,'* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ',/,10X,'  WERE SET TO LARGE "
      "VALUES INDICATING THAT VARNO',/,10X,'  USES THE LIMITS SPECIFIED BY EACH SELECTED',/,10X,"
      "'  CRITERIA (IF ANY).')");

  const SoilProfile& soil = state.soil;
  const ReportTexts& texts = state.texts;
  const std::string_view stress = texts.stress_label;
  write(report, kHeading, {stress, stress, stress, stress, stress, stress});
  bool defaulted = false;
  for (int p = 1; p <= soil.point_count; ++p) {
    const bool friction = soil.max_friction_defaulted(p) == 1;
    const bool bearing = soil.max_bearing_defaulted(p) == 1;
    defaulted = defaulted || friction || bearing;
    write(report, kRow,
          {soil.soil(p, soil_col::MAX_UNIT_FRICTION), friction ? texts.star_mark : texts.blank_mark,
           soil.soil(p, soil_col::MAX_UNIT_BEARING), bearing ? texts.star_mark : texts.blank_mark,
           soil.soil(p, soil_col::UNDRAINED_STRENGTH), soil.soil(p, soil_col::REMOLDED_STRENGTH),
           soil.soil(p, soil_col::STRENGTH_RATIO_OR_BLOW_COUNT),
           shown_stress(state, p, soil_col::USER_UNIT_FRICTION),
           shown_stress(state, p, soil_col::USER_UNIT_BEARING)});
  }
  if (defaulted) write(report, kLargeLimitsNote);
}

void write_lrfd_table(const State& state, OutputUnit& report) {
  static const Layout kHeading(
      "(/,/,10X,'         LRFD FACTOR  LRFD FACTOR    ',/,10X,'          ON UNIT      ON UNIT    "
      "   ',/,10X,' DEPTH    FRICTION     BEARING   ',/,10X,2X,A3)");
  static const Layout kRow("(10X,F7.2,1X,F8.3,4X,F8.3)");
  const SoilProfile& soil = state.soil;
  write(report, kHeading, {state.texts.length_label});
  for (int p = 1; p <= soil.point_count; ++p) {
    write(report, kRow,
          {soil.point_depth(p), soil.soil(p, soil_col::LRFD_FRICTION_FACTOR),
           soil.soil(p, soil_col::LRFD_BEARING_FACTOR)});
  }
}

void write_cpt_table(const State& state, OutputUnit& report) {
  static const Layout kHeading(
      "(/,10X,'                                                     ',/,10X,'        PLASTIC    "
      "YIELD      Qc                             ',/,10X,'         INDEX    STRESS     FROM     "
      "                       ',/,10X,' DEPTH     PI      RATIO     CPT                         "
      "    ',/,10X,2X,A3,6X,'%',17X,A3)");
  static const Layout kRow("(10X,F7.2,1X,F6.2,3X,F6.2,3X,E10.3)");
  const SoilProfile& soil = state.soil;
  write(report, kHeading, {state.texts.length_label, state.texts.stress_label});
  for (int p = 1; p <= soil.point_count; ++p) {
    write(report, kRow,
          {soil.point_depth(p), soil.soil(p, soil_col::PLASTICITY_INDEX),
           soil.soil(p, soil_col::STRENGTH_RATIO_OR_BLOW_COUNT),
           shown_stress(state, p, soil_col::CONE_RESISTANCE)});
  }
}

void write_peak_movement_table(const State& state, OutputUnit& report) {
  static const Layout kHeading(
      "(/,/,10X,'                                                     ',/,/,10X,' DEPTH     Z PEAK "
      "     T RESIDUAL                          ',/,10X,4X,A3,6X,A3)");
  static const Layout kRow("(10X,F7.2,3X,F7.3,1X,A2,4X,F6.2,1X,A2)");
  static const Layout kPeakNote("(/,10X,'* DEFAULT VALUE = 0.01 D')");
  static const Layout kResidualNote("(10X,'** DEFAULT VALUE = 0.9')");

  const SoilProfile& soil = state.soil;
  const bool si = state.units.si;
  // The outside diameter is held in in or mm, the unit in which z peak is shown.
  const double default_peak = DEFAULT_PEAK_MOVEMENT_PER_DIAMETER * state.pile.outside_diameter;
  write(report, kHeading, {state.texts.length_label, state.texts.small_length_label});
  bool peak_defaulted = false;
  bool residual_defaulted = false;
  for (int p = 1; p <= soil.point_count; ++p) {
    const double peak = soil.soil(p, soil_col::PEAK_MOVEMENT);  // in / m
    const double residual = soil.soil(p, soil_col::RESIDUAL_RATIO);
    const bool peak_default = peak == 0.0;
    const bool residual_default =
        soil.soil(p, soil_col::SOIL_TYPE) == soil_type::CLAY && residual == 0.0;
    peak_defaulted = peak_defaulted || peak_default;
    residual_defaulted = residual_defaulted || residual_default;
    const double shown_peak = peak_default ? default_peak : si ? peak * MM_PER_METRE : peak;
    write(report, kRow,
          {soil.point_depth(p), shown_peak, peak_default ? kAssumedMark : kNoMark,
           residual_default ? DEFAULT_RESIDUAL_RATIO : residual,
           residual_default ? kEstimatedMark : kNoMark});
  }
  if (peak_defaulted) write(report, kPeakNote);
  if (residual_defaulted) {
    if (!peak_defaulted) write_list(report);
    write(report, kResidualNote);
  }
}

}  // namespace

std::string_view soil_type_text(double soil_type_code) {
  if (soil_type_code == soil_type::SAND) return "SAND";
  if (soil_type_code == soil_type::CLAY) return "CLAY";
  if (soil_type_code == soil_type::SILT) return "SILT";
  return soil_type_code <= soil_type::SAND ? "SAND" : "CLAY";
}

void write_soil_tables(const State& state, OutputUnit& report) {
  write_soil_information(state, report);
  write_strength_table(state, report);
  write_lrfd_table(state, report);
  if (state.run.cpt_option == 1) write_cpt_table(state, report);
  // The USACE load-transfer curves do not use z peak and the residual ratio.
  if (state.run.load_transfer_method != method::USACE) write_peak_movement_table(state, report);
}

}  // namespace varno
