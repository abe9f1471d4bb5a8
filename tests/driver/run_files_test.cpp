// The report and the plot data file of a run: a write that fails is a failed run, a file that
// another run is writing is left alone, and a host's locale changes no number.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>
#include <utility>

#include "driver/engine_call.h"
#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// The default pile in a directory of its own, its report and plot data file named as given.
struct FilesRun : testing::PileRun {
  explicit FilesRun(const std::string& report = "pile.out", const std::string& plot = "pile.plt") {
    write_input(testing::InputFileBuilder{});
    testing::write_file(dir / "names.dat", testing::control_file("pile.dat", report, plot));
  }
};

TEST(FailedWrites, AReportOnAFullDeviceIsAFailedRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  FilesRun run("/dev/full", "pile.plt");
  EXPECT_EQ(run.run(), 1);
  EXPECT_NE(run.errors.str().find(
                "unit 8 (report file '/dev/full'): write failed (No space left on device)"),
            std::string::npos)
      << run.errors.str();
}

TEST(FailedWrites, APlotDataFileOnAFullDeviceIsAFailedRunToldInTheReport) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  FilesRun run("pile.out", "/dev/full");
  EXPECT_EQ(run.run(), 1);
  const std::string message =
      "unit 6 (plot data file '/dev/full'): write failed (No space left on device)";
  EXPECT_NE(run.errors.str().find(message), std::string::npos) << run.errors.str();
  // The report was written completely, and ends saying that the run failed.
  const std::string report = run.file("pile.out");
  EXPECT_NE(report.find("*  API RP-2A (2010)  *"), std::string::npos);
  EXPECT_NE(report.find(" *** ERROR: " + message + "\r\n *** THE ANALYSIS DID NOT PROCEED.\r\n"),
            std::string::npos)
      << report;
}

TEST(FilesInUse, ASecondRunOnTheSameFilesStopsAndChangesNeither) {
  FilesRun run;
  const std::string report = "the first run's report\r\n";
  const std::string plot = "the first run's plot data\r\n";
  testing::write_file(run.dir / "pile.out", report);
  testing::write_file(run.dir / "pile.plt", plot);
  {
    // The first run is still writing its plot data file.
    OutputUnit first(6, "plot data file");
    first.acquire_file((run.dir / "pile.plt").string());
    EXPECT_EQ(run.run(), 1);
    EXPECT_NE(run.errors.str().find("unit 6 (plot data file 'pile.plt'): the file is in use by "
                                    "another analysis; nothing was written to it"),
              std::string::npos)
        << run.errors.str();
    EXPECT_EQ(run.file("pile.out"), report);
    EXPECT_EQ(run.file("pile.plt"), plot);
  }
  // Once the first run has closed its files, the second one runs.
  EXPECT_EQ(run.run(), 0) << run.errors.str();
  EXPECT_NE(run.file("pile.out").find("*  API RP-2A (2010)  *"), std::string::npos);
}

// A locale whose decimal separator is a comma, or nothing when the system has none.
const char* comma_decimal_locale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    const bool comma = std::localeconv()->decimal_point[0] == ',';
    std::setlocale(LC_ALL, "C");
    if (comma) return name;
  }
  return nullptr;
}

TEST(Locale, AHostInACommaDecimalLocaleGetsTheSameFiles) {
  const char* name = comma_decimal_locale();
  if (name == nullptr) {
    if (std::getenv("VARNO_REQUIRE_COMMA_LOCALE") != nullptr) {
      FAIL() << "no comma-decimal locale is installed";
    }
    GTEST_SKIP() << "no comma-decimal locale is installed";
  }
  FilesRun run;
  fs::copy_file(fs::path(VARNO_EXAMPLES_DIR) / "pipe_pile_english.dat", run.dir / "pile.dat",
                fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(VARNO_EXAMPLES_DIR) / "pipe_pile_english.cpt", run.dir / "pile.cpt",
                fs::copy_options::overwrite_existing);
  const auto run_example = [&run] {
    EXPECT_EQ(run.run(), 0) << run.errors.str();
    return std::pair{run.file("pile.out"), run.file("pile.plt")};
  };
  const auto in_c_locale = run_example();

  // What a host does on start-up: the C library's and the C++ library's locale.
  std::setlocale(LC_ALL, name);
  std::locale::global(std::locale(name));
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 0.5);
  const auto in_host_locale = run_example();
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");

  ASSERT_EQ(std::string(probe), "0,50") << "the locale does not write a decimal comma";
  EXPECT_EQ(in_host_locale.first, in_c_locale.first);
  EXPECT_EQ(in_host_locale.second, in_c_locale.second);
  // The plot file's capacity rows keep their decimal points.
  EXPECT_NE(in_host_locale.second.find("     0.00"), std::string::npos);
}

}  // namespace
}  // namespace varno
