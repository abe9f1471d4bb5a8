#include "report/capacity_tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "capacity/method_table.h"
#include "common/errors.h"
#include "soil/penetration_grid.h"
#include "support/state_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

// A line of `width` blanks with each text placed from its (1-based) column on.
std::string line_with(int width, std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line(static_cast<std::size_t>(width), ' ');
  for (const auto& [column, text] : items) {
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  return line;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string rec(const std::string& text) { return text + "\r\n"; }

using Capture = testing::CapturedIo;

std::vector<std::string> records(const std::string& text) { return testing::split_records(text); }

// ---------------------------------------------------------------------------------------------
// Centred labels

TEST(CentreLabels, FourLabelsOnSeventyEightColumns) {
  // d = ceiling(78 / 5) = 16. Label 1 at 16 - t/2, label k at k*16 - t/2 + 1.
  // "PILE LENGTH" (11): 16 - 5 = 11; "SKIN": 32 - 2 + 1 = 31; "END": 48 - 1 + 1 = 48;
  // "ULTIMATE": 64 - 4 + 1 = 61.
  EXPECT_EQ(centre_labels(78, {"PILE LENGTH", "SKIN", "END", "ULTIMATE"}),
            line_with(78, {{11, "PILE LENGTH"}, {31, "SKIN"}, {48, "END"}, {61, "ULTIMATE"}}));
  // "BELOW GND." (10): 11; "FRICTION": 32 - 4 + 1 = 29; "BEARING" (7): 48 - 3 + 1 = 46;
  // "CAPACITY": 61.
  EXPECT_EQ(
      centre_labels(78, {"BELOW GND.", "FRICTION", "BEARING", "CAPACITY"}),
      line_with(78, {{11, "BELOW GND."}, {29, "FRICTION"}, {46, "BEARING"}, {61, "CAPACITY"}}));
  // Seven-column unit labels centre by their trimmed length: "FT." 16 - 1 = 15; "KIP" 32, 48, 64.
  EXPECT_EQ(centre_labels(78, {"FT.    ", "KIP    ", "KIP    ", "KIP    "}),
            line_with(78, {{15, "FT."}, {32, "KIP"}, {48, "KIP"}, {64, "KIP"}}));
  // SI: "M." 16 - 1 = 15; "KN." 32, 48, 64.
  EXPECT_EQ(centre_labels(78, {"M.     ", "KN.    ", "KN.    ", "KN.    "}),
            line_with(78, {{15, "M."}, {32, "KN."}, {48, "KN."}, {64, "KN."}}));
}

TEST(CentreLabels, FiveAndSixLabels) {
  // n = 5: d = ceiling(78 / 6) = 13. "PILE LENGTH" 13 - 5 = 8; "SKIN" 26 - 2 + 1 = 25;
  // "END" 39 - 1 + 1 = 39; "ULTIMATE" 52 - 4 + 1 = 49; "PLUG" 65 - 2 + 1 = 64.
  EXPECT_EQ(
      centre_labels(78, {"PILE LENGTH", "SKIN", "END", "ULTIMATE", "PLUG"}),
      line_with(78,
                {{8, "PILE LENGTH"}, {25, "SKIN"}, {39, "END"}, {49, "ULTIMATE"}, {64, "PLUG"}}));
  // n = 6: d = ceiling(78 / 7) = ceiling(11.14) = 12. "PILE LENGTH" 12 - 5 = 7;
  // "DEPTH" 24 - 2 + 1 = 23; "SKIN" 36 - 2 + 1 = 35; "END" 48; "ULTIMATE" 60 - 4 + 1 = 57;
  // "PLUG" 72 - 2 + 1 = 71.
  EXPECT_EQ(centre_labels(78, {"PILE LENGTH", "DEPTH", "SKIN", "END", "ULTIMATE", "PLUG"}),
            line_with(78, {{7, "PILE LENGTH"},
                           {23, "DEPTH"},
                           {35, "SKIN"},
                           {48, "END"},
                           {57, "ULTIMATE"},
                           {71, "PLUG"}}));
}

TEST(CentreLabels, LaterLabelsOverwriteAndTheLineEndCuts) {
  // W = 20, n = 3: d = ceiling(20 / 4) = 5.
  // "ABCDEFGHI" (9) at 5 - 4 = 1, columns 1-9; "WXYZ" at 10 - 2 + 1 = 9 overwrites the I;
  // "ABCDEFGHIJKLMN" (14) at 15 - 7 + 1 = 9 overwrites WXYZ and is cut at column 20.
  EXPECT_EQ(centre_labels(20, {"ABCDEFGHI", "WXYZ", "Q  "}), "ABCDEFGHWXYZ   Q    ");
  EXPECT_EQ(centre_labels(20, {"ABCDEFGHI", "WXYZ", "ABCDEFGHIJKLMN"}), "ABCDEFGHABCDEFGHIJKL");
  // A blank label blanks the line from its column on: the empty label 2 at 10 + 1 = 11 wipes
  // the tail of a long label 1 ("ABCDEFGHIJKLMN" would start at 5 - 7 < 1 and is held at 1).
  EXPECT_EQ(centre_labels(20, {"ABCDEFGHIJKLMN", "", "Z"}), "ABCDEFGHIJ     Z    ");
}

TEST(CentreLabels, NoLabelsGiveABlankLine) {
  EXPECT_EQ(centre_labels(78, std::span<const std::string_view>{}), blanks(78));
  EXPECT_EQ(centre_labels(0, {"X"}), "");
}

// ---------------------------------------------------------------------------------------------
// Page head of the method tables

constexpr std::string_view FHWA_TITLE = "*  FED. HWY. METHOD  *";

// Four empty records, the boxed title after 28 blanks, two empty records and the three
// heading lines after 5 blanks (83 columns each).
std::string expected_head(std::string_view title, const std::string& l1, const std::string& l2,
                          const std::string& l3) {
  const std::string rule = blanks(28) + std::string(title.size(), '*');
  return rec("") + rec("") + rec("") + rec("") + rec(rule) + rec(blanks(28) + std::string(title)) +
         rec(rule) + rec("") + rec("") + rec(blanks(5) + l1) + rec(blanks(5) + l2) +
         rec(blanks(5) + l3);
}

struct HeadCase {
  const char* name;
  int unit_system;
  int loading_type;
  double batter;
  int elevation_option;
  double inside_diameter;
  int closed_end;
  int plug_condition;
  std::string line1;
  std::string line2;
  std::string line3;
};

class CapacityTableHeader : public ::testing::TestWithParam<HeadCase> {};

TEST_P(CapacityTableHeader, WritesTheVariantsHead) {
  const HeadCase& c = GetParam();
  Capture out;
  write_capacity_table_header(out.io.report, FHWA_TITLE, make_unit_factors(c.unit_system),
                              c.loading_type, c.batter, c.elevation_option, c.inside_diameter,
                              c.closed_end, c.plug_condition);
  EXPECT_EQ(out.report(), expected_head(FHWA_TITLE, c.line1, c.line2, c.line3));
  for (const std::string& r : records(out.report())) {
    EXPECT_TRUE(r.empty() || r.size() == 83 || r.rfind(blanks(28), 0) == 0) << r;
  }
}

// An open-ended pipe with an inside diameter, used wherever the plug columns could appear.
constexpr double ID = 11.0;
constexpr double BATTER = 0.1745329;  // about 10 degrees, in radians

INSTANTIATE_TEST_SUITE_P(
    Variants, CapacityTableHeader,
    ::testing::Values(
        // n = 4, d = 16 (columns worked in CentreLabels.FourLabelsOnSeventyEightColumns).
        HeadCase{
            "CompressionVerticalNoPlug", 1, 2, 0.0, 0, ID, 1, 0,
            line_with(78, {{11, "PILE LENGTH"}, {31, "SKIN"}, {48, "END"}, {61, "ULTIMATE"}}),
            line_with(78,
                      {{11, "BELOW GND."}, {29, "FRICTION"}, {46, "BEARING"}, {61, "CAPACITY"}}),
            line_with(78, {{15, "FT."}, {32, "KIP"}, {48, "KIP"}, {64, "KIP"}})},
        // n = 5, d = 13: "PILE LENGTH" 8, "DEPTH" 26-2+1 = 25, "SKIN" 39-2+1 = 38,
        // "END" 52, "ULTIMATE" 65-4+1 = 62; "BELOW GND." 8 and 26-5+1 = 22,
        // "FRICTION" 39-4+1 = 36, "BEARING" 52-3+1 = 50, "CAPACITY" 62;
        // "FT." 13-1 = 12 and 26, "KIP" 39, 52, 65.
        HeadCase{
            "CompressionBatteredNoPlug", 1, 0, BATTER, 0, 0.0, 0, 0,
            line_with(
                78,
                {{8, "PILE LENGTH"}, {25, "DEPTH"}, {38, "SKIN"}, {52, "END"}, {62, "ULTIMATE"}}),
            line_with(78, {{8, "BELOW GND."},
                           {22, "BELOW GND."},
                           {36, "FRICTION"},
                           {50, "BEARING"},
                           {62, "CAPACITY"}}),
            line_with(78, {{12, "FT."}, {26, "FT."}, {39, "KIP"}, {52, "KIP"}, {65, "KIP"}})},
        // n = 5, d = 13: "PILE LENGTH" 8, "SKIN" 25, "END" 39, "ULTIMATE" 49, "PLUG" 64;
        // "BELOW GND." 8, "FRICTION" 26-4+1 = 23, "BEARING" 39-3+1 = 37, "CAPACITY" 49,
        // "LENGTH" 65-3+1 = 63; "FT." 12, "KIP" 26, 39, 52, "FT." 65.
        HeadCase{
            "CompressionVerticalPlug", 1, 2, 0.0, 0, ID, 0, 0,
            line_with(
                78,
                {{8, "PILE LENGTH"}, {25, "SKIN"}, {39, "END"}, {49, "ULTIMATE"}, {64, "PLUG"}}),
            line_with(78, {{8, "BELOW GND."},
                           {23, "FRICTION"},
                           {37, "BEARING"},
                           {49, "CAPACITY"},
                           {63, "LENGTH"}}),
            line_with(78, {{12, "FT."}, {26, "KIP"}, {39, "KIP"}, {52, "KIP"}, {65, "FT."}})},
        // n = 6, d = 12: "PILE LENGTH" 7, "DEPTH" 23, "SKIN" 35, "END" 48, "ULTIMATE" 57,
        // "PLUG" 71; "BELOW GND." 7 and 24-5+1 = 20, "FRICTION" 36-4+1 = 33,
        // "BEARING" 48-3+1 = 46, "CAPACITY" 57, "LENGTH" 72-3+1 = 70;
        // "FT." 12-1 = 11 and 24, "KIP" 36, 48, 60, "FT." 72.
        HeadCase{
            "CompressionBatteredPlug", 1, 0, BATTER, 0, ID, 0, 0,
            line_with(78, {{7, "PILE LENGTH"},
                           {23, "DEPTH"},
                           {35, "SKIN"},
                           {48, "END"},
                           {57, "ULTIMATE"},
                           {71, "PLUG"}}),
            line_with(78, {{7, "BELOW GND."},
                           {20, "BELOW GND."},
                           {33, "FRICTION"},
                           {46, "BEARING"},
                           {57, "CAPACITY"},
                           {70, "LENGTH"}}),
            line_with(
                78,
                {{11, "FT."}, {24, "FT."}, {36, "KIP"}, {48, "KIP"}, {60, "KIP"}, {72, "FT."}})},
        // Tension never has the plug columns, even for the open pipe. n = 4, d = 16:
        // "TOTAL SKIN" (10) 32-5+1 = 28, "SELF" 48-2+1 = 47; "WEIGHT" (6) 48-3+1 = 46.
        HeadCase{
            "TensionVertical", 1, 1, 0.0, 0, ID, 0, 0,
            line_with(78,
                      {{11, "PILE LENGTH"}, {28, "TOTAL SKIN"}, {47, "SELF"}, {61, "ULTIMATE"}}),
            line_with(78, {{11, "BELOW GND."}, {29, "FRICTION"}, {46, "WEIGHT"}, {61, "CAPACITY"}}),
            line_with(78, {{15, "FT."}, {32, "KIP"}, {48, "KIP"}, {64, "KIP"}})},
        // n = 5, d = 13: as the battered compression head with "SELF" 52-2+1 = 51 and
        // "WEIGHT" 52-3+1 = 50.
        HeadCase{
            "TensionBattered", 1, 1, BATTER, 0, ID, 0, 0,
            line_with(
                78,
                {{8, "PILE LENGTH"}, {25, "DEPTH"}, {38, "SKIN"}, {51, "SELF"}, {62, "ULTIMATE"}}),
            line_with(78, {{8, "BELOW GND."},
                           {22, "BELOW GND."},
                           {36, "FRICTION"},
                           {50, "WEIGHT"},
                           {62, "CAPACITY"}}),
            line_with(78, {{12, "FT."}, {26, "FT."}, {39, "KIP"}, {52, "KIP"}, {65, "KIP"}})},
        // Elevation, vertical: "ELEVATION" (9) at 16-4 = 12; nothing over it on line 2.
        HeadCase{"ElevationVertical", 1, 0, 0.0, 1, 0.0, 0, 0,
                 line_with(78, {{12, "ELEVATION"}, {31, "SKIN"}, {48, "END"}, {61, "ULTIMATE"}}),
                 line_with(78, {{29, "FRICTION"}, {46, "BEARING"}, {61, "CAPACITY"}}),
                 line_with(78, {{15, "FT."}, {32, "KIP"}, {48, "KIP"}, {64, "KIP"}})},
        // SI: "M." at 16-1 = 15, "KN." at 32, 48, 64. A plug condition of 1 (plugged) removes
        // the plug columns.
        HeadCase{
            "SiVerticalPluggedInput", 2, 0, 0.0, 0, ID, 0, 1,
            line_with(78, {{11, "PILE LENGTH"}, {31, "SKIN"}, {48, "END"}, {61, "ULTIMATE"}}),
            line_with(78,
                      {{11, "BELOW GND."}, {29, "FRICTION"}, {46, "BEARING"}, {61, "CAPACITY"}}),
            line_with(78, {{15, "M."}, {32, "KN."}, {48, "KN."}, {64, "KN."}})}),
    [](const ::testing::TestParamInfo<HeadCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(CapacityTableHeader, LongTitleGetsRulesOfItsLength) {
  Capture out;
  const std::string_view ngi = "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *";
  ASSERT_EQ(ngi.size(), 52u);
  write_capacity_table_header(out.io.report, ngi, make_unit_factors(1), 0, 0.0, 0, 0.0, 0, 0);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 12u);
  EXPECT_EQ(r[4], blanks(28) + std::string(52, '*'));
  EXPECT_EQ(r[5], blanks(28) + std::string(ngi));
  EXPECT_EQ(r[6], r[4]);
}

TEST(TableHasPlugColumns, OpenPipeWithComputedPlugInCompressionOnly) {
  EXPECT_TRUE(table_has_plug_columns(0, 11.0, 0, 0));
  EXPECT_TRUE(table_has_plug_columns(2, 11.0, 0, 0));  // any loading but 1 is compression
  EXPECT_TRUE(table_has_plug_columns(0, 1.0000000133514320e-10, 0, 0));  // the tolerance itself
  EXPECT_FALSE(table_has_plug_columns(0, 0.99e-10, 0, 0));
  EXPECT_FALSE(table_has_plug_columns(0, 0.0, 0, 0));   // noncircular or solid section
  EXPECT_FALSE(table_has_plug_columns(1, 11.0, 0, 0));  // tension
  EXPECT_FALSE(table_has_plug_columns(0, 11.0, 1, 0));  // closed end
  EXPECT_FALSE(table_has_plug_columns(0, 11.0, 0, 1));  // plugged by input
  EXPECT_FALSE(table_has_plug_columns(0, 11.0, 0, 2));  // unplugged by input
}

// ---------------------------------------------------------------------------------------------
// Method tables

// A vertical English pile with M rows one foot apart; positions as the grid computes them.
std::unique_ptr<State> make_state(int rows, int printing_increment) {
  return testing::StateBuilder()
      .with([](State& s) { s.run.load_transfer_method = 1; })
      .increment(1.0)
      .grid(rows, printing_increment)
      .build();
}

// The results of a method as its computation leaves them.
MethodResult& computed(State& s, int method) {
  MethodResult& r = s.results.of(method);
  r.method_computed = 1;
  return r;
}

void write_table(State& s, RunIo& io, int method) { write_method_table(s, io, method_row(method)); }

TEST(CapacityTable, PlugMarkFollowsTheMethodsOwnPlugState) {
  auto s = make_state(3, 1);
  s->pile.inside_diameter = 11.0;  // open-ended pipe, plug computed, compression
  MethodResult& ngi = computed(*s, method::NGI);
  for (int j = 1; j <= 3; ++j) {
    ngi.method_cumulative_side(j) = 12.5 * (j - 1);
    ngi.method_unit_friction(j) = 0.125 * j;
    ngi.tip_capacity(j) = 40.2;
    ngi.plug_length(j) = 0.5 * (j - 1);
    s->results.of(method::ICP).plug_flag(j) = plug_state::UNPLUGGED;  // another method's
  }
  ngi.plug_flag(1) = plug_state::PLUGGED;
  ngi.plug_flag(2) = plug_state::UNPLUGGED;
  ngi.plug_flag(3) = 0;  // anything but 2 is unmarked

  Capture out;
  write_table(*s, out.io, method::NGI);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 12u + 3u);
  // (11X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2): columns 12-18 depth, 25-32 side,
  // 39-46 tip, 47 mark, 51-59 total, 63-71 plug length.
  EXPECT_EQ(r[12], blanks(11) + "   0.00" + blanks(6) + "     0.0" + blanks(6) + "    40.2" + " " +
                       blanks(3) + "     40.2" + blanks(3) + "     0.00");
  EXPECT_EQ(r[13], blanks(11) + "   1.00" + blanks(6) + "    12.5" + blanks(6) + "    40.2" + "*" +
                       blanks(3) + "     52.7" + blanks(3) + "     0.50");
  EXPECT_EQ(r[14], blanks(11) + "   2.00" + blanks(6) + "    25.0" + blanks(6) + "    40.2" + " " +
                       blanks(3) + "     65.2" + blanks(3) + "     1.00");
  EXPECT_EQ(r[13].size(), 71u);
  // The NGI head has the 52-column box.
  EXPECT_EQ(r[4], blanks(28) + std::string(52, '*'));

  // (2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3): position, side, tip, total, unit friction.
  EXPECT_EQ(out.plot(), rec("     0.00       0.0      40.2       40.2      0.125") +
                            rec("     1.00      12.5      40.2       52.7      0.250") +
                            rec("     2.00      25.0      40.2       65.2      0.375"));
}

TEST(CapacityTable, BatteredRowsCarryTheLengthAlongThePileAndTheDepth) {
  auto s = make_state(2, 1);
  s->pile.batter_angle = 0.5;
  // Along the pile 0 and 1 ft; vertical depth 1 * cos(0.5) = 0.8776 prints as 0.88.
  s->grid.depth_position(2) = 0.8775825618903728;
  s->pile.inside_diameter = 11.0;
  MethodResult& usace = computed(*s, method::USACE);
  usace.method_cumulative_side(2) = 3.0;
  usace.tip_capacity(2) = 4.0;
  usace.plug_length(2) = 0.25;
  usace.plug_flag(2) = plug_state::UNPLUGGED;
  Capture out;
  write_table(*s, out.io, method::USACE);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 14u);
  // (11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,A1,3X,F9.1,3X,F9.2)
  EXPECT_EQ(r[13], blanks(11) + "   1.00" + blanks(6) + "   0.88" + blanks(6) + "     3.0" +
                       blanks(6) + "     4.0" + "*" + blanks(3) + "      7.0" + blanks(3) +
                       "     0.25");

  // Without the plug columns (closed end): (11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1).
  s->pile.closed_end = 1;
  Capture plain;
  write_table(*s, plain.io, method::USACE);
  const std::vector<std::string> p = records(plain.report());
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(p[13], blanks(11) + "   1.00" + blanks(6) + "   0.88" + blanks(6) + "     3.0" +
                       blanks(6) + "     4.0" + blanks(4) + "      7.0");
}

TEST(CapacityTable, SideResistanceFollowsTheLrfdOption) {
  // The accumulation leaves the method's column unfactored (C) with option 0 whatever its
  // working rows hold: the table prints C, as the input echo says.
  auto s = make_state(2, 1);
  s->run.lrfd_option = 0;
  s->side.row_cumulative_side(2) = 7.0;  // W of the working rows, factored by 0.7
  MethodResult& fhwa = computed(*s, method::FHWA);
  fhwa.method_cumulative_side(2) = 10.0;  // C
  fhwa.tip_capacity(2) = 5.0;
  fhwa.method_unit_friction(2) = 0.8;
  Capture out;
  write_table(*s, out.io, method::FHWA);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 14u);
  // (15X,F7.2,9X,F8.1,8X,F8.1,7X,F9.1): columns 16-22 depth, 32-39 side, 48-55 tip,
  // 63-71 total.
  EXPECT_EQ(r[13], blanks(15) + "   1.00" + blanks(9) + "    10.0" + blanks(8) + "     5.0" +
                       blanks(7) + "     15.0");
  EXPECT_EQ(records(out.plot()).at(1), "     1.00      10.0       5.0       15.0      0.800");
}

