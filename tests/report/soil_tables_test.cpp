/*
 * Checks the soil tables of the echoed input, record by record. A test describes an input file
 * with InputFileBuilder, runs its text through echo_of, and then reads the resulting report and
 * state. block_from takes a table from its first title to its last row, and after_block takes the
 * notes that follow, so the two together cover a table without a gap. Both find their place by a
 * whole title record, which is why the titles are kept as constants with their trailing blanks. A
 * recurring rule is that defaults and estimates appear in the printed tables with marks, while the
 * stored soil profile keeps the values that were read.
 */
#include "report/soil_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "echo_fixture.h"

namespace varno {
namespace {

using testing::block_from;
using testing::echo_of;
using testing::has_record;
using testing::InputFileBuilder;
using testing::kIndent;

// An alias, not a copy. The title constants below read it while they are being initialized, so
// kIndent must already hold its value by then.
const std::string& tab = kIndent;

// The records after the block that begins with `first`, up to (not including) the first
// record equal to `until`.
std::vector<std::string> after_block(const std::vector<std::string>& records,
                                     const std::string& first, const std::string& until) {
  // A missing title leaves begin at the end of the records, and the result is then an empty
  // vector. A test expecting notes fails on the comparison instead of reading past the end.
  auto begin = std::find(records.begin(), records.end(), first);
  // The first empty record after the title ends the table, and it is kept as the first element of
  // the result. That is why the expected lists of notes start with "".
  begin = std::find(begin, records.end(), std::string());
  // The search for until starts at the empty record, so an equal record earlier in the report is
  // not picked up. If until does not occur, everything to the end of the report is returned.
  return {begin, std::find(begin, records.end(), until)};
}

const std::string kSoilTitle = tab + "SOIL INFORMATIONS :";
const std::string kStrengthTitle = tab + "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ";
const std::string kLrfdTitle = tab + "         LRFD FACTOR  LRFD FACTOR    ";
// This record consists of blanks but is not empty, so after_block does not mistake it for the end
// of the table.
const std::string kBlankTitle = tab + std::string(53, ' ');
const std::string kPeakTitle = tab + " DEPTH     Z PEAK      T RESIDUAL                          ";
const std::string kAssumedNote = tab + "*  VALUE ASSUMED BY THE PROGRAM ";
const std::string kEstimatedNote =
    tab + "** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE";

// Two sand points: at 0 ft with K and Nq not given and phi 35; at 10 ft with K 1, phi 30 and
// Nq 25. Column 9 holds the blow count 25.
InputFileBuilder two_sand_points() {
  InputFileBuilder b;
  // Each point takes two entries: the first holds the depth and columns 1 to 5, the second columns
  // 6 to 19. Point 1 is therefore soil[0] and soil[1], point 2 is soil[2] and soil[3]; tests that
  // replace a single entry rely on this.
  b.soil = {"0 1 0 120 35 0", "0 0 0 25 0 0 0 0 0 1 1 0 0 0", "10 1 1 120 30 25",
            "0 0 0 25 0 0 0 0 0 1 1 0 0 0"};
  return b;
}

// --- Soil information: the heading and the estimated columns by the selected methods ---

struct VariantCase {
  const char* why;
  // Nine flags in the order of the input record. The cases below switch the first for FHWA, the
  // second for USACE and the fourth for API.
  const char* flags;
  std::vector<std::string> titles;  // the three lines of column titles
  std::string first_row_end;        // after depth, type, K' "* ", unit weight and phi
  // The second point gives its own Nq of 25, so the API column shows it without a mark. The FHWA
  // and USACE columns are estimated from phi = 30 all the same and keep their "**".
  std::string second_row_end;       // after depth, type, K, unit weight and phi
};

class SoilInformation : public ::testing::TestWithParam<VariantCase> {};

// Estimates at phi 35: API Nq(30) = 40 (shown for Nq = 0), Nordlund N'q(35) = 64, USACE
// Nq(35) = 30 + (35 - 32)(56 - 30) / (36 - 32) = 49.5. At phi 30: N'q 30, USACE Nq 23.
TEST_P(SoilInformation, HeadingAndRowsFollowTheSelectedMethods) {
  const VariantCase& c = GetParam();
  auto b = two_sand_points();
  b.method_flags = c.flags;
  const auto e = echo_of(b.text());
  std::vector<std::string> expected = {kSoilTitle, kBlankTitle};
  for (const auto& title : c.titles) expected.push_back(tab + title);
  // Only the depth and unit weight columns have a unit here; the 24 blanks step over the soil type
  // and the earth pressure coefficient.
  expected.push_back(tab + "  FT." + std::string(24, ' ') + "LB/FT^3");
  // The first point has K = 0: a row with marks; the second none.
  expected.push_back(tab + "   0.00   SAND      0.80*      120.00        35.00" + c.first_row_end);
  expected.push_back(tab + "  10.00   SAND      1.00       120.00        30.00" + c.second_row_end);
  // The block ends with the second data row. The empty record after it is checked by the next
  // comparison, so no record between this title and the strength table goes unchecked.
  EXPECT_EQ(block_from(e.report, kSoilTitle), expected) << c.why;
  EXPECT_EQ(after_block(e.report, kSoilTitle, kStrengthTitle),
            (std::vector<std::string>{"", kAssumedNote, kEstimatedNote, "", ""}))
      << c.why;
}

// The column titles stand as the layouts give them, piece by piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoilInformation,
    ::testing::Values(VariantCase{"API alone: the input's Nq, 40.00 estimated in its place",
                                  "0 0 0 1 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION   BEARING",
                                   "          SOIL    EARTH      UNIT         ANGLE      CAPACITY",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR"},
                                  "     40.00**",
                                  "     25.00"},
                      VariantCase{"FHWA alone: N'q alone",
                                  "1 0 0 0 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION      Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE       FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA"},
                                  "     64.00**",
                                  "     30.00**"},
                      VariantCase{"USACE alone: its Nq alone",
                                  "0 1 0 0 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION      Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE       FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES     ARMY C."},
                                  "     49.50**",
                                  "     23.00**"},
                      VariantCase{"FHWA and USACE alone: both estimates",
                                  "1 1 0 0 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION      Nq  "
                                   "        Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE       FACTOR"
                                   "      FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES      FHWA "
                                   "      ARMY C."},
                                  "     64.00**     49.50**",
                                  "     30.00**     23.00**"},
                      VariantCase{"FHWA with API: the input's Nq and N'q",
                                  "1 0 0 1 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION   BEARING "
                                   "       Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE      CAPACITY"
                                   "     FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  "
                                   "      FHWA"},
                                  "     40.00**     64.00**",
                                  "     25.00       30.00**"},
                      VariantCase{"USACE with API: the input's Nq and the USACE Nq",
                                  "0 1 0 1 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION   BEARING "
                                   "       Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE      CAPACITY"
                                   "     FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  "
                                   "     ARMY C."},
                                  "     40.00**     49.50**",
                                  "     25.00       23.00**"},
                      VariantCase{"FHWA and USACE with API (three methods): all three",
                                  "1 1 0 1 0 0 0 0 0",
                                  {"                  LATERAL    EFFECTIVE    FRICTION   BEARING "
                                   "       Nq          Nq",
                                   "          SOIL    EARTH      UNIT         ANGLE      CAPACITY"
                                   "     FACTOR      FACTOR",
                                   " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR  "
                                   "      FHWA        ARMY C."},
                                  "     40.00**     64.00**     49.50**",
                                  "     25.00       30.00**     23.00**"}));

