/*
 * Checks the head of the report as exact text: a test that writes builds its own State, attaches
 * an OutputUnit to a string stream, calls one writer and looks at the captured characters, blanks
 * and "\r\n" line ends included. Some writers also leave results in State, such as the time parts
 * and the split path, and these are read after the call. The last two tests need no output unit
 * and check path splitting and unit labels directly on their blank-padded fields.
 */
#include "report/report_head.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/errors.h"
#include "report/unit_labels.h"
#include "support/test_support.h"

namespace varno {
namespace {

std::string rule(char c) { return "     " + std::string(73, c); }

TEST(ReportBanner, ShortVersionIsPaddedToTwelveCharacters) {
  auto state = std::make_unique<State>();
  // Three characters are given, so the expected line carries nine blanks after "2.1" before its
  // line end.
  state->files.version_text = "2.1";
  std::ostringstream out;
  OutputUnit unit(8, "report file");
  unit.attach(out, "memory");
  write_report_banner(unit, state->files);
  const std::string indent(20, ' ');
  const std::string expected =
      rule('=') + "\r\n\r\n" + indent + "  VARNO for Windows, Version 2.1         \r\n\r\n" +
      indent + "   A Program for Analyzing the Axial Capacity \r\n" + indent +
      "   and Short-term Settlement of Driven Piles \r\n" + indent +
      "             under Axial Loading. \r\n\r\n" + rule('=') + "\r\n\r\n\r\n";
  EXPECT_EQ(out.str(), expected);
}

TEST(DateTimeBlock, FifthOfMarch) {
  auto state = std::make_unique<State>();
  std::ostringstream out;
  OutputUnit unit(8, "report file");
  unit.attach(out, "memory");
  // Hour, minute and second are all single digits, which shows the zero padding: 9, 7, 3 becomes
  // 09:07:03, and day 5 becomes 05.
  write_date_time_block(unit, state->texts, LocalTime{2024, 3, 5, 9, 7, 3});
  const std::string expected = rule('-') + "\r\n" + std::string(26, ' ') +
                               "Time and Date of Analysis\r\n" + rule('-') + "\r\n\r\n" +
                               std::string(15, ' ') + "Date:  March 05, 2024" +
                               std::string(5, ' ') + "Time:  09:07:03\r\n";
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(state->texts.month, 3);
  EXPECT_EQ(state->texts.seconds, 3);
}

TEST(DateTimeBlock, EveryMonthHasItsNameAndAnInvalidMonthWritesNoDate) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  // Months 0 and 13 sit just outside the valid range on either side, so both ends of the name
  // lookup are covered.
  for (int month = 0; month <= 13; ++month) {
    auto state = std::make_unique<State>();
    std::ostringstream out;
    OutputUnit unit(8, "report file");
    unit.attach(out, "memory");
    // Day 31 is used for every month, February too: the day is printed as given and not checked
    // against the month.
    write_date_time_block(unit, state->texts, LocalTime{1999, month, 31, 23, 59, 58});
    const std::string text = out.str();
    if (month < 1 || month > 12) {
      EXPECT_EQ(text.find("Date:"), std::string::npos) << month;
    } else {
      EXPECT_NE(
          text.find(std::string("Date:  ") + names[month - 1] + " 31, 1999     Time:  23:59:58"),
          std::string::npos)
          << month;
    }
  }
}

TEST(FileLocationLines, RelativeNamesResolveAgainstTheWorkingDirectory) {
  testing::TempDir dir;
  // Declared after dir, so it is destroyed first, while the directory still exists.
  testing::ScopedWorkingDirectory cwd(dir.path());
  auto state = std::make_unique<State>();
  state->files.input_file_name = fixed_length("pile1.dat", FILE_NAME_LENGTH);
  // The "sub/.." pair must cancel out: the report shows one common directory and the bare name
  // pile1.out.
  state->files.output_file_name = fixed_length("sub/../pile1.out", FILE_NAME_LENGTH);
  state->files.plot_file_name = fixed_length("pile1", FILE_NAME_LENGTH);
  std::ostringstream out;
  OutputUnit unit(8, "report file");
  unit.attach(out, "memory");
  write_file_location_lines(unit, state->files);
  // The temporary directory may be reached through a symbolic link, so its canonical form is
  // compared, with the closing slash added by hand.
  const std::string directory = std::filesystem::canonical(dir.path()).generic_string() + "/";
  const std::string expected = "     Path to file locations      : " + directory + "\r\n" +
                               // Each file by its own name and extension, as it is on disk.
                               "     Name of input data file     : pile1.dat\r\n" +
                               "     Name of output file         : pile1.out\r\n" +
                               "     Name of plot output file    : pile1\r\n" + "\r\n";
  EXPECT_EQ(out.str(), expected);
  // The path parts hold the split of the plot data file name afterwards.
  EXPECT_EQ(trim_trailing_blanks(state->files.path_name), "pile1");
  // The plot name has no extension, so the field is five blanks and keeps nothing of the ".dat"
  // and ".out" names.
  EXPECT_EQ(state->files.path_extension, "     ");
}

TEST(SplitPath, FieldsAreBlankPaddedAndLongPartsCut) {
  auto state = std::make_unique<State>();
  // The blank inside "site A" is part of the directory and must survive; only the padding at the
  // end is trimmed before comparing.
  split_path(state->files, "/runs/site A/pile.input");
  EXPECT_EQ(state->files.path_drive, "   ");
  EXPECT_EQ(trim_trailing_blanks(state->files.path_directory), "/runs/site A/");
  EXPECT_EQ(state->files.path_directory.size(), 256u);
  EXPECT_EQ(trim_trailing_blanks(state->files.path_name), "pile");
  EXPECT_EQ(state->files.path_extension, ".inpu");  // five characters of ".input"
  split_path(state->files, "/" + std::string(300, 'x'));
  EXPECT_EQ(trim_trailing_blanks(state->files.path_name), "");  // longer than a full path may be
}

TEST(UnitLabels, EnglishAndSiLabels) {
  // The input reader refuses every unit system but 1 and 2, and only those have unit factors.
  EXPECT_THROW(make_unit_factors(0), InternalError);
  EXPECT_THROW(make_unit_factors(3), InternalError);
  for (int system : {1, 2}) {
    ReportTexts texts;
    // Set beforehand so that the last check in the loop can tell whether set_unit_labels touched
    // it.
    texts.modulus_label = "PSI";
    set_unit_labels(texts, make_unit_factors(system));
    const bool english = system == 1;
    // Shorter labels are filled with blanks to the width of their counterpart, for example "M. "
    // beside "FT.", so columns line up in both unit systems.
    EXPECT_EQ(texts.length_label, english ? "FT." : "M. ");
    EXPECT_EQ(texts.small_length_label, english ? "IN." : "MM.");
    EXPECT_EQ(texts.force_label, english ? "KIP" : "KN.");
    EXPECT_EQ(texts.stress_label, english ? "KSF" : "KPA");
    EXPECT_EQ(texts.unit_weight_label, english ? "LB/FT^3" : "KN/M^3 ");
    EXPECT_EQ(texts.area_label, english ? "IN2" : "M2 ");
    EXPECT_EQ(texts.modulus_label, "PSI");  // not this routine's label
  }
}

}  // namespace
}  // namespace varno
