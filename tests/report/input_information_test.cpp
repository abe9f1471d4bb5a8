/*
 * Checks the section of the report that repeats the input data, character by character and
 * including trailing blanks. The two example files are compared as whole reports: the English list
 * is the base, and the SI list is that list with its unit-bearing records overwritten in place. A
 * table of cases then edits a few fields of an input file builder and compares one block of
 * records per case, found by its heading. The last tests look at texts cut to their width and at
 * the state left after the echo. Records are matched by exact equality, so the heading constants
 * and the expected lists must change together with the layouts.
 */
#include "report/input_information.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "echo_fixture.h"

namespace varno {
namespace {

using testing::block_from;
using testing::echo_of;
using testing::expect_same_records;
using testing::has_record;
using testing::InputFileBuilder;
using testing::kIndent;

// A reference to the shared indent, not a copy. The string constants further down are built from
// it at start-up, which works because the header that defines `kIndent` is included above them.
const std::string& tab = kIndent;  // records begin in column 11

// Sets the text to exactly `length` characters, as a Fortran A field shows it: a short text gains
// blanks on the right and a long one loses its end. "EXAMPLE JOB 001" has 15 characters, so a
// length of 60 adds 45 blanks.
std::string pad(const std::string& text, std::size_t length) {
  std::string out = text;
  out.resize(length, ' ');
  return out;
}

// `name` comes without folder or extension. VARNO_EXAMPLES_DIR is a macro that the build has to
// define as a string, otherwise this does not compile.
std::string example_text(const std::string& name) {
  return testing::read_file(std::string(VARNO_EXAMPLES_DIR) + "/" + name + ".dat");
}

// --- The shipped examples, every record of the section worked from its layout ---

// A soil row of the examples (10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2): every point has
// K = 0 and Nq = 0, so each shows K' = 0.80 "* " and the API Nq of phi - 5 with "**".
std::string soil_row(const char* depth, const char* type, const char* weight, const char* phi,
                     const char* nq) {
  // The arguments come already formatted to their full field widths: depth 7, type 4, weight 11,
  // phi 13 and Nq 10 characters. With the indent and the fixed parts a row is
  // 10+7+3+4+10+2+11+13+10+2 = 72 characters. K' and both marks are fixed here, so the helper
  // serves only points whose K and Nq are left to the program.
  return tab + depth + "   " + type + "      0.80* " + weight + phi + nq + "**";
}

// The start and the end of the examples' strength rows: no limits given, so 9999999 shown as
// 0.10E+08 with "*"; no user unit load transfers.
const std::string limits = std::string(9, ' ') + " 0.10E+08* 0.10E+08*";
// Two fields, F11.2 and F10.2, 21 characters together. They follow the blow count, while `limits`
// stands in front of the strengths. `limits` starts with nine blanks instead of `tab` because its
// E9.2 field has a leading blank of its own, so its digits still begin in column 11.
const std::string no_user_units = "       0.00      0.00";

// The echo of the English example, worked record by record from the layouts.
std::vector<std::string> english_example_echo() {
  // The box lines are as long as the titles they enclose: "* INPUT INFORMATION *" has 21
  // characters and "* COMPUTATION RESULT *" has 22. A changed title needs a changed count.
  const std::string stars21(21, '*');
  const std::string stars22(22, '*');
  // Soil rows (10X,F7.2,3X,A4,F10.2,A2,F11.2,F13.2,F10.2,A2): every point has K = 0 and Nq = 0,
  // so each shows K' = 0.80 "* " and the API Nq of phi - 5 with "**". Clay has phi = 0: Nq of
  // -5 degrees is held at the chart's first value 8. Sand: Nq(27) = 20 + 2/5 (40 - 20) = 28,
  // Nq(28) = 20 + 3/5 20 = 32, Nq(31) = 40 + 1/5 (50 - 40) = 42, Nq(32) = 44.
  // Strength rows (9X,E9.2,A1,E9.2,A1,F11.2,F10.2,F7.2,F11.2,F10.2): no limits given, so
  // 9999999 shown as 0.10E+08 with "*"; clay strengths in ksf (600 psf = 0.60 ksf); in sand
  // the blow count stands in column 10 and column 9 holds 0.
  // z-peak rows (10X,F7.2,3X,F7.3,1X,A2,4X,F6.2,1X,A2): z = 0.01 x 24 in = 0.240 "* "; clay
  // without a residual ratio 0.90 "**", sand 0.00.
  const std::vector<std::string> expected = {
      // Page eject and title box.
      "", "", "", "1", tab + stars21, tab + "* INPUT INFORMATION *", tab + stars21,
      // Project texts: A70 and A60 of the blank-padded texts.
      "", tab + "PROJECT DESCRIPTION   :",
      tab + pad("24 IN. OPEN-ENDED STEEL PIPE PILE, LAYERED CLAY OVER SAND", 70),
      tab + "DESIGNER   : " + pad("EXAMPLE DESIGNER", 60),
      tab + "JOB NUMBER : " + pad("EXAMPLE JOB 001", 60),
      // Load transfers by API RP-2A (4), LRFD option 0.
      "",
      tab + "METHOD FOR UNIT LOAD TRANSFERS : ", tab + "- API RP 2A (American Petroleum Institute)",
      tab + "  Unfactored Unit Side Friction and Unit Side Resistance are used.", "",
      tab + "COMPUTATION METHOD(S) FOR PILE CAPACITY : ",
      tab + "- API RP 2A (American Petroleum Institute)", "",
      tab + "TYPE OF LOADING : ", tab + "- COMPRESSION  ", "",
      tab + "PILE TYPE : ", tab + "Steel pipe pile or non-tapered portion of monotube pile",
      tab + "- Open-Ended Pile",
      // Ten numbers on the pile line, the tenth 1.
      "", tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
      tab + "- USE 1.5 DIAMETERS ABOVE AND BELOW TIP",
      // 29000000 psi in E10.3; area option 0: 0.7854 (576 - 529) = 36.91 in2.
      "", tab + "DATA FOR AXIAL STIFFNESS : ", tab + "- MODULUS OF ELASTICITY     = 0.290E+08 PSI",
      tab + "- CROSS SECTION AREA        =     36.91 IN2", "",
      tab + "CIRCULAR PILE PROPERTIES : ", tab + "- OUTSIDE DIAMETER, OD      =     24.00 IN.",
      tab + "- INTERNAL DIAMETER, ID     =     23.00 IN.",
      tab + "- TOTAL PILE LENGTH, TL     =     70.00 FT.",
      tab + "- BATTER ANGLE              =      0.00 DEG",
      tab + "- PILE STICKUP LENGTH, PSL  =      5.00 FT.",
      tab + "- ZERO FRICTION LENGTH, ZFL =      0.00 FT.", tab + "- INCREMENT OF PILE LENGTH",
      tab + "  USED IN COMPUTATION       =      1.00 FT.",
      tab + "- PRINTING INCREMENT        =         5",
      // No enhanced end section; plug option 0.
      "", tab + "PLUGGED/UNPLUGGED CONDITIONS : ", tab + "Internal Pile Plug Calculated by Program",
      // Soil information: API alone, the input's own Nq column.
      "", "", tab + "SOIL INFORMATIONS :", tab + std::string(53, ' '),
      tab + "                  LATERAL    EFFECTIVE    FRICTION   BEARING",
      tab + "          SOIL    EARTH      UNIT         ANGLE      CAPACITY",
      tab + " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR",
      tab + "  FT." + std::string(24, ' ') + "LB/FT^3",
      soil_row("   0.00", "CLAY", "     115.00", "         0.00", "      8.00"),
      soil_row("  10.00", "CLAY", "     115.00", "         0.00", "      8.00"),
      soil_row("  10.00", "CLAY", "      52.60", "         0.00", "      8.00"),
      soil_row("  35.00", "CLAY", "      52.60", "         0.00", "      8.00"),
      soil_row("  35.00", "SAND", "      57.60", "        32.00", "     28.00"),
      soil_row("  60.00", "SAND", "      57.60", "        33.00", "     32.00"),
      soil_row("  60.00", "SAND", "      62.60", "        36.00", "     42.00"),
      soil_row(" 100.00", "SAND", "      62.60", "        37.00", "     44.00"), "",
      tab + "*  VALUE ASSUMED BY THE PROGRAM ",
      tab + "** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE",
      // Strength table.
      "", "", tab + "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ",
      tab + "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END",
      tab + "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING",
      tab + "  KSF       KSF        KSF       KSF               KSF       KSF",
      limits + "       0.60      0.40   3.00" + no_user_units,
      limits + "       0.70      0.45   2.50" + no_user_units,
      limits + "       0.70      0.45   2.00" + no_user_units,
      limits + "       1.50      0.90   1.50" + no_user_units,
      limits + "       0.00      0.00  18.00" + no_user_units,
      limits + "       0.00      0.00  25.00" + no_user_units,
      limits + "       0.00      0.00  32.00" + no_user_units,
      limits + "       0.00      0.00  45.00" + no_user_units, "",
      tab + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ",
      tab + "  WERE SET TO LARGE VALUES INDICATING THAT VARNO",
      tab + "  USES THE LIMITS SPECIFIED BY EACH SELECTED", tab + "  CRITERIA (IF ANY).",
      // LRFD factors, (10X,F7.2,1X,F8.3,4X,F8.3).
      "", "", tab + "         LRFD FACTOR  LRFD FACTOR    ",
      tab + "          ON UNIT      ON UNIT       ", tab + " DEPTH    FRICTION     BEARING   ",
      tab + "  FT.", tab + "   0.00    1.000       1.000", tab + "  10.00    1.000       1.000",
      tab + "  10.00    1.000       1.000", tab + "  35.00    1.000       1.000",
      tab + "  35.00    1.000       1.000", tab + "  60.00    1.000       1.000",
      tab + "  60.00    1.000       1.000", tab + " 100.00    1.000       1.000",
      // No CPT table (CPT flag 0). z peak and residual ratio.
      "", "", tab + std::string(53, ' '), "",
      tab + " DEPTH     Z PEAK      T RESIDUAL                          ", tab + "    FT.      IN.",
      tab + "   0.00     0.240 *       0.90 **", tab + "  10.00     0.240 *       0.90 **",
      tab + "  10.00     0.240 *       0.90 **", tab + "  35.00     0.240 *       0.90 **",
      tab + "  35.00     0.240 *       0.00   ", tab + "  60.00     0.240 *       0.00   ",
      tab + "  60.00     0.240 *       0.00   ", tab + " 100.00     0.240 *       0.00   ", "",
      tab + "* DEFAULT VALUE = 0.01 D", tab + "** DEFAULT VALUE = 0.9",
      // The heading of the results.
      "", "", "", "1", tab + stars22, tab + "* COMPUTATION RESULT *", tab + stars22};
  // Each call builds the list afresh, so the SI test can overwrite its own one without touching
  // the English test. That test finds its places by the text of these records and, once, by index,
  // so a record changed or inserted here can also affect the SI comparison.
  return expected;
}

// Compares the whole report, from the page eject to the heading of the results that closes the
// section, and then the console text.
TEST(InputInformation, EnglishExampleRecordByRecord) {
  const auto e = echo_of(example_text("pipe_pile_english"));
  // The comparison goes on after a difference, and a missing or extra record shifts all that
  // follow, so the first failure reported is the one to look at. Its number counts from 1: "record
  // 10" is `expected[9]`.
  expect_same_records(e.report, english_example_echo());
  // The progress message goes to the console and not into the report. Only the echo itself runs
  // with captured output, after reading and completion, so this equality also fails if the echo
  // writes anything else to the console. The line ends are CR LF, spelled out in full.
  EXPECT_EQ(e.console, "\r\n\r\n         COMPUTATION IS PROCEEDING........\r\n");
}

// Writes `block` over the records of `expected` from the first one equal to `at` on.
void replace_from(std::vector<std::string>& expected, const std::string& at,
                  const std::vector<std::string>& block) {
  // Takes the first record equal to `at` as a whole, trailing blanks included; a record that
  // merely begins with the same text does not match.
  const auto from = std::find(expected.begin(), expected.end(), at);
  // If `at` is not found, `from` is the end and the distance is 0, so a non-empty block fails here
  // and the message names `at`. The check also stops a block from running past the end of the
  // list. ASSERT leaves only this function: the caller goes on with the list unchanged.
  ASSERT_LE(block.size(), static_cast<std::size_t>(expected.end() - from)) << at;
  // Overwrites in place, so the list keeps its length and the records behind the block stay as
  // they were. A block must therefore hold as many records as it is meant to replace.
  std::copy(block.begin(), block.end(), from);
}

// The SI example is the English pile converted: the same section with SI labels and values.
TEST(InputInformation, SiExampleRecordByRecord) {
  // Each replacement below searches the list as the earlier ones left it. Records without units,
  // such as the pile type, the printing increment and the footnotes, stay English and so are
  // required to be the same in both reports.
  std::vector<std::string> expected = english_example_echo();
  // Index 9 is the description: before it stand three empty records, the page eject "1", the three
  // lines of the title box, an empty record and the heading, 3 + 1 + 3 + 1 + 1 = 9. The SI title
  // has 68 characters, so `pad` adds two blanks.
  expected[9] =
      tab + pad("24 IN. OPEN-ENDED STEEL PIPE PILE, LAYERED CLAY OVER SAND (SI UNITS)", 70);
  // 199947953 kPa rounds to three digits 0.200E+09. Area: 0.7854 (609.6^2 - 584.2^2) / 10^6
  // = 0.7854 x 30322.52 / 10^6 = 0.0238 m2.
  replace_from(expected, tab + "- MODULUS OF ELASTICITY     = 0.290E+08 PSI",
               {tab + "- MODULUS OF ELASTICITY     = 0.200E+09 KPA",
                tab + "- CROSS SECTION AREA        =      0.02 M2 "});
  // 21.336 m total, 1.524 m stick-up, 0.3048 m increment; the SI labels keep their blanks.
  replace_from(
      expected, tab + "- OUTSIDE DIAMETER, OD      =     24.00 IN.",
      {tab + "- OUTSIDE DIAMETER, OD      =    609.60 MM.",
       tab + "- INTERNAL DIAMETER, ID     =    584.20 MM.",
       tab + "- TOTAL PILE LENGTH, TL     =     21.34 M. ",
       tab + "- BATTER ANGLE              =      0.00 DEG",
       tab + "- PILE STICKUP LENGTH, PSL  =      1.52 M. ",
       tab + "- ZERO FRICTION LENGTH, ZFL =      0.00 M. ", tab + "- INCREMENT OF PILE LENGTH",
       tab + "  USED IN COMPUTATION       =      0.30 M. "});
  // Depths 3.048, 10.668, 18.288 and 30.48 m. Unit weights: 18.065 is held as
  // 18.0650000000000013 and rounds up; 8.263, 9.048, 9.834. The Nq estimates are the English
  // ones: the friction angles are the same.
  replace_from(expected, tab + "  FT." + std::string(24, ' ') + "LB/FT^3",
               {tab + "  M. " + std::string(24, ' ') + "KN/M^3 ",
                soil_row("   0.00", "CLAY", "      18.07", "         0.00", "      8.00"),
                soil_row("   3.05", "CLAY", "      18.07", "         0.00", "      8.00"),
                soil_row("   3.05", "CLAY", "       8.26", "         0.00", "      8.00"),
                soil_row("  10.67", "CLAY", "       8.26", "         0.00", "      8.00"),
                soil_row("  10.67", "SAND", "       9.05", "        32.00", "     28.00"),
                soil_row("  18.29", "SAND", "       9.05", "        33.00", "     32.00"),
                soil_row("  18.29", "SAND", "       9.83", "        36.00", "     42.00"),
                soil_row("  30.48", "SAND", "       9.83", "        37.00", "     44.00")});
  // Strengths in kPa as read: 28.728 -> 28.73, 19.152 -> 19.15, 33.516 -> 33.52,
  // 21.546 -> 21.55, 71.82, 43.092 -> 43.09.
  replace_from(expected, tab + "  KSF       KSF        KSF       KSF               KSF       KSF",
               {tab + "  KPA       KPA        KPA       KPA               KPA       KPA",
                limits + "      28.73     19.15   3.00" + no_user_units,
                limits + "      33.52     21.55   2.50" + no_user_units,
                limits + "      33.52     21.55   2.00" + no_user_units,
                limits + "      71.82     43.09   1.50" + no_user_units});
  // This finds the unit line of the LRFD table. The unit line of the soil table also begins with "
  // FT." but goes on with blanks and the weight unit, so it is not equal as a whole, and it has
  // already been replaced above.
  replace_from(
      expected, tab + "  FT.",
      {tab + "  M. ", tab + "   0.00    1.000       1.000", tab + "   3.05    1.000       1.000",
       tab + "   3.05    1.000       1.000", tab + "  10.67    1.000       1.000",
       tab + "  10.67    1.000       1.000", tab + "  18.29    1.000       1.000",
       tab + "  18.29    1.000       1.000", tab + "  30.48    1.000       1.000"});
  // z peak: 0.01 x 609.6 mm = 6.096 mm.
  replace_from(
      expected, tab + "    FT.      IN.",
      {tab + "    M.       MM.", tab + "   0.00     6.096 *       0.90 **",
       tab + "   3.05     6.096 *       0.90 **", tab + "   3.05     6.096 *       0.90 **",
       tab + "  10.67     6.096 *       0.90 **", tab + "  10.67     6.096 *       0.00   ",
       tab + "  18.29     6.096 *       0.00   ", tab + "  18.29     6.096 *       0.00   ",
       tab + "  30.48     6.096 *       0.00   "});
  // The number of records is compared too, so the SI report may have no line more or less than the
  // English one.
  expect_same_records(echo_of(example_text("pipe_pile_si")).report, expected);
}

// --- The echo blocks and the conditions that write or leave out their lines ---

struct BlockCase {
  // Shown when the case fails; the test's own name carries only the case's position in the list.
  const char* why;
  // Edits the builder before its text is produced. It is a plain function pointer, so the lambdas
  // given for it cannot capture anything.
  void (*change)(InputFileBuilder&);
  // Must equal the whole record, trailing blanks included. If the report has no such record, the
  // block found is empty.
  std::string first;                  // the block's first record
  // Begins with `first` itself. An empty list means that the heading must not appear in the report
  // at all.
  std::vector<std::string> expected;  // the block up to the next empty record
  // Runs after reading but before the unit labels and the completion of the pile values, so these
  // steps see the changed code as well. Left null, the state stays as read.
  void (*adjust)(State&) = nullptr;   // a code outside its set, put in after reading
};

// An empty fixture that only carries the parameter. The leading `::` is needed: inside namespace
// varno a plain `testing` finds varno::testing, the project's helpers, and not GoogleTest.
class EchoBlock : public ::testing::TestWithParam<BlockCase> {};

// Each case starts from a fresh builder, so fields that `change` leaves alone keep the builder's
// own values and nothing passes from one case to the next. Only the block from `first` to the next
// empty record is compared; lines after that empty record are not seen by the case.
TEST_P(EchoBlock, WritesItsLinesByTheInput) {
  const BlockCase& c = GetParam();
  InputFileBuilder b;
  c.change(b);
  const auto e = echo_of(b.text(), c.adjust);
  EXPECT_EQ(block_from(e.report, c.first), c.expected) << c.why;
}

// The headings end in a blank after the colon, and that blank is part of the record. Trimming it
// here would make `block_from` find nothing.
const std::string kPileType = tab + "PILE TYPE : ";
const std::string kLoadTransfer = tab + "METHOD FOR UNIT LOAD TRANSFERS : ";
const std::string kMethods = tab + "COMPUTATION METHOD(S) FOR PILE CAPACITY : ";
const std::string kLoading = tab + "TYPE OF LOADING : ";
const std::string kStiffness = tab + "DATA FOR AXIAL STIFFNESS : ";
// Used both for the cases that expect plug lines and for those that expect none. In the latter the
// heading has to be absent as well, not just the line under it.
const std::string kPlug = tab + "PLUGGED/UNPLUGGED CONDITIONS : ";
// E10.3 writes 29000 as 0.290 x 10^5, nine characters behind one leading blank. The cases that use
// it put 29000 on the pile line or keep the builder's own pile line.
const std::string kModulus = tab + "- MODULUS OF ELASTICITY     = 0.290E+05 PSI";  // 29000 psi
const std::string kApiLine = tab + "- API RP 2A (American Petroleum Institute)";
// Written for critical-depth options 0 (density), 1 (effective stress) and 2 (depth given by the
// user), each with its own line below. Option 3 is expected to leave out the heading too.
const std::string kCriticalHead = tab + "  # Critical Depth Method for Sand:";

// GoogleTest numbers the cases from 0 in the order of this list, so a case inserted in the middle
// renumbers those behind it. Many cases come in pairs that differ in one condition, which shows
// what switches a line on or off; change the two together.
INSTANTIATE_TEST_SUITE_P(
    Cases, EchoBlock,
    ::testing::Values(
        BlockCase{"a closed steel pipe names its end",
                  [](InputFileBuilder& b) { b.units_and_counts = "1 1 2 1"; }, kPileType,
                  {kPileType, tab + "Steel pipe pile or non-tapered portion of monotube pile",
                   tab + "- Close-Ended Pile"}},
        BlockCase{"a closed steel pipe still writes the plug lines",
                  [](InputFileBuilder& b) {
                    // The last number, 1, closes the pile end; the first chooses the unit system,
                    // 1 for English and 2 for SI.
                    b.units_and_counts = "1 1 2 1";
                    // The middle number is the plug option: 1 writes the plugged line, 2 the
                    // unplugged one and 0 leaves the plug to the program. The text speaks of an
                    // open-ended pile although this one is closed, because for a steel pipe the
                    // block is written whatever the end.
                    b.clay_plug_long = "0 1 0";
                  },
                  kPlug, {kPlug, tab + "Plugged for open-ended pile"}},
        BlockCase{"a closed round precast pile has no plug lines",
                  [](InputFileBuilder& b) {
                    b.units_and_counts = "1 1 2 1";
                    // In order: zero friction length, length increment, pile type, taper angle,
                    // load-transfer method, a number that is 0 throughout these cases, and the
                    // LRFD option. The types used here are 1 steel pipe, 2 timber, 3 precast
                    // concrete and 6 H-pile.
                    b.pile_options = "0 1 3 0 4 0 0";
                  },
                  kPlug, {}},
        BlockCase{"an open round precast pile has them",
                  [](InputFileBuilder& b) {
                    // The same round precast pile as in the case before, but with the end left
                    // open. For this type, unlike the steel pipe, the end decides whether the plug
                    // block is written.
                    b.pile_options = "0 1 3 0 4 0 0";
                    b.clay_plug_long = "0 2 0";
                  },
                  kPlug, {kPlug, tab + "Unplugged for open-ended pile"}},
        BlockCase{"a plug option outside 0..2 writes no plug lines", [](InputFileBuilder&) {},
                  kPlug, {}, [](State& s) { s.run.plug_condition = 3; }},
        BlockCase{"round precast: its own type line and the end line",
                  [](InputFileBuilder& b) { b.pile_options = "0 1 3 0 4 0 0"; }, kPileType,
                  {kPileType, tab + "Precast concrete pile (Circular/Tubular)", tab + "- Open-Ended Pile"}},
        BlockCase{"precast given by its perimeter: no end line",
                  [](InputFileBuilder& b) {
                    // In order: perimeter, tip area, outside and inside diameter, modulus, total
                    // length and stick-up. A perimeter above zero makes the pile noncircular, so
                    // the precast type takes its square text and has no end line. Some cases add
                    // three more numbers, the last of which is the tip-averaging option.
                    b.pile_line = "48 144 0 0 29000 70 5";
                    b.pile_options = "0 1 3 0 4 0 0";
                  },
                  kPileType,
                  {kPileType, tab + "Precast concrete pile (Square/Rectangular/Orthogonal)"}},
        BlockCase{"an unknown pile type writes the heading alone", [](InputFileBuilder&) {},
                  kPileType, {kPileType}, [](State& s) { s.pile.pile_type = 8; }},
        BlockCase{"a timber pile with FHWA writes its taper, F10.3",
                  [](InputFileBuilder& b) {
                    // Type 2 with a taper of 0.5 degrees. The taper line needs both a tapered type
                    // and the FHWA method; the next two cases take away one of these each.
                    b.pile_options = "0 1 2 0.5 4 0 0";
                    // One flag per method, in the order in which the report lists them: FHWA,
                    // USACE, Revised Lambda, API, user-specified, NGI, ICP/MTD, FUGRO, UWA. Here
                    // FHWA and API are on.
                    b.method_flags = "1 0 0 1 0 0 0 0 0";
                  },
                  kPileType,
                  {kPileType, tab + "Timber pile",
                   tab + "Angle of taper for a tapered pile  (degrees) =     0.500"}},
        BlockCase{"the same pile without FHWA writes none",
                  [](InputFileBuilder& b) { b.pile_options = "0 1 2 0.5 4 0 0"; }, kPileType,
                  {kPileType, tab + "Timber pile"}},
        BlockCase{"a steel pipe with FHWA has no taper line",
                  [](InputFileBuilder& b) {
                    // The taper of 0.5 stays on purpose: with FHWA on as well, only the pile type
                    // can keep the taper line out.
                    b.pile_options = "0 1 1 0.5 4 0 0";
                    b.method_flags = "1 0 0 1 0 0 0 0 0";
                  },
                  kPileType,
                  {kPileType, tab + "Steel pipe pile or non-tapered portion of monotube pile",
                   tab + "- Open-Ended Pile"}},
        BlockCase{"load-transfer method 0 writes the heading without a method line",
                  [](InputFileBuilder&) {}, kLoadTransfer,
                  {kLoadTransfer,
                   tab + "  Unfactored Unit Side Friction and Unit Side Resistance are used."},
                  [](State& s) { s.run.load_transfer_method = 0; }},
        BlockCase{"LRFD option 1 and load transfers by NGI",
                  [](InputFileBuilder& b) { b.pile_options = "0 1 1 0 6 0 1"; }, kLoadTransfer,
                  {kLoadTransfer, tab + "- NGI (Norwegian Geotechnical Institute)",
                   tab + "  Reduced Unit Side Friction and Unit Side Resistance are used."}},
        BlockCase{"tension without API RP-2A: no reduction factor",
                  [](InputFileBuilder& b) {
                    // Only Revised Lambda is on. The reduction factor is still read from the
                    // loading line, but it is echoed only together with API.
                    b.method_flags = "0 0 1 0 0 0 0 0 0";
                    // The loading type, then the reduction factor for tension. Type 1 is tension;
                    // the case with type 0 and the same factor expects compression and no factor
                    // line.
                    b.loading = "1 0.7";
                  },
                  kLoading, {kLoading, tab + "- TENSION  "}},
        BlockCase{"tension with API RP-2A: the reduction factor, F10.2",
                  [](InputFileBuilder& b) { b.loading = "1 0.7"; }, kLoading,
                  {kLoading, tab + "- TENSION  ",
                   tab + "  REDUCTION FACTOR FOR TENSION LOADING =      0.70"}},
        BlockCase{"a loading type other than 1 is compression",
                  [](InputFileBuilder& b) { b.loading = "0 0.7"; }, kLoading,
                  {kLoading, tab + "- COMPRESSION  "}},
        BlockCase{"every method in order with the USACE and ICP/MTD lines",
                  [](InputFileBuilder& b) {
                    // With all nine flags on, the expected block also fixes the order of the
                    // methods and places the extra lines of USACE and ICP/MTD directly under their
                    // own method.
                    b.method_flags = "1 1 1 1 1 1 1 1 1";
                    // The first number, 1, gives the drained condition for clay under ICP/MTD, and
                    // the last, 1, the long pile option under USACE. The plug option between them
                    // stays 0.
                    b.clay_plug_long = "1 0 1";
                    // Option 2 takes the critical depth from the second number, so 12.5 appears in
                    // the report as 12.50 with the length unit.
                    b.critical_depth = "2 12.5";
                  },
                  kMethods,
                  {kMethods, tab + "- FHWA (Federal Highway Administration)",
                   tab + "- USACE (U.S. Army Corps of Engineers)", kCriticalHead,
                   tab + "    At User-Specified Critical Depth =     12.50 FT.",
                   tab + "  Use Long Pile Option", tab + "- Revised Lambda", kApiLine,
                   tab + "- Load-transfer Units specified by User",
                   tab + "- NGI (Norwegian Geotechnical Institute)",
                   tab + "- ICP/MTD (Imperial College of London)",
                   tab + "  # Use Drained Condition for Clay",
                   tab + "- FUGRO (Offshore Driven Piles in Sand)",
                   tab + "- UWA (University of Western Australia)"}},
        BlockCase{"critical depth by density; flags other than 1 select nothing",
                  [](InputFileBuilder& b) {
                    // API and ICP/MTD are 0 in the file and get their odd values only after
                    // reading, so USACE is the one method left to be listed.
                    b.method_flags = "0 1 0 0 0 0 0 0 0";
                    b.critical_depth = "0 0";
                  },
                  kMethods,
                  {kMethods, tab + "- USACE (U.S. Army Corps of Engineers)", kCriticalHead,
                   tab + "    10 to 20 Pile Diameter based on the Density"},
                  [](State& s) {
                    // 2 and -1 are both non-zero, yet neither method may appear: a flag selects
                    // its method only when it is exactly 1. A test for "not zero" in the echo
                    // would fail this case.
                    s.run.method_selected(method::API) = 2;
                    s.run.method_selected(method::ICP) = -1;
                  }},
        BlockCase{"critical depth by stress keeps its own text",
                  [](InputFileBuilder& b) {
                    // USACE and ICP/MTD together: each extra line must follow its own method. The
                    // clay setting is the builder's own here and gives the undrained text, the
                    // counterpart to the case with all methods.
                    b.method_flags = "0 1 0 0 0 0 1 0 0";
                    b.critical_depth = "1 0";
                  },
                  kMethods,
                  {kMethods, tab + "- USACE (U.S. Army Corps of Engineers)", kCriticalHead,
                   tab + "    At Effective Stress Reaching 3,500 psf (185 kPa)",
                   tab + "- ICP/MTD (Imperial College of London)",
                   tab + "  # Use Undrained Condition for Clay"}},
        BlockCase{"an unknown critical-depth option writes no critical-depth lines",
                  [](InputFileBuilder& b) { b.method_flags = "0 1 0 0 0 0 0 0 0"; }, kMethods,
                  {kMethods, tab + "- USACE (U.S. Army Corps of Engineers)"},
                  [](State& s) { s.run.critical_depth_option = 3; }},
        BlockCase{"no tip averaging",
                  [](InputFileBuilder& b) { b.pile_line = "0 0 24 23 29000 70 5 0 0 0"; },
                  tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
                  {tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
                   tab + "- DO NOT AVERAGE TIP RESISTANCE OVER DEPTH"}},
        BlockCase{"tip averaging over 3.0 diameters",
                  [](InputFileBuilder& b) { b.pile_line = "0 0 24 23 29000 70 5 0 0 2"; },
                  tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
                  {tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
                   tab + "- USE 3.0 DIAMETERS ABOVE AND BELOW TIP"}},
        BlockCase{"tip averaging option 5 names no window",
                  [](InputFileBuilder& b) { b.pile_line = "0 0 24 23 29000 70 5 0 0 5"; },
                  tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: ",
                  {tab + " AVERAGE DEPTH TO ESTIMATE TIP RESISTANCE: "}},
        // H-pile, area option 0: the tip area as read, 15.5 in2 (not divided by 144).
        BlockCase{"English H-pile area", [](InputFileBuilder& b) {
                    // With a perimeter given, the tip area on this line, 15.5, is also the cross
                    // section shown under area option 0. With a perimeter of 0 the area is worked
                    // from the two diameters instead.
                    b.pile_line = "48 15.5 14 0 29000 70 5";
                    b.pile_options = "0 1 6 0 4 0 0";
                  },
                  kStiffness,
                  {kStiffness, kModulus, tab + "- CROSS SECTION AREA        =     15.50 IN2"}},
        // SI H-pile: 0.0155 m2 as read; SI 610 x 590 mm pipe: 0.7854 x 24000 / 10^6 = 0.0188.
        BlockCase{"SI H-pile area", [](InputFileBuilder& b) {
                    b.units_and_counts = "2 1 2 0";
                    // In SI the tip area is given in m2 and the modulus in kPa. F10.2 rounds
                    // 0.0155 to 0.02, and 200000000 becomes 0.200E+09.
                    b.pile_line = "1200 0.0155 380 0 200000000 21 1";
                    b.pile_options = "0 0.5 6 0 4 0 0";
                  },
                  kStiffness,
                  {kStiffness, tab + "- MODULUS OF ELASTICITY     = 0.200E+09 KPA",
                   tab + "- CROSS SECTION AREA        =      0.02 M2 "}},
        BlockCase{"SI pipe area in m2", [](InputFileBuilder& b) {
                    b.units_and_counts = "2 1 2 0";
                    // Perimeter and tip area are 0, so the area comes from the diameters in mm:
                    // 610^2 - 590^2 = 20 x 1200 = 24000, times 0.7854 is 18849.6 mm2. Without the
                    // division by 10^6 the record would not be in m2.
                    b.pile_line = "0 0 610 590 200000000 21 1";
                    b.pile_options = "0 0.5 1 0 4 0 0";
                  },
                  kStiffness,
                  {kStiffness, tab + "- MODULUS OF ELASTICITY     = 0.200E+09 KPA",
                   tab + "- CROSS SECTION AREA        =      0.02 M2 "}},
        BlockCase{"area option 1: the area of record 9 as read",
                  [](InputFileBuilder& b) {
                    // The second number is the area. 40.25 differs from what the pile line's
                    // diameters would give, so the record shows which source was used.
                    b.depth_and_area = "100 40.25";
                    // The number of table rows, then the area option. Option 1 needs no rows. The
                    // next case asks for two rows with option 2 and carries them in the same
                    // string, its line breaks making three input records out of one builder field.
                    b.area_table = "0 1";
                  },
                  kStiffness,
                  {kStiffness, kModulus, tab + "- CROSS SECTION AREA        =     40.25 IN2"}},
        BlockCase{"area option 2: the table, (10X,F10.2,10X,F10.2) per row",
                  [](InputFileBuilder& b) { b.area_table = "2 2\n0 36.9\n65 40.5"; }, kStiffness,
                  {kStiffness, kModulus, tab + "- CROSS SECTION AREA ALONG PILE LENGTH",
                   tab + " DIST.,FT." + std::string(10, ' ') + " AREA,IN2",
                   tab + "      0.00" + std::string(10, ' ') + "     36.90",
                   tab + "     65.00" + std::string(10, ' ') + "     40.50"}},
        // Perimeter 48 in: noncircular, the perimeter and the tip area as read.
        BlockCase{"noncircular properties of an H-pile",
                  [](InputFileBuilder& b) {
                    b.pile_line = "48 15.5 14 0 29000 60 5";
                    b.pile_options = "0 1 6 0 4 0 0";
                    // In order: length of the enhanced end section, its inside diameter, and the
                    // batter angle in degrees. A length of 0 means that there is no such section,
                    // even with a diameter given, as the last case shows with "0 20 0".
                    b.end_section = "0 0 10";
                  },
                  tab + "NONCIRCULAR PILE PROPERTIES : ",
                  {tab + "NONCIRCULAR PILE PROPERTIES : ",
                   tab + "- TOTAL PILE LENGTH, TL     =     60.00 FT.",
                   tab + "- BATTER ANGLE              =     10.00 DEG",
                   tab + "- PILE STICKUP LENGTH, PSL  =      5.00 FT.",
                   tab + "- ZERO FRICTION LENGTH, ZFL =      0.00 FT.",
                   tab + "- PERIMETER OF PILE         =     48.00 IN.",
                   tab + "- TIP AREA OF PILE          =     15.50 IN2",
                   tab + "- INCREMENT OF PILE LENGTH",
                   tab + "  USED IN COMPUTATION       =      1.00 FT.",
                   tab + "- PRINTING INCREMENT        =         1"}},
        BlockCase{"a timber pile: the outside diameter only",
                  [](InputFileBuilder& b) {
                    // The inside diameter is 0, and for this timber pile its line is left out
                    // rather than shown as 0.00.
                    b.pile_line = "0 0 14 0 29000 60 5";
                    // A zero friction length of 3 and an increment of 0.5 differ from the other
                    // numbers of this pile, so each can be recognised in its own record.
                    b.pile_options = "3 0.5 2 0 4 0 0";
                  },
                  tab + "CIRCULAR PILE PROPERTIES : ",
                  {tab + "CIRCULAR PILE PROPERTIES : ",
                   tab + "- OUTSIDE DIAMETER, OD      =     14.00 IN.",
                   tab + "- TOTAL PILE LENGTH, TL     =     60.00 FT.",
                   tab + "- BATTER ANGLE              =      0.00 DEG",
                   tab + "- PILE STICKUP LENGTH, PSL  =      5.00 FT.",
                   tab + "- ZERO FRICTION LENGTH, ZFL =      3.00 FT.",
                   tab + "- INCREMENT OF PILE LENGTH",
                   tab + "  USED IN COMPUTATION       =      0.50 FT.",
                   tab + "- PRINTING INCREMENT        =         1"}},
        BlockCase{"an enhanced end section writes both its lines after the properties",
                  [](InputFileBuilder& b) { b.end_section = "3.5 20 0"; },
                  tab + "- PRINTING INCREMENT        =         1",
                  {tab + "- PRINTING INCREMENT        =         1",
                   tab + "- LENGTH OF ENHANCED ", tab + "  END SECTION               =      3.50 FT.",
                   tab + "- INTERNAL DIAMETER OF ", tab + "  ENHANCED END SECTION      =     20.00 IN."}},
        BlockCase{"without one, no end-section lines",
                  [](InputFileBuilder& b) { b.end_section = "0 20 0"; },
                  tab + "- PRINTING INCREMENT        =         1",
                  {tab + "- PRINTING INCREMENT        =         1"}}));

// Completion runs before the echo and replaces the total length by the length without stick-up,
// and the batter angle in degrees by radians. The echo must still show what the user typed, so it
// has to take these two from the `input_` members that keep the values as read.
TEST(InputInformation, LengthsAndBatterAsReadWhileTheRunReadsTheCompletedValues) {
  InputFileBuilder b;
  b.pile_line = "0 0 24 23 29000 60 5";
  b.end_section = "0 0 10";
  const auto e = echo_of(b.text());
  EXPECT_TRUE(has_record(e.report, tab + "- TOTAL PILE LENGTH, TL     =     60.00 FT."));
  EXPECT_TRUE(has_record(e.report, tab + "- PILE STICKUP LENGTH, PSL  =      5.00 FT."));
  EXPECT_TRUE(has_record(e.report, tab + "- BATTER ANGLE              =     10.00 DEG"));
  // The echo changes none of them: after it the run reads 60 - 5 = 55 ft and
  // 10 x 3.1415927410125732 / 180 = 0.17453293 radians.
  EXPECT_EQ(e.state->pile.pile_length, 55.0);
  // The tolerance is smaller than the step between neighbouring doubles here, about 2.8e-17, so
  // this asks for exactly this value. The factor is pi rounded to single precision; a
  // double-precision pi would give 0.17453292519943295, about 4.9e-9 less, and fail.
  EXPECT_NEAR(e.state->pile.batter_angle, 0.17453293005625407, 1e-17);
  // Exact comparison is right for these two: 60 and 10 are whole numbers that a double holds
  // exactly, and no arithmetic has been done on them.
  EXPECT_EQ(e.state->pile.input_pile_length, 60.0);
  EXPECT_EQ(e.state->pile.input_batter_angle, 10.0);
}

// The description is shown in 70 characters and the designer and job number in 60 each. No empty
// record stands between them, so one block holds all four records.
TEST(InputInformation, ProjectTextsAreCutToTheirFields) {
  InputFileBuilder b;
  b.description = std::string(72, 'D');  // 72 read, 70 shown
  b.designer = std::string(65, 'N');     // 65 read, 60 shown
  // The opposite of the two long texts: a single character must be followed by 59 blanks to fill
  // its field.
  b.job = "J";
  const auto e = echo_of(b.text());
  EXPECT_EQ(block_from(e.report, tab + "PROJECT DESCRIPTION   :"),
            (std::vector<std::string>{tab + "PROJECT DESCRIPTION   :", tab + std::string(70, 'D'),
                                      tab + "DESIGNER   : " + std::string(60, 'N'),
                                      tab + "JOB NUMBER : J" + std::string(59, ' ')}));
}

// The label is chosen by the unit system alone; the pile numbers are not converted and play no
// part here.
TEST(InputInformation, ModulusLabelOfEachUnitSystem) {
  InputFileBuilder b;
  // The Echo is a temporary that owns its state, so the label has to be read within the same
  // expression; a reference to it kept for a later line would dangle.
  EXPECT_EQ(echo_of(b.text()).state->texts.modulus_label, "PSI");
  b.units_and_counts = "2 1 2 0";
  EXPECT_EQ(echo_of(b.text()).state->texts.modulus_label, "KPA");
}

}  // namespace
}  // namespace varno
