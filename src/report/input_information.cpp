/*
 * Echoes the run's input to the report, so that the results can be read against what was asked
 * for. write_input_information calls the section writers one after another; they take their values
 * from the shared State and append to the same OutputUnit, so the call order is the page order.
 * The state is left unchanged except for the modulus label, which must be set before the stiffness
 * block prints it. In the switches an unrecognised code prints nothing, and a heading already
 * written then stands alone.
 */
#include "report/input_information.h"

#include <array>
#include <cstdint>
#include <string>

#include "common/codes.h"
#include "common/constants.h"
#include "input/completion.h"
#include "report/report_head.h"
#include "report/soil_tables.h"
#include "report/table_selection.h"

namespace varno {

namespace {

const Layout kProceeding("(/,/,9X,'COMPUTATION IS PROCEEDING........')");
// The record holding just 1 follows the Fortran carriage-control convention for a new page. The 21
// asterisks fit the boxed title: 17 characters of text plus an asterisk and a blank on both sides,
// so new wording needs a new repeat count.
const Layout kTitle("(/,/,/,'1',/,10X,21('*'),/,10X,'* INPUT INFORMATION *',/,10X,21('*'))");
const Layout kComputationResultHeading(
    "(/,/,/,'1',/,10X,22('*'),/,10X,'* COMPUTATION RESULT *',/,10X,22('*'))");

// The name of each design method, in method-number order; the same line names the method for
// unit load transfers and each selected method.
const std::array<Layout, method::COUNT> kMethodLines{
    Layout("(10X,'- FHWA (Federal Highway Administration)')"),
    Layout("(10X,'- USACE (U.S. Army Corps of Engineers)')"),
    Layout("(10X,'- Revised Lambda')"),
    Layout("(10X,'- API RP 2A (American Petroleum Institute)')"),
    Layout("(10X,'- Load-transfer Units specified by User')"),
    Layout("(10X,'- NGI (Norwegian Geotechnical Institute)')"),
    Layout("(10X,'- ICP/MTD (Imperial College of London)')"),
    Layout("(10X,'- FUGRO (Offshore Driven Piles in Sand)')"),
    Layout("(10X,'- UWA (University of Western Australia)')"),
};

// Methods count from 1 and the array from 0, so method 1 reads entry 0. A number outside the range
// writes nothing, which keeps the lookup inside the array.
void write_method_line(OutputUnit& report, int method) {
  if (method >= 1 && method <= method::COUNT) {
    write(report, kMethodLines[static_cast<std::size_t>(method - 1)]);
  }
}

void write_project(const State& state, OutputUnit& report) {
  static const Layout kProject(
      "(/,10X,'PROJECT DESCRIPTION   :',/,10X,A70,/,10X,'DESIGNER   : ',A60,/,10X,"
      "'JOB NUMBER : ',A60)");
  // Each text is written as its first 70 or 60 characters, blank-padded as the reader holds it.
  const ReportTexts& t = state.texts;
  // The write below receives views into these three strings, so they must stay alive until it
  // returns.
  const std::string description = fixed_length(t.project_description, PROJECT_TEXT_LENGTH);
  const std::string designer = fixed_length(t.designer_name, PROJECT_TEXT_LENGTH);
  const std::string job = fixed_length(t.job_number, PROJECT_TEXT_LENGTH);
  write(report, kProject,
        {std::string_view(description), std::string_view(designer), std::string_view(job)});
}

// Names the one method that supplies the unit load transfers, then lists the selected capacity
// methods in number order. Options that belong to one method are written inside the loop, so that
// they land directly under its line.
void write_methods_and_options(const State& state, OutputUnit& report) {
  static const Layout kLoadTransferHead("(/,10X,'METHOD FOR UNIT LOAD TRANSFERS : ')");
  static const Layout kReduced(
      "(10X,'  Reduced Unit Side Friction and ','Unit Side Resistance are used.')");
  static const Layout kUnfactored(
      "(10X,'  Unfactored Unit Side Friction and ','Unit Side Resistance are used.')");
  static const Layout kMethodsHead("(/,10X,'COMPUTATION METHOD(S) FOR PILE CAPACITY : ')");
  static const Layout kCriticalByDensity(
      "(10X,'  # Critical Depth Method for Sand:',/,10X,"
      "'    10 to 20 Pile Diameter based on the Density')");
  static const Layout kCriticalByStress(
      "(10X,'  # Critical Depth Method for Sand:',/,10X,"
      "'    At Effective Stress Reaching 3,500 psf (185 kPa)')");
  static const Layout kCriticalByUser(
      "(10X,'  # Critical Depth Method for Sand:',/,10X,"
      "'    At User-Specified Critical Depth =',F10.2,1X,A3)");
  static const Layout kLongPile("(10X,'  Use Long Pile Option')");
  static const Layout kDrainedClay("(10X,'  # Use Drained Condition for Clay')");
  static const Layout kUndrainedClay("(10X,'  # Use Undrained Condition for Clay')");

  const RunOptions& run = state.run;
  write(report, kLoadTransferHead);
  write_method_line(report, run.load_transfer_method);
  // Any code other than REDUCED is reported as unfactored.
  write(report, run.lrfd_option == lrfd_option::REDUCED ? kReduced : kUnfactored);

  write(report, kMethodsHead);
  for (int m = 1; m <= method::COUNT; ++m) {
    // Several methods may be listed in one run. With flags 2 and 7 set, entries 1 and 6 of
    // kMethodLines are printed.
    if (!method_flag_set(state, m)) continue;
    write_method_line(report, m);
    // An unknown critical depth code skips its note but still lets the long pile line through,
    // since that option is tested on its own.
    if (m == method::USACE) {
      switch (run.critical_depth_option) {
        case critical_depth_option::BY_DENSITY:
          write(report, kCriticalByDensity);
          break;
        case critical_depth_option::BY_STRESS:
          write(report, kCriticalByStress);
          break;
        case critical_depth_option::USER_DEPTH:
          write(report, kCriticalByUser, {run.critical_depth, state.texts.length_label});
          break;
        default:
          break;
      }
      if (run.usace_long_pile_option == 1) write(report, kLongPile);
    } else if (m == method::ICP) {
      // One of the two lines is written whenever this method is selected: 1 means drained, and any
      // other value is shown as undrained.
      write(report, run.icp_clay_drained == 1 ? kDrainedClay : kUndrainedClay);
    }
  }
}

// Everything that is not TENSION is reported as compression, and the early return keeps the
// tension lines and the factor out of that case.
void write_loading(const State& state, OutputUnit& report) {
  static const Layout kTension("(/,10X,'TYPE OF LOADING : ',/,10X,'- TENSION  ')");
  static const Layout kReduction("(10X,'  REDUCTION FACTOR FOR TENSION LOADING =',F10.2)");
  static const Layout kCompression("(/,10X,'TYPE OF LOADING : ',/,10X,'- COMPRESSION  ')");
  const RunOptions& run = state.run;
  if (run.loading_type != loading::TENSION) {
    write(report, kCompression);
    return;
  }
  write(report, kTension);
  // The reduction factor applies to the API RP-2A side resistance in tension only.
  if (method_flag_set(state, method::API))
    write(report, kReduction, {run.tension_reduction_factor});
}

// The type line and the end condition are decided together: end_line is raised for steel pipe and
// round precast piles and stays false for the other types, so a closed_end value stored with a
// timber pile is not echoed.
void write_pile_type(const State& state, OutputUnit& report) {
  static const Layout kHead("(/,10X,'PILE TYPE : ')");
  static const Layout kSteelPipe(
      "(10X,'Steel pipe pile or ','non-tapered portion of monotube pile')");
  static const Layout kTimber("(10X,'Timber pile')");
  static const Layout kPrecastNoncircular(
      "(10X,'Precast concrete pile ','(Square/Rectangular/Orthogonal)')");
  static const Layout kPrecastCircular("(10X,'Precast concrete pile (Circular/Tubular)')");
  static const Layout kStepTaper("(10X,'Raymond step-taper pile')");
  static const Layout kUniformTaper("(10X,'Raymond Uniform taper pile')");
  static const Layout kHPile("(10X,'H-Pile/Steel Pile')");
  static const Layout kMonotubeTapered("(10X,'Tapered portion of Monotube pile')");
  static const Layout kOpenEnded("(10X,'- Open-Ended Pile')");
  static const Layout kClosedEnded("(10X,'- Close-Ended Pile')");
  static const Layout kTaper("(10X,'Angle of taper for a tapered pile  (degrees) =',F10.3)");

  const PileProperties& pile = state.pile;
  write(report, kHead);
  bool end_line = false;
  switch (pile.pile_type) {
    case pile_type::STEEL_PIPE:
      write(report, kSteelPipe);
      end_line = true;
      break;
    case pile_type::TIMBER:
      write(report, kTimber);
      break;
    case pile_type::PRECAST_CONCRETE:
      // The perimeter doubles as the shape switch for precast piles. A perimeter of 48 gives the
      // noncircular line and no end line; 0.0 means a round section, which can be open or closed.
      // The comparison is exact, so even a tiny non-zero value counts as noncircular.
      if (pile.pile_perimeter != 0.0) {
        write(report, kPrecastNoncircular);
      } else {
        write(report, kPrecastCircular);
        end_line = true;
      }
      break;
    case pile_type::RAYMOND_STEP_TAPER:
      write(report, kStepTaper);
      break;
    case pile_type::RAYMOND_UNIFORM_TAPER:
      write(report, kUniformTaper);
      break;
    case pile_type::H_PILE:
      write(report, kHPile);
      break;
    case pile_type::MONOTUBE_TAPERED:
      write(report, kMonotubeTapered);
      break;
    default:
      break;
  }
  if (end_line) {
    // These are two separate tests, so a code that is neither OPEN nor CLOSED prints no end line.
    if (pile.closed_end == pile_end::OPEN) write(report, kOpenEnded);
    if (pile.closed_end == pile_end::CLOSED) write(report, kClosedEnded);
  }

  // The taper enters only the FHWA (Nordlund) side resistance of a tapered pile.
  const bool tapered_type = pile.pile_type == pile_type::TIMBER ||
                            pile.pile_type == pile_type::RAYMOND_STEP_TAPER ||
                            pile.pile_type == pile_type::RAYMOND_UNIFORM_TAPER ||
                            pile.pile_type == pile_type::MONOTUBE_TAPERED;
  // The three conditions must hold together. A timber pile with a taper of 0.5 degrees prints
  // 0.500 when FHWA is selected, and nothing when it is not or when the angle is zero.
  if (method_flag_set(state, method::FHWA) && tapered_type && pile.taper_angle > 0.0) {
    write(report, kTaper, {pile.taper_angle});
  }
}

void write_tip_averaging(const State& state, OutputUnit& report) {
  static const Layout kHead("(/,10X,' AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ')");
  static const Layout kNone("(10X,'- DO NOT AVERAGE TIP RESISTANCE OVER DEPTH')");
  static const Layout kShort("(10X,'- USE 1.5 DIAMETERS ABOVE AND BELOW TIP')");
  static const Layout kLong("(10X,'- USE 3.0 DIAMETERS ABOVE AND BELOW TIP')");
  write(report, kHead);
  // The distances are fixed text in the layouts and are not taken from the state, so a change to
  // the averaging lengths must be repeated in those strings.
  switch (state.run.tip_averaging_option) {
    case 0:
      write(report, kNone);
      break;
    case 1:
      write(report, kShort);
      break;
    case 2:
      write(report, kLong);
      break;
    default:
      break;
  }
}

// Prints the modulus and then either the area table or the single area; the early return after the
// table makes the two exclusive.
void write_axial_stiffness(const State& state, OutputUnit& report) {
  static const Layout kHead("(/,10X,'DATA FOR AXIAL STIFFNESS : ')");
  static const Layout kModulus("(10X,'- MODULUS OF ELASTICITY     =',E10.3,1X,A3)");
  static const Layout kAreaTableHead(
      "(10X,'- CROSS SECTION AREA ALONG PILE LENGTH',/,10X,' DIST.,',A3,10X,' AREA,',A3)");
  static const Layout kAreaTableRow("(10X,F10.2,10X,F10.2)");
  static const Layout kArea("(10X,'- CROSS SECTION AREA        =',F10.2,1X,A3)");

  const PileProperties& pile = state.pile;
  const ReportTexts& texts = state.texts;
  write(report, kHead);
  write(report, kModulus, {pile.elastic_modulus, texts.modulus_label});
  // TABLE and any higher code are treated as a table. Sections are numbered from 1, so a
  // section_count of zero leaves the column heading without rows.
  if (pile.area_option >= area_option::TABLE) {
    write(report, kAreaTableHead, {texts.length_label, texts.area_label});
    for (int i = 1; i <= pile.section_count; ++i) {
      write(report, kAreaTableRow, {pile.section_distance(i), pile.section_area(i)});
    }
    return;
  }
  // The completed area: computed from the geometry with area option 0, else the one given.
  write(report, kArea, {pile.cross_section_area, texts.area_label});
}

// Picks one of three property lists by section shape: noncircular, solid round or hollow round.
// The first two return early, because the end section and plug lines concern a hollow section. The
// values must follow the field order of their layout, a number and then its unit label. The batter
// angle takes no label argument, as DEG is part of the layout text.
void write_pile_properties(const State& state, OutputUnit& report) {
  static const Layout kNoncircular("(/,10X,'NONCIRCULAR PILE PROPERTIES : ')");
  static const Layout kNoncircularValues(
      "(10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,10X,'- BATTER ANGLE              =',"
      "F10.2,1X,'DEG',/,10X,'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,10X,"
      "'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,10X,'- PERIMETER OF PILE         =',F10.2,"
      "1X,A3,/,10X,'- TIP AREA OF PILE          =',F10.2,1X,A3,/,10X,"
      "'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,A3,/,10X,"
      "'- PRINTING INCREMENT        =',I10)");
  static const Layout kCircular("(/,10X,'CIRCULAR PILE PROPERTIES : ')");
  static const Layout kHollowValues(
      "(10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,10X,'- INTERNAL DIAMETER, ID     =',"
      "F10.2,1X,A3,/,10X,'- TOTAL PILE LENGTH, TL     =',F10.2,1X,A3,/,10X,"
      "'- BATTER ANGLE              =',F10.2,1X,'DEG',/,10X,'- PILE STICKUP LENGTH, PSL  =',"
      "F10.2,1X,A3,/,10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,1X,A3,/,10X,"
      "'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,A3,/,10X,"
      "'- PRINTING INCREMENT        =',I10)");
  static const Layout kSolidValues(
      "(10X,'- OUTSIDE DIAMETER, OD      =',F10.2,1X,A3,/,10X,'- TOTAL PILE LENGTH, TL     =',"
      "F10.2,1X,A3,/,10X,'- BATTER ANGLE              =',F10.2,1X,'DEG',/,10X,"
      "'- PILE STICKUP LENGTH, PSL  =',F10.2,1X,A3,/,10X,'- ZERO FRICTION LENGTH, ZFL =',F10.2,"
      "1X,A3,/,10X,'- INCREMENT OF PILE LENGTH',/,10X,'  USED IN COMPUTATION       =',F10.2,1X,"
      "A3,/,10X,'- PRINTING INCREMENT        =',I10)");
  static const Layout kEndSection(
      "(10X,'- LENGTH OF ENHANCED ',/,10X,'  END SECTION               =',F10.2,1X,A3,/,10X,"
      "'- INTERNAL DIAMETER OF ',/,10X,'  ENHANCED END SECTION      =',F10.2,1X,A3)");
  static const Layout kPlugComputed(
      "(/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,'Internal Pile Plug Calculated by "
      "Program')");
  static const Layout kPlugged(
      "(/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,'Plugged for open-ended pile')");
  static const Layout kUnplugged(
      "(/,10X,'PLUGGED/UNPLUGGED CONDITIONS : ',/,10X,'Unplugged for open-ended pile')");

  const PileProperties& pile = state.pile;
  const ReportTexts& texts = state.texts;
  // Both labels are views into state.texts, so those texts must not change while this function
  // runs.
  const std::string_view length = texts.length_label;
  const std::string_view small_length = texts.small_length_label;
  // The lengths and the batter as the input gave them.
  const double total = pile.input_pile_length;
  const double batter = pile.input_batter_angle;
  // The printing increment goes to an I10 field, so it is passed as an integer, unlike the lengths
  // beside it.
  const auto printing = static_cast<std::int32_t>(state.run.printing_increment);

  if (noncircular_section(pile)) {
    write(report, kNoncircular);
    // Six quantities with their labels make twelve values; the batter and the printing increment
    // add two, which matches the fourteen fields.
    write(report, kNoncircularValues,
          {total, length, batter, pile.stickup_length, length, pile.zero_friction_length, length,
           pile.pile_perimeter, small_length, pile.input_tip_area, texts.area_label,
           pile.length_increment, length, printing});
    return;
  }
  write(report, kCircular);
  if (!hollow_circular_section(pile)) {
    write(report, kSolidValues,
          {pile.input_outside_diameter, small_length, total, length, batter, pile.stickup_length,
           length, pile.zero_friction_length, length, pile.length_increment, length, printing});
    return;
  }
  write(report, kHollowValues,
        {pile.input_outside_diameter, small_length, pile.inside_diameter, small_length, total,
         length, batter, pile.stickup_length, length, pile.zero_friction_length, length,
         pile.length_increment, length, printing});
  // A round precast pile has an end section and a soil plug only when it is open-ended.
  if (pile.pile_type == pile_type::PRECAST_CONCRETE && pile.closed_end != pile_end::OPEN) return;
  // The end section length is labelled in the ordinary length unit and its diameter in the small
  // one, as with the main dimensions of the pile.
  if (pile.end_section_given == 1) {
    write(report, kEndSection,
          {pile.end_section_length, length, pile.end_section_inside_diameter, small_length});
  }
  // Noncircular and solid sections have already returned, as have precast piles that are not
  // open-ended. The plug heading is part of each layout, so an unknown code prints no heading
  // either.
  switch (state.run.plug_condition) {
    case plug_condition::COMPUTED:
      write(report, kPlugComputed);
      break;
    case plug_condition::PLUGGED:
      write(report, kPlugged);
      break;
    case plug_condition::UNPLUGGED:
      write(report, kUnplugged);
      break;
    default:
      break;
  }
}

}  // namespace

void write_input_information(State& state, RunIo& io) {
  write(io.console, kProceeding);
  OutputUnit& report = io.report;
  write(report, kTitle);
  write_project(state, report);
  // The reader accepts only the English and SI unit systems.
  state.texts.modulus_label = state.units.english ? "PSI" : "KPA";
  write_methods_and_options(state, report);
  write_loading(state, report);
  write_pile_type(state, report);
  write_tip_averaging(state, report);
  write_axial_stiffness(state, report);
  write_pile_properties(state, report);
  write_soil_tables(state, report);
  write(report, kComputationResultHeading);
}

}  // namespace varno
