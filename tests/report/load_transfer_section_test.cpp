#include "report/load_transfer_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loadtransfer/curve_sets.h"
#include "loadtransfer/load_settlement.h"
#include "loadtransfer/load_transfer_state.h"
#include "support/test_support.h"

namespace varno {
namespace {

using testing::LoadTransferState;
using Records = std::vector<std::string>;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A 24 in pile, 20 ft embedded with a 5 ft stick-up, in clay (0-10 ft) over sand (10-40 ft);
// 21 rows printed every 5th; unit friction 0.5 ksf; tip 500 kip; two assumed tip movements.
LoadTransferState section_pile(int units = unit_system::ENGLISH) {
  LoadTransferState lt(units);
  const bool english = units == unit_system::ENGLISH;
  lt.rows(21, english ? 1.0 : 0.3048, english ? 0.5 : 24.0, english ? 500.0 : 2224.0);
  lt.profile({{0, 2}, {10, 2}, {10, 1, 34}, {40, 1, 36}});
  State& s = lt.s();
  s.run.printing_increment = 5;
  s.pile.stickup_length = english ? 5.0 : 1.524;
  s.load_transfer.tip_movement_list_option = 1;
  s.load_transfer.tip_movement_count = 2;
  s.load_transfer.tip_movement_list(1) = english ? 0.01 : 0.000254;
  s.load_transfer.tip_movement_list(2) = english ? 1.0 : 0.0254;
  return lt;
}

void compute(State& s) {
  LoadTransferAnalysis a = compute_load_settlement(s);
  s.tz = std::move(a.curves);
  s.settlement = std::move(a.settlement);
}

struct Written {
  Records report;
  Records plot;
};

Written write_section(State& s) {
  testing::CapturedIo out;
  write_load_settlement_section(s, out.io);
  return {testing::split_records(out.report()), testing::split_records(out.plot())};
}

std::size_t find(const Records& rs, const std::string& text, std::size_t from = 0) {
  for (std::size_t i = from; i < rs.size(); ++i)
    if (rs[i] == text) return i;
  return rs.size();
}

const std::string kLayerHead =
    blanks(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT";

// The notes, the banner and the layer table head, record by record; the stick-up's three
// curves are not written, so the first soil curve is numbered 1 and its depth, 0.5 in below
// the ground surface, is 0.04167 ft.
TEST(LoadSettlementSection, NotesBannerAndLayerCurvesInEnglish) {
  LoadTransferState lt = section_pile();
  compute(lt.s());
  const Written w = write_section(lt.s());
  const std::string rule = blanks(16) + std::string(49, '*');
  const Records head = {
      "",
      "",
      blanks(12) + "NOTES:",
      blanks(12) + "- AN ASTERISK IS PLACED IN THE END-BEARING COLUMN",
      blanks(12) + "  IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION",
      blanks(12) + "  OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.",
      "",
      "",
      "",
      rule,
      blanks(16) + "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
      blanks(16) + "* CURVES FOR AXIAL LOADING                      *",
      rule,
      "",
      "",
      kLayerHead,
      blanks(11) + "NO." + blanks(6) + "POINTS" + blanks(8) + "FT." + blanks(14) + "PSI" +
          blanks(13) + "IN.",
      "",
      blanks(8) + "    1" + "         10" + "      0.4167E-01",
      // Point 1 of every curve: (8X... 40X) E17.4 and E16.4 of zero.
      blanks(40) + "       0.0000E+00      0.0000E+00",
  };
  ASSERT_GE(w.report.size(), head.size());
  for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(w.report[i], head[i]) << i;
  // Two soil layers give six curves, numbered 1 to 6; the last lies 0.5 in above 40 ft.
  EXPECT_EQ(w.report[18 + 5 * 11], blanks(8) + "    6" + "         10" + "      0.3996E+02");
  EXPECT_EQ(w.plot[0], blanks(11) + "6");
  EXPECT_EQ(w.plot[1], w.report[18]);
  EXPECT_EQ(w.plot[2], w.report[19]);
}

// The plot data file after the layer curves: the ten tip rows (no count), the number of
// assumed tip movements, one block of load-distribution rows per movement (segments 1, 6,
// 11, 16 and 21 of 21) and the load-settlement rows. 500 kip on a 24 in pile: the fifth tip
// point is 250000 lb at 0.013 x 24 = 0.312 in, printed in kip.
TEST(LoadSettlementSection, TipCurveDistributionsAndTheLoadSettlementTable) {
  LoadTransferState lt = section_pile();
  compute(lt.s());
  const Written w = write_section(lt.s());
  const std::size_t tip = 1 + 6 * 11;
  EXPECT_EQ(w.plot[tip + 4], blanks(8) + "0.2500E+03" + blanks(9) + "0.3120E+00");
  EXPECT_EQ(w.plot[tip + 10], blanks(11) + "2");
  // The first row of the first block: segment 1 at 300 - 0.5 x 300 / 21 = 292.857 in from
  // the head, 24.405 ft.
  EXPECT_EQ(w.plot[tip + 11].substr(0, 13), "    0.244E+02");
  EXPECT_EQ(w.plot.size(), tip + 10 + 1 + 2 * 5 + 2);

  const std::size_t title = find(w.report, blanks(22) + "LOAD VERSUS SETTLEMENT CURVE");
  ASSERT_LT(title, w.report.size());
  EXPECT_EQ(w.report[title + 1], blanks(22) + std::string(28, '*'));
  EXPECT_EQ(w.report[title + 5],
            blanks(8) + "TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT");
  EXPECT_EQ(w.report[title + 6],
            blanks(11) + "KIP" + blanks(13) + "IN." + blanks(14) + "KIP" + blanks(12) + "IN.");
  // The rows, as on the plot data file: the last field the assumed tip movement.
  ASSERT_EQ(w.report.size(), title + 9);
  EXPECT_EQ(w.report[title + 8], w.plot.back());
  EXPECT_EQ(w.report[title + 8].substr(49), "      0.1000E+01");
  // The tip head: force and movement labels.
  const std::size_t tip_head = find(w.report, blanks(8) + "TIP   LOAD        TIP MOVEMENT");
  EXPECT_EQ(w.report[tip_head + 1], blanks(12) + "KIP" + blanks(15) + "IN.");
  EXPECT_EQ(w.report[tip_head + 7], w.plot[tip + 4]);
}

TEST(LoadSettlementSection, TensionAddsTheSelfWeightNote) {
  LoadTransferState lt = section_pile();
  lt.s().run.loading_type = loading::TENSION;
  compute(lt.s());
  const Written w = write_section(lt.s());
  EXPECT_EQ(w.report[6], "");
  EXPECT_EQ(w.report[7], "");
  EXPECT_EQ(w.report[8], blanks(12) + "- A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE");
  EXPECT_EQ(w.report[9], blanks(12) + "  BOUYANCY EFFECT.");
  EXPECT_EQ(w.report[10], "");
}

TEST(LoadSettlementSection, SiUnitLabels) {
  LoadTransferState lt = section_pile(unit_system::SI);
  compute(lt.s());
  const Written w = write_section(lt.s());
  const std::size_t layer = find(w.report, kLayerHead);
  EXPECT_EQ(w.report[layer + 1], blanks(11) + "NO." + blanks(6) + "POINTS" + blanks(8) + "M. " +
                                     blanks(14) + "KPA" + blanks(13) + "M. ");
  const std::size_t tip_head = find(w.report, blanks(8) + "TIP   LOAD        TIP MOVEMENT");
  EXPECT_EQ(w.report[tip_head + 1], blanks(12) + "KN." + blanks(15) + "M. ");
  const std::size_t table = find(w.report, blanks(22) + "LOAD VERSUS SETTLEMENT CURVE");
  EXPECT_EQ(w.report[table + 6],
            blanks(11) + "KN." + blanks(13) + "M. " + blanks(14) + "KN." + blanks(12) + "M. ");
}

// A point whose solution did not converge is left out of the plot count, the distribution
// blocks and the table, and named after the table.
TEST(LoadSettlementSection, APointThatDidNotConvergeIsLeftOutWithAWarning) {
  LoadTransferState lt = section_pile();
  compute(lt.s());
  const Written both = write_section(lt.s());
  lt.s().settlement.points[0].status = SolutionStatus::NOT_CONVERGED;
  const Written one = write_section(lt.s());
  const std::size_t tip = 1 + 6 * 11;
  EXPECT_EQ(one.plot[tip + 10], blanks(11) + "1");
  EXPECT_EQ(one.plot.size(), both.plot.size() - 5 - 1);
  EXPECT_EQ(one.plot.back(), both.plot.back());
  const Records tail(one.report.end() - 4, one.report.end());
  EXPECT_EQ(tail[0], both.report.back());
  EXPECT_EQ(tail[1], "");
  EXPECT_EQ(tail[2],
            blanks(8) + "WARNING: THE SOLUTION FOR THE ASSUMED TIP MOVEMENT  0.1000E-01 IN.");
  EXPECT_EQ(tail[3],
            blanks(8) + "DID NOT CONVERGE; THE POINT IS LEFT OUT OF THE LOAD-SETTLEMENT CURVE.");
}

// Depths 5, 20 and 200 ft with the last soil point at 40 ft: curves 1 and 2 on both files
// (plot count 2), curve 3's number line (200 ft as 0.2000E+03) and the message in the report.
TEST(VerificationTzCurveSection, DepthsOutsideTheSoilGetTheMessage) {
  LoadTransferState lt = section_pile();
  lt.verification_depths({5.0, 20.0, 200.0});
  lt.s().tz.verification_curves = build_verification_tz_curves(TzCurveInputs(lt.s()));
  testing::CapturedIo out;
  write_verification_tz_curves(lt.s(), out.io);
  const Records report = testing::split_records(out.report());
  const Records plot = testing::split_records(out.plot());
  EXPECT_EQ(report[2], blanks(16) + std::string(49, '*'));
  EXPECT_EQ(report[3], blanks(16) + "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *");
  EXPECT_EQ(report[4], blanks(16) + "* (t-z) CURVES FOR VERIFICATION                 *");
  EXPECT_EQ(report[8], kLayerHead);
  EXPECT_EQ(report[11], blanks(8) + "    1         10      0.5000E+01");
  EXPECT_EQ(report[11 + 22], blanks(8) + "    3         10      0.2000E+03");
  EXPECT_EQ(report[11 + 23], blanks(15) + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
  EXPECT_EQ(report.size(), 11u + 24u);
  ASSERT_EQ(plot.size(), 1u + 2u * 11u);
  EXPECT_EQ(plot[0], blanks(11) + "2");
  EXPECT_EQ(plot[1], report[11]);
  EXPECT_EQ(plot[12], report[22]);
}

}  // namespace
}  // namespace varno
