// The host program as a process: inputs of a front end's control file that are no files, and a
// run stopped by a signal.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host_files.h"
#include "input/input_file_builder.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Through --names-dir the engine opens what the control file names: an input that is a FIFO,
// a directory or missing is refused without waiting for a writer of the FIFO, and the report
// says why after its head; the plot data file of an earlier run is emptied, every input stays
// as it was.
TEST(HostProcess, AControlFileInputThatIsNoFileIsRefusedAtOnceAndTheReportSaysWhy) {
  struct Case {
    const char* what;
    const char* input;  // record 5
    const char* cpt;    // record 8
    const char* message;
  };
  const Case cases[] = {
      {"a FIFO as the input data file", "pile.fifo", "pile.cpt",
       "unit 7 (input data file 'pile.fifo'): is not a regular file (a FIFO)"},
      {"a FIFO as the CPT profile file", "pile.dat", "pile.fifo",
       "unit 4 (CPT profile file 'pile.fifo'): is not a regular file (a FIFO)"},
      {"a directory as the input data file", "folder", "pile.cpt",
       "unit 7 (input data file 'folder'): is a directory, not a file"},
      {"a missing input data file", "missing.dat", "pile.cpt",
       "unit 7 (input data file 'missing.dat'): cannot be opened for reading (No such file or "
       "directory)"},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    testing::write_file(dir / "names.dat",
                        testing::control_file(c.input, "pile.out", "pile.plt", c.cpt));
    testing::write_file(dir / "pile.dat", testing::InputFileBuilder{}.text("\r\n"));
    testing::write_file(dir / "pile.cpt", "0 0\r\n");
    testing::write_file(dir / "pile.out", "an earlier run's report\r\n");
    testing::write_file(dir / "pile.plt", "an earlier run's plot data\r\n");
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pile.fifo").c_str(), 0600), 0);
    const auto before = testing::folder_contents(dir.path());
    testing::ChildOptions options;
    options.args = {"--names-dir", dir.path().string()};
    const testing::HostRun run = testing::run_host_program(options, 20s);
    EXPECT_EQ(run.exit_status, 1) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_EQ(testing::folder_changes(before, testing::folder_contents(dir.path())),
              "changed: pile.out\nchanged: pile.plt\n")
        << c.what;
    const std::string report = testing::read_file(dir / "pile.out");
    EXPECT_NE(report.find("Time and Date of Analysis"), std::string::npos) << c.what;
    EXPECT_NE(report.find(c.message), std::string::npos) << c.what << "\n" << report;
    EXPECT_EQ(testing::read_file(dir / "pile.plt"), "") << c.what;
  }
}

// A run stopped by SIGINT, SIGTERM or SIGHUP removes its private folder (with the control file
// it wrote) and ends by that signal. The report is a FIFO that nobody reads, so the run waits
// in opening it until the signal comes.
TEST(HostProcess, ARunStoppedByASignalRemovesItsPrivateFolderAndEndsByTheSignal) {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    testing::TempDir dir;
    testing::TempDir temporary;
    testing::write_file(dir / "pile.dat", testing::InputFileBuilder{}.text("\r\n"));
    ASSERT_EQ(::mkfifo((dir / "pile.out").c_str(), 0600), 0);
    testing::ChildOptions options;
    options.args = {(dir / "pile.dat").string()};
    options.environment = {{"TMPDIR", temporary.path().string()}};
    testing::ChildProcess host(testing::host_program(), options);
    // The control file is there once the private folder holds it.
    const auto control_file_written = [&temporary] {
      for (const auto& entry : fs::directory_iterator(temporary.path())) {
        if (fs::exists(entry.path() / "names.dat")) return true;
      }
      return false;
    };
    ASSERT_TRUE(testing::wait_until(control_file_written, 20s)) << host.output();
    host.send(signal_number);
    ASSERT_TRUE(host.wait_for_exit(20s)) << "signal " << signal_number;
    EXPECT_TRUE(WIFSIGNALED(host.wait_status())) << "signal " << signal_number << "\n"
                                                 << host.output();
    if (WIFSIGNALED(host.wait_status())) {
      EXPECT_EQ(WTERMSIG(host.wait_status()), signal_number);
    }
    EXPECT_TRUE(fs::is_empty(temporary.path())) << "signal " << signal_number;
  }
}

}  // namespace
}  // namespace varno