TEST(CapacityTable, OverflowingFieldsPrintAsterisks) {
  auto s = make_state(2, 1);
  // Ten million in F8.1 needs 10 columns: 8 asterisks; the total 10000005.0 in F9.1 needs 10:
  // 9 asterisks; the plot row's F8.1 and F9.1 overflow alike.
  MethodResult& api = computed(*s, method::API);
  api.method_cumulative_side(2) = 1.0e7;
  api.tip_capacity(2) = 5.0;
  Capture out;
  write_table(*s, out.io, method::API);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 14u);
  EXPECT_EQ(r[13], blanks(15) + "   1.00" + blanks(9) + "********" + blanks(8) + "     5.0" +
                       blanks(7) + "*********");
  EXPECT_EQ(records(out.plot()).at(1), "     1.00  ********       5.0  *********      0.000");
}

TEST(CapacityTable, PrintsOnlyThePrintedRowsWithOnePlotRowEach) {
  // M = 21, printing increment 5: rows 1, 6, 11, 16, 21.
  auto s = make_state(21, 5);
  MethodResult& uwa = computed(*s, method::UWA);
  for (int j = 1; j <= 21; ++j) uwa.method_cumulative_side(j) = j;
  Capture out;
  write_table(*s, out.io, method::UWA);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 12u + 5u);
  const std::vector<std::string> p = records(out.plot());
  ASSERT_EQ(p.size(), 5u);
  const char* depths[] = {"   0.00", "   5.00", "  10.00", "  15.00", "  20.00"};
  const char* sides[] = {"     1.0", "     6.0", "    11.0", "    16.0", "    21.0"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(r[12 + k].substr(15, 7), depths[k]);
    EXPECT_EQ(r[12 + k].substr(31, 8), sides[k]);
    EXPECT_EQ(p[k].substr(2, 7), depths[k]);
  }
}

