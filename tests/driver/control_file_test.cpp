/*
 * Feeds control files held as text to `read_control_file` and checks the names stored in `State`,
 * the exact console output and the errors thrown. Each test builds a `ControlFileRun`, which
 * connects the console streams and opens the unit before `read()` is called; the outcome is then
 * read from its members. The texts hold a version, three further heading records, and the input,
 * output, plot and CPT file names as records 5 to 8. A control character in a name record switches
 * the reader to typed answers, which the second constructor argument supplies.
 */
#include "driver/control_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/errors.h"
#include "report/report_head.h"

namespace varno {
namespace {

// `io` holds the address of `answers`, so a run has to stay where it was built: a moved run would
// go on reading the stream of the old one.
struct ControlFileRun {
  std::unique_ptr<State> state = std::make_unique<State>();
  RunIo io;
  std::ostringstream console;
  std::istringstream answers;
  InputUnit unit{2, "control file"};

  explicit ControlFileRun(const std::string& contents, const std::string& typed = "")
      : answers(typed) {
    io.console.attach(console, "console");
    io.console_input = &answers;
    io.console_input_is_terminal = true;  // a person answers
    unit.open_text(contents, "names.dat");
  }
  void read() { read_control_file(*state, unit, io); }
};

TEST(ControlFile, ReadsVersionAndFourNamesWithCrLfLineEnds) {
  ControlFileRun run("2.0a\r\nh1\r\nh2\r\nh3\r\nin.dat\r\nout.txt\r\nplot.txt\r\ncpt.txt\r\n");
  run.read();
  // Four characters and eight blanks fill the twelve-character field.
  EXPECT_EQ(run.state->files.version_text, "2.0a        ");
  EXPECT_EQ(trim_trailing_blanks(run.state->files.input_file_name), "in.dat");
  // The size is checked apart from the text, because trimming hides the blank padding.
  EXPECT_EQ(run.state->files.input_file_name.size(), 255u);
  EXPECT_EQ(trim_trailing_blanks(run.state->files.output_file_name), "out.txt");
  EXPECT_EQ(trim_trailing_blanks(run.state->files.plot_file_name), "plot.txt");
  EXPECT_EQ(trim_trailing_blanks(run.state->files.cpt_file_name), "cpt.txt");
  EXPECT_FALSE(run.unit.is_open());
  EXPECT_EQ(run.console.str(), "");
}

TEST(ControlFile, ALongVersionRecordKeepsTwelveCharacters) {
  ControlFileRun run("Version 2.0.1 beta\nh\nh\nh\na\nb\nc\nd\n");
  run.read();
  // The version is cut without an error, unlike a name that is too long.
  EXPECT_EQ(run.state->files.version_text, "Version 2.0.");
}

TEST(ControlFile, SevenRecordsEndTheRunWithAnEndOfFileError) {
  ControlFileRun run("v\nh\nh\nh\nin.dat\nout.txt\nplot.txt\n");
  try {
    run.read();
    FAIL() << "expected a fatal input error";
  } catch (const FatalIoError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("unit 2"), std::string::npos) << message;
    EXPECT_NE(message.find("names.dat"), std::string::npos) << message;
    // The error counts the record that was wanted, not the seventh, which was the last one read.
    EXPECT_NE(message.find("record 8"), std::string::npos) << message;
    EXPECT_NE(message.find("end of file"), std::string::npos) << message;
  }
}

TEST(ControlFile, AnUnreadableNameRecordAsksForThreeNamesOnTheConsole) {
  // Record 5 is read well before record 6 fails, yet the first typed answer replaces `in.dat`. One
  // answer ends in CR LF and two in LF alone, and neither ending may stay in the name.
  ControlFileRun run("v\nh\nh\nh\nin.dat\nbad\x01name\nplot.txt\ncpt.txt\n",
                     "typed.dat\r\ntyped.out\ntyped.plt\n");
  run.read();
  EXPECT_EQ(trim_trailing_blanks(run.state->files.input_file_name), "typed.dat");
  EXPECT_EQ(trim_trailing_blanks(run.state->files.output_file_name), "typed.out");
  EXPECT_EQ(trim_trailing_blanks(run.state->files.plot_file_name), "typed.plt");
  // The reads after the failing record are abandoned and the CPT file name is not asked.
  EXPECT_EQ(trim_trailing_blanks(run.state->files.cpt_file_name), "");
  EXPECT_EQ(run.console.str(),
            "\r\n\r\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\r\n ENTER >\r\n"
            "\r\n\r\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\r\n ENTER >\r\n"
            "\r\n\r\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\r\n ENTER >\r\n");
}

TEST(ControlFile, ANameLongerThanItsFieldIsRefusedNotCut) {
  // 255 characters fit; trailing blanks are not part of the name.
  ControlFileRun fits("v\nh\nh\nh\n" + std::string(255, 'a') + "   \nb\nc\nd\n");
  fits.read();
  EXPECT_EQ(fits.state->files.input_file_name, std::string(255, 'a'));

  // One character over the limit, in record 7.
  ControlFileRun record("v\nh\nh\nh\na\nb\n" + std::string(256, 'p') + "\nd\n");
  try {
    record.read();
    FAIL() << "a 256-character name was accepted";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(std::string(e.what()),
              "unit 2 (control file 'names.dat'), line 7, record 7 (plot data file name): the name "
              "is 256 characters long; the field holds 255 characters, and the name cut to fit "
              "would be another file");
  }

  // The control character in record 5 leads to the console, where the second answer is too long.
  // The limit holds there too, and the error names unit 0 instead of the control file.
  ControlFileRun typed("v\nh\nh\nh\n\x02\nb\nc\nd\n",
                       "in.dat\n" + std::string(300, 'o') + "\nplot.plt\n");
  try {
    typed.read();
    FAIL() << "a 300-character typed name was accepted";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(std::string(e.what()),
              "unit 0 (console), output file name: the name is 300 characters long; the field "
              "holds 255 characters, and the name cut to fit would be another file");
  }
}

// A standard input that is not a terminal (a pipe, a file) holds no answers: a shell loop's
// next lines would name the report and the plot data file. Nothing is asked, nothing is read.
TEST(ControlFile, AnUnreadableNameRecordWithoutATerminalIsAFatalErrorAndAsksNothing) {
  // A carriage return inside the record is a control character; at the end of a record it belongs
  // to the line end.
  ControlFileRun run("v\nh\nh\nh\nin.dat\nout\r.txt\nplot.txt\ncpt.txt\n",
                     "typed.dat\ntyped.out\ntyped.plt\n");
  run.io.console_input_is_terminal = false;
  try {
    run.read();
    FAIL() << "the names were taken from a standard input that is not a terminal";
  } catch (const FatalIoError& e) {
    EXPECT_EQ(std::string(e.what()),
              "unit 2 (control file 'names.dat'), line 6, record 6 (output file name): the record "
              "holds control characters, so it is no file name; the file names are asked for on "
              "the console only when standard input is a terminal, and it is not. Nothing was "
              "written.");
  }
  EXPECT_EQ(run.console.str(), "");
  // The first answer is still waiting in the stream, which shows that nothing was read.
  std::string left;
  std::getline(run.answers, left);
  EXPECT_EQ(left, "typed.dat");
}

TEST(ControlFile, AConsoleThatGivesNoAnswerIsAFatalError) {
  // One answer for three questions: the second finds the input at its end.
  ControlFileRun run("v\nh\nh\nh\n\x02\nb\nc\nd\n", "only-one.dat\n");
  EXPECT_THROW(run.read(), FatalIoError);
}

}  // namespace
}  // namespace varno
