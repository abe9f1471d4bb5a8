// Values that the analysis cannot use, each written into one record of a shipped example and
// run through the host program as a user would: refused with exit status 1 and the message
// that names the file, the line, the record, the item and the value. Values on the edges of
// the ranges, with meanings of their own, complete with exit status 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host_program.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

// One line of an example replaced (the text may hold several lines).
struct Edit {
  bool cpt;  // a line of the CPT profile file, else of the input data file
  int line;  // from 1
  const char* text;
};

// One run of a shipped example with some lines changed. `edits` may mix lines of both files, since
// each file takes just its own. The values are in the units of the chosen example, so the same
// limit appears as a different number when `si` is set.
struct RangeCase {
  const char* what;
  bool si;  // the SI example, else the English one
  std::vector<Edit> edits;
  const char* message;  // a fragment of the report; empty for a run that completes
  int exit_status;
};

// Returns the text with the lines of one file replaced; edits of the other file are passed over.
// Lines are numbered as in the shipped file, also when an earlier edit of the same case holds
// several lines, because each edit fills one element of the vector and the text is joined only at
// the end. Of two edits to one line the later wins.
std::string replace_lines(const std::string& text, const std::vector<Edit>& edits, bool cpt) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Only the LF is removed here. A CR before it would stay on an untouched line, while a replaced
  // line has just what the edit gives it.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const Edit& e : edits) {
    if (e.cpt == cpt) lines.at(static_cast<std::size_t>(e.line - 1)) = e.text;
  }
  std::string out;
  // The last line gets an LF as well, whether or not the shipped file ended in one.
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// What a case leaves behind, held as strings so that the checks do not depend on the temporary
// directory that `run_example` uses.
struct HostRun {
  int status = 0;
  std::string report;
  std::string err;
};

// Runs the host program inside the test process on edited copies of an example's two files. The
// copies keep the shipped names because the expected messages quote them, and the report is
// expected beside them under the same stem with the ending `.out`. Every case gets a directory of
// its own, so no report of an earlier case can be found by mistake.
HostRun run_example(const RangeCase& c) {
  testing::TempDir dir;
  const std::string base = c.si ? "pipe_pile_si" : "pipe_pile_english";
  const fs::path examples(VARNO_EXAMPLES_DIR);
  const fs::path dat = dir / (base + ".dat");
  const fs::path cpt = dir / (base + ".cpt");
  // The shipped files are only read; the edits go into the copies. The last argument picks which
  // edits apply, false for the input data file and true for the CPT profile.
  testing::write_file(
      dat, replace_lines(testing::read_file(examples / (base + ".dat")), c.edits, false));
  testing::write_file(cpt,
                      replace_lines(testing::read_file(examples / (base + ".cpt")), c.edits, true));
  // The first entry stands for the program name, as in a real command line, and the two files
  // follow as full paths, so the run does not depend on the current directory.
  std::vector<std::string> args{"varno", dat.string(), cpt.string()};
  std::vector<char*> argv;
  // The pointers lead into the strings of `args`. That vector must not grow or go away before
  // `run_host` returns, or they would dangle. The loop takes references, since pointers into
  // copies would be invalid after each step.
  for (std::string& a : args) argv.push_back(a.data());
  std::ostringstream out;
  std::ostringstream err;
  HostRun run;
  // The status is a return value, not that of a separate process, so a crash in the engine would
  // end the whole test program.
  run.status = varno_host::run_host(static_cast<int>(argv.size()), argv.data(), out, err);
  run.err = err.str();
  // Read after a refusal too: the messages of the refused cases are looked for in the report,
  // while standard error is only shown when a status is wrong.
  run.report = testing::read_file(dir / (base + ".out"));
  return run;
}

// Line numbers of both examples: 5 the pile record line, 7 the increments, pile type and
// options, 8 the method flags, 10 to 25 the eight soil points (two lines each; points 5 to 8
// are sand), 27 the loading; the CPT profile's point k on line k + 1.
#define DAT "pipe_pile_english.dat'), "
#define CPT "pipe_pile_english.cpt'), "
#define SI_DAT "pipe_pile_si.dat'), "
const char* const kFhwa = "1 0 0 1 0 0 0 0 0";
const char* const kIcp = "0 0 0 1 0 0 1 0 0";