TEST(CapacityTable, RefusesAMethodNotComputedInThisCall) {
  auto s = make_state(2, 1);
  Capture out;
  EXPECT_THROW(write_table(*s, out.io, method::API), InternalError);
  EXPECT_THROW(write_table(*s, out.io, method::USER_UNITS), InternalError);
  EXPECT_THROW(write_capacity_table(*s, out.io, method_row(method::USER_UNITS)), InternalError);
  EXPECT_TRUE(out.report().empty());
}

TEST(CapacityTable, PrintsTheFactoredTipWhileTheUnfactoredOneStaysForTheHandOver) {
  auto s = make_state(2, 1);
  MethodResult& api = computed(*s, method::API);
  api.unfactored_tip_capacity(2) = 80.0;
  api.tip_capacity(2) = 40.0;  // after an LRFD bearing factor of 0.5
  Capture out;
  write_table(*s, out.io, method::API);
  EXPECT_EQ(records(out.report()).at(13).substr(47, 8), "    40.0");
}

// ---------------------------------------------------------------------------------------------
// GENERAL METHOD table

TEST(GeneralMethodTable, CompressionVertical) {
  auto s = make_state(3, 2);  // rows 1 and 3
  MethodResult& user = computed(*s, method::USER_UNITS);
  for (int j = 1; j <= 3; ++j) {
    user.method_unit_friction(j) = 1.0;
    user.method_cumulative_side(j) = 3.14159 * (j - 1);
    user.tip_capacity(j) = 78.54;
  }
  Capture out;
  write_table(*s, out.io, method::USER_UNITS);
  const std::string box = blanks(29) + std::string(18, '*');
  const std::string head =
      rec("") + rec("") + rec("") + rec(box) + rec(blanks(29) + "* GENERAL METHOD *") + rec(box) +
      rec("") + rec(blanks(10) + "   PILE          SKIN          END       ULTIMATE") +
      rec(blanks(10) + "PENETRATION   FRICTION       BEARING     CAPACITY") +
      // 10X,4X,A3,10X,A3,11X,A3,10X,A3: FT. at 15, KIP at 28, 42, 55.
      rec(blanks(14) + "FT." + blanks(10) + "KIP" + blanks(11) + "KIP" + blanks(10) + "KIP");
  // (11X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1): row 3 side 6.28318 -> 6.3, total 84.82318 -> 84.8.
  const std::string rows = rec(blanks(11) + "   0.00" + blanks(6) + "     0.0" + blanks(6) +
                               "    78.5" + blanks(4) + "     78.5") +
                           rec(blanks(11) + "   2.00" + blanks(6) + "     6.3" + blanks(6) +
                               "    78.5" + blanks(4) + "     84.8");
  EXPECT_EQ(out.report(), head + rows);
  EXPECT_EQ(out.plot(), rec("     0.00       0.0      78.5       78.5      1.000") +
                            rec("     2.00       6.3      78.5       84.8      1.000"));
}

