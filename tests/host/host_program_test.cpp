/*
 * Checks what a user of the host meets: its exit status, its text on the two streams and the files
 * it leaves in a folder. Apart from one run of the built program through the shell, the host is
 * called in process by a small wrapper that builds argc and argv and hands back both streams as
 * strings. Tests that need files fill a temporary folder first, run the host on paths in it and
 * then read the folder back, so a refusal has to show in the status, in the message and in files
 * left as they were.
 */
#include "host_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/host_files.h"
#include "input/input_file_builder.h"
#include "report/output_unit.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// Puts the program name in front, as a shell would, so that the host's own arguments start at
// index 1; an empty list gives an argc of 1. Both strings are replaced and not added to, so a test
// that calls this several times sees the text of its latest call only.
int run_host(const std::vector<std::string>& args, std::string& out, std::string& err) {
  std::vector<std::string> storage{"varno"};
  storage.insert(storage.end(), args.begin(), args.end());
  // The pointers are taken once storage has its final size: a string added later could move the
  // others and leave argv pointing at freed memory.
  std::vector<char*> argv;
  for (auto& a : storage) argv.push_back(a.data());
  std::ostringstream o;
  std::ostringstream e;
  const int status = varno_host::run_host(static_cast<int>(argv.size()), argv.data(), o, e);
  out = o.str();
  err = e.str();
  return status;
}