// Each message gives the value as the program prints it, not as the edit spells it: 1e5 comes back
// as 1e+05 and 1.2e8 as 1.2e+08. The taper that closes the pile is worked out in feet but reported
// in inches: -0.443248 x 12 = -5.31897. The last three cases step just past a bound, with 1592
// against 1591.47 pcf, 250.1 against 250 kN/m3 and 2001 against 2000 m2.
const RangeCase kRefused[] = {
    // The findings of the review, each of which completed (or ended in an internal error).
    {"K -1 in the sand",
     false,
     {{false, 18, "35 1 -1 57.6 32 0"}},
     DAT "line 18, soil point 5, first record: item 'earth_pressure_coefficient': -1 is negative",
     1},
    {"Nq -1",
     false,
     {{false, 20, "60 1 0 57.6 33 -1"}},
     DAT "line 20, soil point 6, first record: item 'bearing_capacity_factor': -1 is negative",
     1},
    {"CPT qc -7000 psf with ICP/MTD selected",
     false,
     {{false, 7, "0 1 1 0 4 1 0"}, {false, 8, kIcp}, {true, 5, "15 -7000"}},
     CPT "line 5, CPT point 4: item 'cpt_cone_resistance': -7000 is negative",
     1},
    {"taper -1e308 degrees, FHWA",
     false,
     {{false, 7, "0 1 1 -1e308 4 0 0"}, {false, 8, kFhwa}},
     DAT "line 7, record 7 (increments, pile type and method options): item 'taper_angle': "
         "-1e+308 degrees is outside 0 (no taper) to below 90 degrees",
     1},
    {"taper 540 degrees, FHWA",
     false,
     {{false, 7, "0 1 1 540 4 0 0"}, {false, 8, kFhwa}},
     "item 'taper_angle': 540 degrees is outside 0 (no taper) to below 90 degrees",
     1},
    {"taper -1000 degrees on a uniform taper pile",
     false,
     {{false, 7, "0 1 5 -1000 4 0 0"}, {false, 8, kFhwa}},
     "item 'taper_angle': -1000 degrees is outside 0 (no taper) to below 90 degrees",
     1},
    // 2 ft at the head, 70 ft long: 2 - 140 tan(1 x 0.01745) = 2 - 2.443248 = -0.443248 ft.
    {"taper of 1 degree closing the uniform taper pile",
     false,
     {{false, 7, "0 1 5 1 4 0 0"}, {false, 8, kFhwa}},
     "item 'taper_angle': 1 degrees narrows the pile from 24 in at its head to -5.31897 in at "
     "the tip of the 70 ft pile",
     1},
    {"tip area 1e308 in2",
     false,
     {{false, 5, "0 1e308 24 23 29000000 70 5 0 0 1"}},
     DAT "line 5, record 5 (pile record line): number 2 of the line (tip_area): 1e+308 is above "
         "3100006 in2, far larger than any pile section",
     1},
    {"tension reduction factor -1",
     false,
     {{false, 27, "1 -1"}},
     DAT "line 27, record 11 (loading): item 'tension_reduction_factor': -1 is negative",
     1},
    {"tension reduction factor 1.2e8",
     false,
     {{false, 27, "1 1.2e8"}},
     "item 'tension_reduction_factor': 1.2e+08 is above 1",
     1},
    {"negative user unit friction",
     false,
     {{false, 11, "0 0 600 400 3 30 0 -500 0 1 1 0 0 0"}},
     DAT "line 11, soil point 1, second record: item 'user_unit_friction': -500 is negative",
     1},
    {"negative user unit end bearing",
     false,
     {{false, 25, "0 0 0 45 0 0 0 0 -20000 1 1 0 0 0"}},
     "soil point 8, second record: item 'user_unit_bearing': -20000 is negative",
     1},
    {"LRFD friction factor 1e308",
     false,
     {{false, 11, "0 0 600 400 3 30 0 0 0 1e308 1 0 0 0"}},
     "item 'lrfd_friction_factor': 1e+308 is above 1",
     1},
    {"LRFD bearing factor -1e308",
     false,
     {{false, 25, "0 0 0 45 0 0 0 0 0 1 -1e308 0 0 0"}},
     "item 'lrfd_bearing_factor': -1e+308 is negative",
     1},
    // 250 kN/m3 = 250 / 0.1570875 pcf = 1591.47 pcf.
    {"unit weight 1e308",
     false,
     {{false, 10, "0 2 0 1e308 0 0"}},
     "soil point 1, first record: item 'effective_unit_weight': 1e+308 is above 1591.47 pcf, far "
     "heavier than any soil",
     1},
    {"unit weight -1e308",
     false,
     {{false, 10, "0 2 0 -1e308 0 0"}},
     "item 'effective_unit_weight': -1e+308 is negative",
     1},
    // Every other kind of range.
    {"soil type 0",
     false,
     {{false, 10, "0 0 0 115 0 0"}},
     "item 'soil_type': 0 is not a soil type (1 sand, 2 clay, 3 silt)",
     1},
    {"negative maximum unit end bearing",
     false,
     {{false, 11, "0 -1 600 400 3 30 0 0 0 1 1 0 0 0"}},
     "item 'max_unit_bearing': -1 is negative; a maximum unit end bearing is 0 (no limit of the "
     "user's) or more",
     1},
    {"negative blow count in the sand",
     false,
     {{false, 19, "0 0 0 -18 0 0 0 0 0 1 1 0 0 0"}},
     "soil point 5, second record: item 'remolded_strength': -18 is negative; a blow count N is 0 "
     "or more",
     1},
    {"negative remolded strength in the clay",
     false,
     {{false, 11, "0 0 600 -400 3 30 0 0 0 1 1 0 0 0"}},
     "item 'remolded_strength': -400 is negative; a shear strength is 0 (not given) or more",
     1},
    {"negative yield stress ratio",
     false,
     {{false, 11, "0 0 600 400 -3 30 0 0 0 1 1 0 0 0"}},
     "item 'strength_ratio_or_blow_count': -3 is negative",
     1},
    {"plasticity index -100",
     false,
     {{false, 11, "0 0 600 400 3 -100 0 0 0 1 1 0 0 0"}},
     "item 'plasticity_index': -100 is below -99",
     1},
    {"negative cone resistance in the soil table",
     false,
     {{false, 11, "0 0 600 400 3 30 -7000 0 0 1 1 0 0 0"}},
     "item 'cone_resistance': -7000 is negative",
     1},
    {"negative reference tip movement in the sand",
     false,
     {{false, 19, "0 0 0 18 0 0 0 0 0 1 1 -0.5 0 0"}},
     "item 'adhesion_case_or_tip_movement': -0.5 is negative",
     1},
    {"reference tip movement of 200 in in the sand",
     false,
     {{false, 19, "0 0 0 18 0 0 0 0 0 1 1 200 0 0"}},
     "item 'adhesion_case_or_tip_movement': 200 is above 196.85 in, far beyond any pile movement",
     1},
    {"adhesion case 5 in the clay",
     false,
     {{false, 11, "0 0 600 400 3 30 0 0 0 1 1 5 0 0"}},
     "soil point 1, second record: item 'adhesion_case_or_tip_movement': 5 is above 4; an "
     "adhesion case is 1 to 3, 0 (chosen by the program) or 4 (none)",
     1},
    {"negative z peak",
     false,
     {{false, 11, "0 0 600 400 3 30 0 0 0 1 1 0 -0.1 0"}},
     "item 'peak_movement': -0.1 is negative",
     1},
    {"residual ratio 1.5",
     false,
     {{false, 11, "0 0 600 400 3 30 0 0 0 1 1 0 0 1.5"}},
     "item 'residual_ratio': 1.5 is above 1; the residual side friction is at most the peak",
     1},
    {"modulus 1e-300 psi",
     false,
     {{false, 5, "0 0 24 23 1e-300 70 5 0 0 1"}},
     "number 5 of the line (elastic_modulus): 1e-300 is below 145.038 psi",
     1},
    {"outside diameter of 1e6 in",
     false,
     {{false, 5, "0 0 1e6 23 29000000 70 5 0 0 1"}},
     "number 3 of the line (outside_diameter): 1e+06 is above 1968.5 in, far wider than any pile",
     1},
    {"reference elevation -1e5 ft",
     false,
     {{false, 5, "0 0 24 23 29000000 70 5 1 -1e5 1"}},
     "number 9 of the line (reference_elevation): -1e+05 is below -9842.51 ft",
     1},
    {"negative end section length",
     false,
     {{false, 6, "-1 0 0"}},
     "item 'end_section_length': -1 is negative",
     1},
    {"negative zero-friction length",
     false,
     {{false, 7, "-1 1 1 0 4 0 0"}},
     "item 'zero_friction_length': -1 is negative",
     1},
    {"negative cross-section area",
     false,
     {{false, 9, "100 -1"}},
     "item 'cross_section_area': -1 is negative",
     1},
    {"verification depth 1e5 ft",
     false,
     {{false, 26, "1\n1\n1e5"}},
     "line 28, verification depth 1: item 'verification_depth': 1e+05 is above 9842.51 ft",
     1},
    {"negative critical depth",
     false,
     {{false, 30, "2 -5"}},
     "item 'critical_depth': -5 is above the ground surface",
     1},
    {"negative t-z load multiplier",
     false,
     {{false, 31, "1\n2\n0 1 1\n100 -1 1"}},
     "t-z multiplier row 2: item 'tz_load_multiplier': -1 is negative",
     1},
    {"negative assumed tip movement",
     false,
     {{false, 32, "1\n2\n0.1\n-0.2"}},
     "tip movement 2: item 'tip_movement_list': -0.2 is negative",
     1},
    {"negative tip curve multiplier",
     false,
     {{false, 33, "1\n1 -2"}},
     "item 'tip_movement_multiplier': -2 is negative",
     1},
    {"negative CPT depth",
     false,
     {{true, 2, "-1 8000"}},
     CPT "line 2, CPT point 1: item 'cpt_depth': -1 is above the ground surface",
     1},
    // One physical bound in both unit systems: 250 kN/m3 = 1591.47 pcf; 2000 m2 = 3100006 in2.
    {"unit weight 1592 pcf",
     false,
     {{false, 10, "0 2 0 1592 0 0"}},
     "item 'effective_unit_weight': 1592 is above 1591.47 pcf",
     1},
    {"unit weight 250.1 kN/m3",
     true,
     {{false, 10, "0 2 0 250.1 0 0"}},
     SI_DAT "line 10, soil point 1, first record: item 'effective_unit_weight': 250.1 is above "
            "250 kN/m3",
     1},
    {"tip area 2001 m2",
     true,
     {{false, 5, "0 2001 609.6 584.2 199947953 21.336 1.524 0 0 1"}},
     "number 2 of the line (tip_area): 2001 is above 2000 m2",
     1},
};