TEST(GeneralMethodTable, TensionBatteredInSi) {
  auto s = testing::StateBuilder().si().tension(1.0).increment(1.0).grid(2, 1).build();
  s->pile.batter_angle = 0.5;
  s->grid.depth_position(2) = 0.8775825618903728;
  MethodResult& user = computed(*s, method::USER_UNITS);
  user.method_cumulative_side(2) = 12.0;
  user.tip_capacity(2) = 1.5;  // the self weight
  Capture out;
  write_general_method_table(*s, out.io);
  const std::vector<std::string> r = records(out.report());
  ASSERT_EQ(r.size(), 10u + 2u);
  EXPECT_EQ(r[7], blanks(10) + "PILE LENGTH      DEPTH         SKIN          SELF      ULTIMATE");
  EXPECT_EQ(r[8], blanks(10) + "BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY");
  // 10X,4X,A3,10X,A3,10X,A3,11X,A3,10X,A3 with the SI labels and their trailing blank.
  EXPECT_EQ(r[9], blanks(14) + "M. " + blanks(10) + "M. " + blanks(10) + "KN." + blanks(11) +
                      "KN." + blanks(10) + "KN.");
  // (11X,F7.2,6X,F7.2,6X,F8.1,6X,F8.1,4X,F9.1)
  EXPECT_EQ(r[11], blanks(11) + "   1.00" + blanks(6) + "   0.88" + blanks(6) + "    12.0" +
                       blanks(6) + "     1.5" + blanks(4) + "     13.5");
}