// The shipped English example, through the host program built beside the engine library:
// the report and the plot data file appear beside the input, and no names.dat is left behind.
TEST(HostProgram, RunsTheShippedExampleEndToEnd) {
  testing::TempDir dir;
  for (const char* name : {"pipe_pile_english.dat", "pipe_pile_english.cpt"}) {
    fs::copy_file(fs::path(VARNO_EXAMPLES_DIR) / name, dir / name);
  }
  // Planted before the run, so that the check at the end catches both a host that overwrites a
  // control file of this name and one that deletes it.
  testing::write_file(dir / "names.dat", "the user's own control file\n");
  // The 2>&1 stands after the > so that standard error follows standard output into console.txt;
  // in the other order it would go wherever standard output went before.
  const std::string command =
      std::string(VARNO_BINARY_DIR) + "/varno " + (dir / "pipe_pile_english.dat").string() + " " +
      (dir / "pipe_pile_english.cpt").string() + " > " + (dir / "console.txt").string() + " 2>&1";
  // An assertion that ends the test, because the files read below are there only after a completed
  // run; the console text explains a failure.
  ASSERT_EQ(std::system(command.c_str()), 0) << testing::read_file(dir / "console.txt");
  const std::string report = testing::read_file(dir / "pipe_pile_english.out");
  // The command gave a full path, yet the report is expected to show the bare file name, with CR
  // LF at the line's end.
  EXPECT_NE(report.find("Name of input data file     : pipe_pile_english.dat\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("*  API RP-2A (2010)  *"), std::string::npos);
  const std::string plot = testing::read_file(dir / "pipe_pile_english.plt");
  // Eleven blanks and a 1 are a number set to the right in 12 columns. An empty plot file fails
  // here by comparison, since substr from position 0 of an empty string does not throw.
  EXPECT_EQ(plot.substr(0, 12), std::string(11, ' ') + "1");
  EXPECT_EQ(testing::read_file(dir / "names.dat"), "the user's own control file\n");
  const std::string console = testing::read_file(dir / "console.txt");
  EXPECT_NE(console.find("Report:         " + (dir / "pipe_pile_english.out").string()),
            std::string::npos);
}

// Status 2 stands for a command line that is turned down before any analysis, 1 for an analysis
// that started and stopped, and 0 for success, which includes the help text. Help goes to the
// output stream, the complaints to the error stream.
TEST(HostProgram, UsageErrorsExitWithTwo) {
  std::string out;
  std::string err;
  EXPECT_EQ(run_host({}, out, err), 2);
  EXPECT_NE(err.find("usage: varno INPUT [CPT]"), std::string::npos);
  EXPECT_EQ(run_host({"--bogus"}, out, err), 2);
  EXPECT_EQ(run_host({"a", "b", "c"}, out, err), 2);
  EXPECT_EQ(run_host({"/no/such/file.dat"}, out, err), 2);
  EXPECT_NE(err.find("does not exist"), std::string::npos);
  EXPECT_EQ(run_host({"--names-dir", "/no/such/dir"}, out, err), 2);
  EXPECT_EQ(run_host({"--help"}, out, err), 0);
  EXPECT_NE(out.find("Exit status: 0 the analysis completed"), std::string::npos);
}

// The report and the plot data file take the input's name with .out and .plt: names that
// reach one file of the four are refused before anything is written.
TEST(HostProgram, NamesThatReachOneFileAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    std::vector<std::string> args;  // relative to the directory
    const char* message;
  };
  // The last two rows name the input by another route, through a parent folder and through a link,
  // so comparing the paths as text would not find them equal.
  const Case cases[] = {
      {"an input named like a report", {"pile.out"}, "the input data file"},
      {"an input named like a plot data file", {"pile.plt", "pile.cpt"}, "the input data file"},
      {"the CPT profile file is the report", {"pile.dat", "pile.out"}, "the CPT profile file"},
      {"the CPT profile file is the plot data file",
       {"pile.dat", "pile.plt"},
       "the CPT profile file"},
      {"the CPT profile file is the input", {"pile.dat", "sub/../pile.dat"}, "the input data file"},
      {"the CPT profile file is a link to the input",
       {"pile.dat", "link.cpt"},
       "the input data file"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    // Each file holds its own name, so a file copied over another shows up as well as one that was
    // emptied.
    for (const char* name : {"pile.dat", "pile.out", "pile.plt", "pile.cpt"}) {
      testing::write_file(dir / name, std::string("the file ") + name + "\n");
    }
    fs::create_directory(dir / "sub");
    // The link's target is relative to the link's own folder, so it reaches the pile.dat beside
    // it.
    fs::create_symlink("pile.dat", dir / "link.cpt");
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back((dir / a).string());
    std::string out;
    std::string err;
    EXPECT_EQ(run_host(args, out, err), 2) << c.what;
    EXPECT_NE(err.find("are the same file; nothing was written"), std::string::npos)
        << c.what << ": " << err;
    // A result of 0 means that the message starts with this text; the same words further along
    // would not pass.
    EXPECT_EQ(err.find("varno: " + std::string(c.message)), 0u) << c.what << ": " << err;
    for (const char* name : {"pile.dat", "pile.out", "pile.plt", "pile.cpt"}) {
      EXPECT_EQ(testing::read_file(dir / name), std::string("the file ") + name + "\n")
          << c.what << ": " << name;
    }
  }
}

TEST(HostProgram, AnAnalysisThatDoesNotProceedExitsWithOne) {
  // One line is enough to open the input and begin the analysis, but not to fill the records after
  // the title. Hence status 1 and a report, where a refused command line gives 2 and none.
  testing::TempDir dir;
  testing::write_file(dir / "bad.dat", "only a title\n");
  std::string out;
  std::string err;
  EXPECT_EQ(run_host({(dir / "bad.dat").string()}, out, err), 1);
  EXPECT_NE(err.find("did not proceed"), std::string::npos);
  EXPECT_NE(err.find("The report " + (dir / "bad.out").string() + " says why."), std::string::npos)
      << err;
  EXPECT_NE(testing::read_file(dir / "bad.out").find("line"), std::string::npos);
}

// An input that is no file is named for what it is; nothing is written.
TEST(HostProgram, AnInputThatIsNoFileIsNamedForWhatItIs) {
  struct Case {
    const char* what;
    std::vector<std::string> args;  // relative to the folder
    std::string message;            // with {} for the folder
  };
  const Case cases[] = {
      {"a missing input data file",
       {"missing.dat"},
       "the input data file {}/missing.dat does not exist"},
      {"a directory as the input data file",
       {"folder.dat"},
       "the input data file {}/folder.dat is a directory"},
      {"a FIFO as the input data file",
       {"fifo.dat"},
       "the input data file {}/fifo.dat is not a regular file (a FIFO)"},
      {"a directory as the CPT profile file",
       {"pile.dat", "folder.dat"},
       "the CPT profile file {}/folder.dat is a directory"},
      {"a FIFO as the CPT profile file",
       {"pile.dat", "fifo.dat"},
       "the CPT profile file {}/fifo.dat is not a regular file (a FIFO)"},
      {"a missing CPT profile file",
       {"pile.dat", "missing.cpt"},
       "the CPT profile file {}/missing.cpt does not exist"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    testing::write_file(dir / "pile.dat", testing::InputFileBuilder{}.text("\r\n"));
    fs::create_directory(dir / "folder.dat");
    // Opening a FIFO for reading waits for a writer, and none comes here. The host runs inside the
    // test with no time limit, so it has to look at the file's type before opening it.
    ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    const auto before = testing::folder_contents(dir.path());
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back((dir / a).string());
    std::string message = c.message;
    // Each message must hold one {}: without it find returns npos and replace throws.
    message.replace(message.find("{}"), 2, dir.path().string());
    std::string out;
    std::string err;
    EXPECT_EQ(run_host(args, out, err), 2) << c.what;
    // The whole error text is compared, so a second message or a stray line fails too.
    EXPECT_EQ(err, "varno: " + message + "; nothing was written\n") << c.what;
    EXPECT_EQ(testing::folder_changes(before, testing::folder_contents(dir.path())), "") << c.what;
  }
}

// The host points at the report for the reason only when this run wrote it there: not when
// another run holds the report, and not when it could not be written at all.
TEST(HostProgram, PointsAtTheReportOnlyWhenThisRunWroteTheReasonIntoIt) {
  const std::string earlier = "an earlier run's report\r\n";
  struct Case {
    const char* what;
    std::string input;   // pile.dat
    std::string report;  // pile.out before the run: a file's contents, or "<folder>"
    const char* held;    // a file that another run holds, or nothing
    bool says_why;
  };
  const Case cases[] = {
      {"a stopped run, no earlier report", "only a title\n", "", nullptr, true},
      {"a stopped run over an earlier report", "only a title\n", earlier, nullptr, true},
      {"the report held by another run", "only a title\n", earlier, "pile.out", false},
      {"the plot data file held by another run", "only a title\n", earlier, "pile.plt", false},
      {"a folder where the report would be", "only a title\n", "<folder>", nullptr, false},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    testing::write_file(dir / "pile.dat", c.input);
    if (c.report == "<folder>") {
      fs::create_directory(dir / "pile.out");
    } else if (!c.report.empty()) {
      testing::write_file(dir / "pile.out", c.report);
    }
    // Stands in for a second run and is declared outside the condition, so that it still holds the
    // file while the host runs below.
    OutputUnit other_run(8, "report file");
    if (c.held != nullptr) other_run.acquire_file((dir / c.held).string());
    std::string out;
    std::string err;
    EXPECT_EQ(run_host({(dir / "pile.dat").string()}, out, err), 1) << c.what;
    EXPECT_NE(err.find("varno: the analysis did not proceed (result code 1)."), std::string::npos)
        << c.what << "\n"
        << err;
    EXPECT_EQ(err.find("says why") != std::string::npos, c.says_why) << c.what << "\n" << err;
    // Where the host does not point at the report, the earlier text must still be there, also when
    // it was the plot data file that was held. The folder case has no contents to read.
    if (!c.says_why && c.report != "<folder>") {
      EXPECT_EQ(testing::read_file(dir / "pile.out"), c.report) << c.what;
    }
  }
}

TEST(HostProgram, NamesDirRunsTheControlFileThatAFrontEndLeft) {
  testing::TempDir dir;
  fs::copy_file(fs::path(VARNO_EXAMPLES_DIR) / "pipe_pile_si.dat", dir / "si.dat");
  fs::copy_file(fs::path(VARNO_EXAMPLES_DIR) / "pipe_pile_si.cpt", dir / "si.cpt");
  // Records 5 to 8 name the input, the report, the plot data file and the CPT profile file. They
  // are bare names, and the checks below expect the results in the folder given with --names-dir.
  testing::write_file(dir / "names.dat",
                      "2.0\r\na\r\nb\r\nc\r\nsi.dat\r\nsi.out\r\nsi.plt\r\nsi.cpt\r\n");
  std::string out;
  std::string err;
  EXPECT_EQ(run_host({"--names-dir", dir.path().string()}, out, err), 0) << err;
  EXPECT_NE(testing::read_file(dir / "si.out").find("Version 2.0"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "si.plt"));
}

}  // namespace
}  // namespace varno