struct NotesCase {
  const char* why;
  const char* flags;
  const char* first_point;  // depth and columns 1-5
  // Includes the empty record that precedes the notes. When there is no note, that record is
  // missing too, so the list is completely empty.
  std::vector<std::string> notes;
};

class SoilInformationNotes : public ::testing::TestWithParam<NotesCase> {};

TEST_P(SoilInformationNotes, FollowWhatThePageShows) {
  const NotesCase& c = GetParam();
  auto b = two_sand_points();
  b.method_flags = c.flags;
  // Only the first line of point 1 changes. Point 2 keeps K = 1 and Nq = 25 and causes no note
  // under API, so there a note can be traced to point 1 alone.
  b.soil[0] = c.first_point;
  const auto e = echo_of(b.text());
  std::vector<std::string> expected = c.notes;
  expected.insert(expected.end(), {"", ""});  // the strength table's own empty records
  EXPECT_EQ(after_block(e.report, kSoilTitle, kStrengthTitle), expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoilInformationNotes,
    ::testing::Values(
        NotesCase{"nothing assumed or estimated under API: no notes at all",
                  "0 0 0 1 0 0 0 0 0",
                  "0 1 1 120 35 30",
                  {}},
        NotesCase{"FHWA's estimated column brings its note though every Nq is given",
                  "1 0 0 0 0 0 0 0 0",
                  "0 1 1 120 35 30",
                  {"", kEstimatedNote}},
        NotesCase{
            "a missing Nq under API", "0 0 0 1 0 0 0 0 0", "0 1 1 120 35 0", {"", kEstimatedNote}},
        NotesCase{
            "a missing K under API", "0 0 0 1 0 0 0 0 0", "0 1 0 120 35 30", {"", kAssumedNote}},
        NotesCase{"a missing Nq is estimated though FHWA alone leaves the column out",
                  "1 0 0 0 0 0 0 0 0",
                  "0 1 1 120 35 0",
                  {"", kEstimatedNote}}));

TEST(SoilInformation, TheDefaultsAreShownOnlyAndTheProfileKeepsItsValues) {
  const auto e = echo_of(two_sand_points().text());
  // Soil points are numbered from 1. The report prints 0.80 for this K of 0, yet the stored value
  // must still be the 0 that was read, so later code can still see that nothing was given.
  EXPECT_EQ(e.state->soil.soil(1, soil_col::EARTH_PRESSURE_COEFFICIENT), 0.0);
  EXPECT_EQ(e.state->soil.soil(1, soil_col::BEARING_CAPACITY_FACTOR), 0.0);
}

// A code other than exactly 1, 2 or 3 is named by the class that the computation gives it.
TEST(SoilTypeText, OfEveryCode) {
  // The values between whole codes fix the class limits: 0.5 still counts as sand, anything just
  // above 1, even 1.0000001, is clay, and 2.5 is still clay although it is closer to 3 than to 1.
  const std::vector<std::pair<double, std::string_view>> cases = {
      {1.0, "SAND"}, {2.0, "CLAY"}, {3.0, "SILT"},       {0.5, "SAND"},
      {0.0, "SAND"}, {1.5, "CLAY"}, {1.0000001, "CLAY"}, {2.5, "CLAY"}};
  for (const auto& [code, text] : cases) EXPECT_EQ(soil_type_text(code), text) << code;
}

// --- Strengths, user unit values and their limits ---

TEST(StrengthTable, LimitsWithTheirMarksAndEnglishUserUnitsInKsf) {
  InputFileBuilder b;
  // Columns 6-19: limits, cu, remolded, YSR, PI, qc, user friction, user bearing, ...
  b.soil = {"0 2 1 110 0 20", "0 4000 1200 800 1.5 20 0 300 6000 1 1 0 0 0", "10 2 1 110 0 20",
            "5 0 1500 900 1.2 20 0 0 0 1 1 0 0 0"};
  const auto e = echo_of(b.text());
  // The wide gap after the fourth KSF is the blow count column, which has no unit.
  const std::string units =
      tab + "  KSF       KSF        KSF       KSF               KSF       KSF";
  // Point 1: friction limit not given, 9999999 -> 0.10E+08 "*"; bearing 4000 psf = 4 ksf;
  // user units 300 and 6000 psf shown as 0.30 and 6.00 ksf. Point 2: 5 psf = 0.005 ksf is a
  // limit of its own (no mark), bearing not given.
  EXPECT_EQ(block_from(e.report, kStrengthTitle),
            (std::vector<std::string>{
                kStrengthTitle,
                tab + "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END",
                tab + "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING", units,
                std::string(9, ' ') + " 0.10E+08* 0.40E+01        1.20      0.80   1.50       "
                                      "0.30      6.00",
                std::string(9, ' ') + " 0.50E-02  0.10E+08*       1.50      0.90   1.20       "
                                      "0.00      0.00"}));
  // One limit is missing in each point, friction in the first and bearing in the second, but the
  // note is written once for the whole table. The last two empty records belong to the table that
  // follows.
  EXPECT_EQ(
      after_block(e.report, kStrengthTitle, kLrfdTitle),
      (std::vector<std::string>{"", tab + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ",
                                tab + "  WERE SET TO LARGE VALUES INDICATING THAT VARNO",
                                tab + "  USES THE LIMITS SPECIFIED BY EACH SELECTED",
                                tab + "  CRITERIA (IF ANY).", "", ""}));
}

TEST(StrengthTable, NoNoteWhenEveryLimitIsGivenAndSiUserUnitsAsRead) {
  InputFileBuilder b;
  b.units_and_counts = "2 1 2 0";
  // An SI pile, given in mm, to go with the SI soil values below.
  b.pile_line = "0 0 610 590 200000000 21 1";
  b.soil = {"0 2 1 17 0 20", "50 400 60 40 1.5 20 0 24 480 1 1 0 0 0", "30 2 1 17 0 20",
            "50 400 60 40 1.5 20 0 24 480 1 1 0 0 0"};
  const auto e = echo_of(b.text());
  const std::string row =
      std::string(9, ' ') + " 0.50E+02  0.40E+03       60.00     40.00   1.50      24.00    480.00";
  // Both points carry the same strengths and limits, so checking the last row is enough. The user
  // values 24 and 480 are printed as read, whereas the English table divides psf by 1000 to show
  // ksf.
  EXPECT_EQ(block_from(e.report, kStrengthTitle).back(), row);
  // Both limits are given at both points, so no row has a mark and only the two empty records
  // before the next table remain.
  EXPECT_EQ(after_block(e.report, kStrengthTitle, kLrfdTitle), (std::vector<std::string>{"", ""}));
}

// --- The CPT table, only with the CPT option on ---

TEST(CptTable, WrittenWithTheCptOptionOnly) {
  InputFileBuilder b;
  b.soil = {"0 2 1 110 0 20", "0 0 1200 800 1.5 20 8000 0 0 1 1 0 0 0", "10 2 1 110 0 20",
            "0 0 1500 900 1.2 25 12000 0 0 1 1 0 0 0"};
  const std::string first = tab + "        PLASTIC    YIELD      Qc                             ";
  struct {
    // The table is expected only in the first case, where the sixth number of this record and the
    // sixth method flag are both 1. The second case clears the flag alone, the third clears both.
    const char* cpt_flag_options;  // record 7
    const char* flags;
    bool written;
  } cases[] = {{"0 1 1 0 4 1 0", "0 0 0 1 0 1 0 0 0", true},
               {"0 1 1 0 4 1 0", "0 0 0 1 0 0 0 0 0", false},
               {"0 1 1 0 4 0 0", "0 0 0 1 0 0 0 0 1", false}};
  for (const auto& c : cases) {
    // The builder is shared by all cases, so both records are set on every pass and nothing
    // carries over from the case before.
    b.pile_options = c.cpt_flag_options;
    b.method_flags = c.flags;
    const auto e = echo_of(b.text());
    EXPECT_EQ(has_record(e.report, first), c.written) << c.cpt_flag_options << " / " << c.flags;
    // Without the table there is no block to compare, so the absence of its title is the whole
    // check.
    if (!c.written) continue;
    // (10X,F7.2,1X,F6.2,3X,F6.2,3X,E10.3): PI, YSR, and qc of 8000 and 12000 psf in ksf.
    EXPECT_EQ(block_from(e.report, first),
              (std::vector<std::string>{
                  first, tab + "         INDEX    STRESS     FROM                            ",
                  tab + " DEPTH     PI      RATIO     CPT                             ",
                  tab + "  FT." + std::string(6, ' ') + "%" + std::string(17, ' ') + "KSF",
                  tab + "   0.00  20.00     1.50    0.800E+01",
                  tab + "  10.00  25.00     1.20    0.120E+02"}));
  }
}

// --- z peak and residual ratio ---

// SI, a 610 mm pile: a clay point with z peak 5 mm and no residual ratio, a sand point with
// neither.
InputFileBuilder si_peak_points() {
  InputFileBuilder b;
  b.units_and_counts = "2 1 2 0";
  b.pile_line = "0 0 610 590 200000000 21 1";
  // The last two numbers of each second line are z peak in mm and the residual ratio: "5 0" for
  // the clay point and "0 0" for the sand point. A zero means not given.
  b.soil = {"0 2 1 17 0 20", "0 0 60 40 1.5 20 0 0 0 1 1 0 5 0", "30 1 1 17 30 20",
            "0 0 0 20 0 0 0 0 0 1 1 0 0 0"};
  return b;
}

TEST(PeakMovementTable, ShowsTheDefaultsWithTheirMarksAndNotes) {
  const auto e = echo_of(si_peak_points().text());
  // 5 mm is held as 0.005 m and shown in mm; the sand point shows 0.01 x 610 = 6.100 mm. The
  // clay point without a residual ratio shows 0.90, the sand point 0.00.
  EXPECT_EQ(block_from(e.report, kPeakTitle),
            (std::vector<std::string>{kPeakTitle, tab + "    M.       MM.",
                                      tab + "   0.00     5.000" + std::string(9, ' ') + "0.90 **",
                                      tab + "  30.00     6.100 *       0.00   "}));
  // The range runs up to the first record that is exactly "1". Both defaults occur in this table,
  // so both notes appear, z peak first and then the residual ratio.
  EXPECT_EQ(after_block(e.report, kPeakTitle, "1"),
            (std::vector<std::string>{"", tab + "* DEFAULT VALUE = 0.01 D",
                                      tab + "** DEFAULT VALUE = 0.9", "", "", ""}));
  // The table shows 6.100 for this point, 0.01 times the 610 mm diameter, but the profile must
  // keep the 0 that was read.
  EXPECT_EQ(e.state->soil.soil(2, soil_col::PEAK_MOVEMENT), 0.0);  // shown only
}

TEST(PeakMovementTable, EachNoteOnlyForItsOwnDefault) {
  // With 8 mm given for the sand point, both points have their own z peak and the "*" note goes.
  // The sand point's residual ratio of 0 is no default and brings no note; the "**" note is due to
  // the clay point alone.
  auto residual_only = si_peak_points();
  residual_only.soil[3] = "0 0 0 20 0 0 0 0 0 1 1 0 8 0";  // the sand point with z peak 8 mm
  EXPECT_EQ(after_block(echo_of(residual_only.text()).report, kPeakTitle, "1"),
            (std::vector<std::string>{"", tab + "** DEFAULT VALUE = 0.9", "", "", ""}));
  auto peak_only = si_peak_points();
  // Here the clay point gives 0.75 but no z peak, so the reverse holds: both z peaks are defaults
  // and no residual ratio is.
  peak_only.soil[1] = "0 0 60 40 1.5 20 0 0 0 1 1 0 0 0.75";  // clay with its own ratio
  const auto e = echo_of(peak_only.text());
  // The clay point gets the same z peak default as sand, 0.01 x 610 = 6.100 mm. Three blanks stand
  // where " **" would be, so the record keeps its length.
  EXPECT_TRUE(has_record(e.report, tab + "   0.00     6.100 *       0.75   "));
  EXPECT_EQ(after_block(e.report, kPeakTitle, "1"),
            (std::vector<std::string>{"", tab + "* DEFAULT VALUE = 0.01 D", "", "", ""}));
}

TEST(PeakMovementTable, NotWrittenForUsaceLoadTransfers) {
  // Only this record differs from the input that produced the table and both notes above. The
  // notes are looked for as well as the title, so that none can be left standing without its
  // table.
  auto b = si_peak_points();
  b.pile_options = "0 0.5 1 0 2 0 0";
  const auto e = echo_of(b.text());
  EXPECT_FALSE(has_record(e.report, kPeakTitle));
  EXPECT_FALSE(has_record(e.report, tab + "* DEFAULT VALUE = 0.01 D"));
  EXPECT_FALSE(has_record(e.report, tab + "** DEFAULT VALUE = 0.9"));
}

}  // namespace
}  // namespace varno