TEST(GeneralMethodTable, CompressionBatteredAndTensionVerticalHeads) {
  auto s = make_state(1, 1);
  computed(*s, method::USER_UNITS);
  s->pile.batter_angle = 0.5;
  Capture battered;
  write_general_method_table(*s, battered.io);
  const std::vector<std::string> b = records(battered.report());
  ASSERT_EQ(b.size(), 11u);
  EXPECT_EQ(b[7], blanks(10) + "PILE LENGTH      DEPTH         SKIN          END       ULTIMATE");
  EXPECT_EQ(b[8], blanks(10) + "BELOW GND.    BELOW GND.    FRICTION        BEARING    CAPACITY");
  EXPECT_EQ(b[9], blanks(14) + "FT." + blanks(10) + "FT." + blanks(10) + "KIP" + blanks(11) +
                      "KIP" + blanks(10) + "KIP");

  s->pile.batter_angle = 0.0;
  s->run.loading_type = 1;
  Capture tension;
  write_general_method_table(*s, tension.io);
  const std::vector<std::string> t = records(tension.report());
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[7], blanks(10) + "   PILE          SKIN          SELF      ULTIMATE");
  EXPECT_EQ(t[8], blanks(10) + "PENETRATION   FRICTION        WEIGHT     CAPACITY");
  EXPECT_EQ(t[9],
            blanks(14) + "FT." + blanks(10) + "KIP" + blanks(11) + "KIP" + blanks(10) + "KIP");
}

// ---------------------------------------------------------------------------------------------
// Printed rows: the tables walk the grid's shared list of printed rows.

TEST(TablePrintedRows, FirstEveryIncrementAndTheLast) {
  EXPECT_EQ(printed_rows(21, 5), (std::vector<int>{1, 6, 11, 16, 21}));
  EXPECT_EQ(printed_rows(21, 3), (std::vector<int>{1, 4, 7, 10, 13, 16, 19, 21}));
  EXPECT_EQ(printed_rows(4, 1), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(printed_rows(4, 9), (std::vector<int>{1, 4}));
  EXPECT_EQ(printed_rows(1, 5), (std::vector<int>{1}));
  EXPECT_THROW(printed_rows(4, 0), InternalError);
}

}  // namespace
}  // namespace varno
