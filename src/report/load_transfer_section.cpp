/*
 * Writes the t-z curves, the tip curve and the load-settlement results to the report as headed
 * tables and to the plot data file as bare numbers; the load distributions go to the plot file
 * alone. The curves and solution points are read from State and must have been computed
 * beforehand. The plot file gets no headings, so the order of the calls and the counts written
 * ahead of some blocks tell its reader what follows. A change to a loop's filter must therefore be
 * made in its count too.
 */
#include "report/load_transfer_section.h"

#include <cstdint>
#include <string_view>

#include "common/codes.h"
#include "loadtransfer/curve_sets.h"
#include "loadtransfer/curve_units.h"

namespace varno {

namespace {

// The English unit of the load transfer; the SI one is the stress label.
constexpr std::string_view LOAD_TRANSFER_LABEL_ENGLISH = "PSI";

// The same values with the same layout, first to the report and then to the plot data file.
void write_both(RunIo& io, const Layout& layout, std::initializer_list<FieldValue> values) {
  write(io.report, layout, values);
  write(io.plot, layout, values);
}

void write_tz_curve_table_head(const State& state, RunIo& io) {
  static const Layout head(
      "(8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ','TRANSFER   PILE MOVEMENT')");
  static const Layout units("(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)");
  const ReportTexts& t = state.texts;
  write(io.report, head);
  if (state.units.english) {
    write(io.report, units, {t.length_label, LOAD_TRANSFER_LABEL_ENGLISH, t.small_length_label});
  } else {
    // Load transfer and movement are printed as stored, so the labels must name the stored unit:
    // movement takes the small length label in English units and the ordinary one in SI.
    write(io.report, units, {t.length_label, t.stress_label, t.length_label});
  }
}

const Layout& tz_curve_header_layout() {
  static const Layout header("(8X,I5,I11,E16.4)");
  return header;
}

void write_tz_curve_points(RunIo& io, const TzCurve& curve) {
  // The curve header ends at column 40 (8 + 5 + 11 + 16), and the 40 blanks here place the point
  // values to the right of it.
  static const Layout point("(40X,E17.4,E16.4)");
  for (std::size_t i = 0; i < TZ_CURVE_POINTS; ++i) {
    write_both(io, point, {curve.curve_load_transfer[i], curve.curve_movement[i]});
  }
}

void write_capacity_notes(const State& state, RunIo& io) {
  static const Layout notes(
      "(/,/,12X,'NOTES:',/,12X,'- AN ASTERISK IS PLACED IN THE END-BEARING COLUMN',/,12X,"
      "'  IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION',/,12X,"
      "'  OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.',/)");
  static const Layout self_weight(
      "(/,12X,'- A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE',/,12X,'  BOUYANCY EFFECT.',/)");
  write(io.report, notes);
  // The asterisk note is written for either loading, the self-weight note for tension alone.
  if (state.run.loading_type == loading::TENSION) write(io.report, self_weight);
}

void write_section_banner(RunIo& io) {
  static const Layout banner(
      "(/,/,16X,'*************************************************',/,16X,"
      "'* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *',/,16X,"
      "'* CURVES FOR AXIAL LOADING                      *',/,16X,"
      "'*************************************************',/,/)");
  write(io.report, banner);
}

// The soil-layer curves, numbered from 1; the stick-up's three curves carry no resistance
// and are not written. Depths below the ground surface in the profile unit.
void write_layer_tz_curves(const State& state, RunIo& io) {
  const TzCurveSet& set = state.tz.layer_curves;
  const CurveUnits units = curve_units(state);
  // With three stick-up curves and ten curves in total, first is 4, the count below is 10 - 4 + 1
  // = 7 and the printed numbers run from 1 to 7. An empty set keeps first at 1, so the count is 0
  // and not -3.
  const int first = has_stickup(state.pile) && set.curve_count() > 0 ? STICKUP_LAYER_CURVES + 1 : 1;
  const double sv = vertical_stickup(state.pile);
  write_tz_curve_table_head(state, io);
  write_list(io.plot, {static_cast<std::int32_t>(set.curve_count() - first + 1)});
  for (int k = first; k <= set.curve_count(); ++k) {
    const TzCurve& curve = set.curve(k);
    // The division must come before the subtraction, because sv is in the profile unit. With a
    // ratio of 12, a curve depth of 300 and a stick-up of 5 give 300 / 12 - 5 = 20.
    const double depth = curve.curve_depth / units.length_per_profile_length - sv;
    write_both(io, tz_curve_header_layout(),
               {static_cast<std::int32_t>(k - first + 1),
                static_cast<std::int32_t>(curve.curve_point_count), depth});
    write_tz_curve_points(io, curve);
  }
}

void write_tip_curve(const State& state, RunIo& io) {
  static const Layout head("(/,/,/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)");
  static const Layout row("(E18.4,E19.4)");
  const ReportTexts& t = state.texts;
  const bool english = state.units.english;
  write(io.report, head, {t.force_label, english ? t.small_length_label : t.length_label});
  const CurveUnits units = curve_units(state);
  const TipCurve& tip = state.tz.tip_curve;
  // The load is converted to the report's force unit and the movement is left as stored. No count
  // precedes these rows in the plot file; their number is fixed by TIP_CURVE_POINTS.
  for (std::size_t i = 0; i < TIP_CURVE_POINTS; ++i) {
    write_both(io, row, {tip.tip_curve_load[i] / units.load_per_force, tip.tip_curve_movement[i]});
  }
}

// Used by both the distribution and the settlement writer, so that they leave out the same points.
bool solved(const LoadSettlementPoint& p) { return p.status != SolutionStatus::NOT_CONVERGED; }

void write_load_distributions(const State& state, RunIo& io) {
  static const Layout row("(3X,E10.3,3X,E10.3,3X,E10.3)");
  const CurveUnits units = curve_units(state);
  const auto& points = state.settlement.points;
  std::int32_t count = 0;
  // Counted in a pass of its own because the number stands ahead of the rows. It counts solution
  // points, not rows: three points with one failure give 2.
  for (const auto& p : points) count += solved(p) ? 1 : 0;
  write_list(io.plot, {count});
  for (const auto& p : points) {
    if (!solved(p)) continue;
    for (const LoadDistributionRow& r : p.distribution) {
      // Distances run from the pile head, so the stick-up is not taken off as it is for the curve
      // depths.
      write(io.plot, row,
            {r.distance_from_head / units.length_per_profile_length, r.load / units.load_per_force,
             r.movement});
    }
  }
}

void write_load_settlement_table(const State& state, RunIo& io) {
  static const Layout title(
      "(/,/,/,22X,'LOAD VERSUS SETTLEMENT CURVE',/,22X,'****************************')");
  static const Layout head(
      "(/,/,/,8X,'TOP  LOAD     TOP MOVEMENT       TIP  LOAD ',5X,'TIP MOVEMENT')");
  static const Layout units_line("(11X,A3,13X,A3,14X,A3,12X,A3)");
  static const Layout row("(E17.4,3E16.4)");
  static const Layout warning(
      "(/,8X,'WARNING: THE SOLUTION FOR THE ASSUMED TIP MOVEMENT ',E11.4,1X,A3,/,8X,"
      "'DID NOT CONVERGE; THE POINT IS LEFT OUT OF THE LOAD-SETTLEMENT CURVE.')");
  const ReportTexts& t = state.texts;
  const bool english = state.units.english;
  const std::string_view movement = english ? t.small_length_label : t.length_label;
  write(io.report, title);
  write(io.report, head);
  write(io.report, units_line, {t.force_label, movement, t.force_label, movement});
  const double per_force = curve_units(state).load_per_force;
  const auto& points = state.settlement.points;
  for (const auto& p : points) {
    if (!solved(p)) continue;
    write_both(
        io, row,
        {p.top_load / per_force, p.top_movement, p.tip_load / per_force, p.assumed_tip_movement});
  }
  // A second pass puts the warnings below the finished table, and in the report alone, so the plot
  // file holds nothing but numbers here.
  for (const auto& p : points) {
    if (!solved(p)) write(io.report, warning, {p.assumed_tip_movement, movement});
  }
}

}  // namespace

void write_load_settlement_section(const State& state, RunIo& io) {
  write_capacity_notes(state, io);
  write_section_banner(io);
  write_layer_tz_curves(state, io);
  write_tip_curve(state, io);
  write_load_distributions(state, io);
  write_load_settlement_table(state, io);
}

void write_verification_tz_curves(const State& state, RunIo& io) {
  static const Layout banner(
      "(/,/,16X,'*************************************************',/,16X,"
      "'* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *',/,16X,"
      "'* (t-z) CURVES FOR VERIFICATION                 *',/,16X,"
      "'*************************************************',/,/)");
  static const Layout outside("(15X,'CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE')");
  write(io.report, banner);
  const TzCurveSet& set = state.tz.verification_curves;
  const LoadTransferOptions& lt = state.load_transfer;
  // Both loops test the same depths with the same function, so the plot count agrees with the
  // curves written. With three depths and the second outside the soil, the plot file gets the
  // count 2 and two curves, while the report shows three headers and one notice.
  std::int32_t inside = 0;
  for (int i = 1; i <= set.curve_count(); ++i) {
    inside += depth_inside_soil_range(state.soil, lt.verification_depth(i)) ? 1 : 0;
  }
  write_tz_curve_table_head(state, io);
  write_list(io.plot, {inside});
  for (int i = 1; i <= set.curve_count(); ++i) {
    const TzCurve& curve = set.curve(i);
    const double depth = lt.verification_depth(i);
    // The array behind this list lives as long as the variable, so both writes can use it. The
    // depth is printed as requested, without unit conversion or stick-up correction.
    const std::initializer_list<FieldValue> header = {
        static_cast<std::int32_t>(curve.curve_number),
        static_cast<std::int32_t>(curve.curve_point_count), depth};
    write(io.report, tz_curve_header_layout(), header);
    if (!depth_inside_soil_range(state.soil, depth)) {
      write(io.report, outside);
      continue;
    }
    write(io.plot, tz_curve_header_layout(), header);
    write_tz_curve_points(io, curve);
  }
}

}  // namespace varno
