// Whole runs compared byte for byte with checked reference reports and plot data files: the two
// shipped examples and a set of API RP-2A piles that between them reach every table layout
// (open and closed pipe, H-pile, battered, tension, SI with elevations, LRFD option 1, an
// enhanced end section, tip averaging, a pile declared unplugged), and a pile with every
// load-transfer option (a stick-up, an area table, t-z and tip-curve multipliers, the user's
// tip movements and verification depths), and piles of the further methods: for FHWA a closed
// pipe in clay over sand (English, load transfer by FHWA) and an open pipe in soft clay over sand
// whose plug the program decides (SI); for USACE, Revised Lambda and the user's unit load
// transfers one pile each; for each cone-based method one pile (NGI from a CPT profile, ICP/MTD
// with the clay rule's report lines, Fugro 2004 in tension from blow counts, UWA alone selected
// after the lines of the other two); and a long battered pile of 481 result rows on more than
// 500 segments, its 3-diameter tip window reaching below the soil column. The record with the
// path to the files and the record with the date and time depend on where and when the run
// happens and are compared as masks.
//
// The references under golden/ change only where the engine's output is meant to change. To
// write them anew from the engine, run this test with VARNO_UPDATE_GOLDEN=1 and check every
// difference by hand before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
  const char* name;      // the input data file's stem, and the references' names
  bool shipped_example;  // the input comes from examples/, else from golden/
};

const fs::path kGoldenDir = fs::path(VARNO_TEST_DATA_DIR) / "driver" / "golden";

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

constexpr std::string_view kPathRecord = "     Path to file locations      :";
constexpr std::string_view kDateRecord = "               Date:  ";

// The report with the path and the date-and-time records replaced by fixed texts.
std::string mask_run_dependent_records(const std::string& report) {
  std::string out;
  for (const std::string& record : testing::split_records(report)) {
    if (record.starts_with(kPathRecord)) {
      out += std::string(kPathRecord) + " <masked>";
    } else if (record.starts_with(kDateRecord)) {
      out += std::string(kDateRecord) + "<masked>";
    } else {
      out += record;
    }
    out += "\r\n";
  }
  return out;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, ReportAndPlotFileMatchTheReference) {
  const GoldenCase& c = GetParam();
  const fs::path inputs = c.shipped_example ? fs::path(VARNO_EXAMPLES_DIR) : kGoldenDir;
  const std::string stem = c.name;
  testing::TempDir dir;
  const std::string dat = stem + ".dat";
  const std::string cpt = stem + ".cpt";
  fs::copy_file(inputs / dat, dir / dat);
  if (fs::exists(inputs / cpt)) {
    fs::copy_file(inputs / cpt, dir / cpt);
  } else {
    testing::write_file(dir / cpt, "0 0\r\n");
  }
  testing::write_file(dir / "names.dat",
                      testing::control_file(dat, stem + ".out", stem + ".plt", cpt));
  testing::EngineCall call;
  auto state = std::make_unique<State>();
  ASSERT_EQ(call.run(dir.path(), *state), 0) << call.errors.str();
  const std::string report = mask_run_dependent_records(testing::read_file(dir / (stem + ".out")));
  const std::string plot = testing::read_file(dir / (stem + ".plt"));

  const fs::path expected_report = kGoldenDir / (std::string(c.name) + ".out");
  const fs::path expected_plot = kGoldenDir / (std::string(c.name) + ".plt");
  if (std::getenv("VARNO_UPDATE_GOLDEN") != nullptr) {
    testing::write_file(expected_report, report);
    testing::write_file(expected_plot, plot);
    GTEST_SKIP() << "reference written: " << expected_report;
  }
  // Compared record by record first, so that a difference names its record.
  const auto want_report = testing::split_records(testing::read_file(expected_report));
  const auto got_report = testing::split_records(report);
  for (std::size_t k = 0; k < std::min(want_report.size(), got_report.size()); ++k) {
    ASSERT_EQ(got_report[k], want_report[k]) << "report record " << k + 1;
  }
  const auto want_plot = testing::split_records(testing::read_file(expected_plot));
  const auto got_plot = testing::split_records(plot);
  for (std::size_t k = 0; k < std::min(want_plot.size(), got_plot.size()); ++k) {
    ASSERT_EQ(got_plot[k], want_plot[k]) << "plot record " << k + 1;
  }
  EXPECT_EQ(report, testing::read_file(expected_report));
  EXPECT_EQ(plot, testing::read_file(expected_plot));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Golden,
    ::testing::Values(
        GoldenCase{"pipe_pile_english", true}, GoldenCase{"pipe_pile_si", true},
        GoldenCase{"open_pipe_sand", false}, GoldenCase{"closed_pipe_clay", false},
        GoldenCase{"h_pile", false}, GoldenCase{"battered", false}, GoldenCase{"tension", false},
        GoldenCase{"si_closed_pipe", false}, GoldenCase{"lrfd_option_1", false},
        GoldenCase{"enhanced_end_section", false}, GoldenCase{"tip_averaging", false},
        GoldenCase{"open_pipe_unplugged", false}, GoldenCase{"load_transfer_options", false},
        GoldenCase{"fhwa_clay_over_sand", false}, GoldenCase{"fhwa_open_pipe_si", false},
        GoldenCase{"usace_clay_over_sand", false}, GoldenCase{"revised_lambda_clay", false},
        GoldenCase{"user_units_battered", false}, GoldenCase{"ngi_clay_over_sand", false},
        GoldenCase{"icp_clay_warnings", false}, GoldenCase{"fugro_tension", false},
        GoldenCase{"uwa_only_selected", false}, GoldenCase{"long_battered_pile", false}),
    [](const ::testing::TestParamInfo<GoldenCase>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace varno