// The checks do not stop the loop, so one run of the test reports all the cases that fail, each
// labelled with its `what`.
TEST(InputRanges, EachValueOutsideItsRangeIsRefusedByName) {
  for (const RangeCase& c : kRefused) {
    const HostRun run = run_example(c);
    EXPECT_EQ(run.status, c.exit_status) << c.what << "\n" << run.err;
    // A fragment is enough, but those that start with a file name also tie the refusal to the
    // right file and line. On a failure the whole report is printed, to show what was said
    // instead.
    EXPECT_NE(run.report.find(c.message), std::string::npos) << c.what << "\n" << run.report;
    // Looked for separately, because a report could hold the expected text and still end in an
    // internal error.
    EXPECT_EQ(run.report.find("internal error"), std::string::npos) << c.what;
  }
}

// Values on the edges of the ranges, and values that a field gives a meaning of its own.
const RangeCase kAccepted[] = {
    {"the example as shipped: K and Nq of 0 (not given) and no limits of the user's (0)",
     false,
     {},
     "",
     0},
    {"maximum unit friction and end bearing typed as 9999999 psf",
     false,
     {{false, 11, "9999999 9999999 600 400 3 30 0 0 0 1 1 0 0 0"}},
     "",
     0},
    {"the no-limit marker 9999999 kPa",
     true,
     {{false, 11, "9999999 9999999 28.728 19.152 3 30 0 0 0 1 1 0 0 0"}},
     "",
     0},
    {"LRFD factors exactly 0 and 1", false, {{false, 19, "0 0 0 18 0 0 0 0 0 0 1 0 0 0"}}, "", 0},
    {"tension with a reduction factor of exactly 0", false, {{false, 27, "1 0"}}, "", 0},
    {"tension with a reduction factor of exactly 1", false, {{false, 27, "1 1"}}, "", 0},
    // 2 ft at the head: 2 - 140 tan(0.5 x 0.01745) = 0.7785 ft at the tip.
    {"taper 0.5 degrees on the uniform taper pile, FHWA",
     false,
     {{false, 7, "0 1 5 0.5 4 0 0"}, {false, 8, kFhwa}},
     "",
     0},
    {"plasticity index -1 (none given), ICP/MTD",
     false,
     {{false, 7, "0 1 1 0 4 1 0"},
      {false, 8, kIcp},
      {false, 11, "0 0 600 400 3 -1 0 0 0 1 1 0 0 0"}},
     "",
     0},
    {"adhesion case 4 (none of the charts) in the clay, FHWA",
     false,
     {{false, 8, kFhwa}, {false, 11, "0 0 600 400 3 30 0 0 0 1 1 4 0 0"}},
     "",
     0},
    {"residual ratio exactly 1", false, {{false, 11, "0 0 600 400 3 30 0 0 0 1 1 0 0 1"}}, "", 0},
    {"unit weight 1591 pcf", false, {{false, 10, "0 2 0 1591 0 0"}}, "", 0},
    {"unit weight 249.9 kN/m3", true, {{false, 10, "0 2 0 249.9 0 0"}}, "", 0},
};

// The counterpart of the refusals: it fails if a limit is drawn too tight. Several cases sit
// opposite a refused one. A plasticity index of -1 passes where -100 is below -99, adhesion case 4
// passes where 5 does not, a residual ratio of 1 passes where 1.5 does not, and a unit weight of
// 1591 pcf passes where 1592 is above 1591.47. `message` is empty in these cases and is not looked
// at.
TEST(InputRanges, ValuesOnTheEdgesComplete) {
  for (const RangeCase& c : kAccepted) {
    const HostRun run = run_example(c);
    EXPECT_EQ(run.status, c.exit_status) << c.what << "\n" << run.err;
    // The status alone would not show that results were written. Both headings are required, so a
    // report that has the first but lacks the load-settlement part fails as well.
    EXPECT_NE(run.report.find("COMPUTATION RESULT"), std::string::npos) << c.what;
    EXPECT_NE(run.report.find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace varno
