// Hostile inputs to a whole call: files that name each other, names that do not fit, inputs that
// are not files of records, and values that the analysis cannot use. Each is refused with
// RESULT_NOT_PROCEEDED and a message, never an internal error, and no input file is changed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/engine_call.h"
#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

namespace fs = std::filesystem;
using testing::InputFileBuilder;

// Contents that make a directory, a FIFO or a link instead of a file.
const std::string kDirectory = "<directory>";
const std::string kFifo = "<fifo>";
std::string link_to(const std::string& target) { return "<link>" + target; }

using Files = std::vector<std::pair<std::string, std::string>>;

// names.dat, a valid input data file pile.dat (a 24 in by 23 in open pipe, 70 ft with 5 ft
// stick-up, in 100 ft of clay) and an empty CPT profile pile.cpt, with the given changes.
Files run_files(const std::string& names_text = testing::control_file(),
                const std::function<void(InputFileBuilder&)>& change = {}) {
  InputFileBuilder b;
  if (change) change(b);
  return {{"names.dat", names_text}, {"pile.dat", b.text("\r\n")}, {"pile.cpt", "0 0\r\n"}};
}

Files with_input(const std::function<void(InputFileBuilder&)>& change) {
  return run_files(testing::control_file(), change);
}

Files plus(Files files, const Files& more) {
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

struct HostileCase {
  const char* what;
  Files files;
  const char* message;  // a fragment of standard error or of the report
  // The run is refused before it opens an output: no file appears and none is changed.
  bool nothing_written = false;
  // Outputs of an earlier run that this run must leave empty.
  std::vector<std::string> emptied = {};
  // Answers typed at the console.
  std::string typed = "";
};

const std::string kLongName = std::string(300, 'r') + ".out";  // 304 characters

const HostileCase kCases[] = {
    // Output names equal to input names: the output would destroy the input.
    {"plot data file named like the input data file",
     run_files(testing::control_file("pile.dat", "pile.out", "pile.dat", "pile.cpt")),
     "unit 2 (control file 'names.dat'): record 7 (plot data file name) 'pile.dat' and record 5 "
     "(input data file name) 'pile.dat' are the same file",
     true},
    {"report named like the input data file",
     run_files(testing::control_file("pile.dat", "pile.dat", "pile.plt", "pile.cpt")),
     "record 6 (output file name) 'pile.dat' and record 5 (input data file name) 'pile.dat' are "
     "the same file",
     true},
    {"plot data file named like the CPT profile file",
     run_files(testing::control_file("pile.dat", "pile.out", "pile.cpt", "pile.cpt")),
     "record 8 (CPT profile file name) 'pile.cpt' and record 7 (plot data file name) 'pile.cpt' "
     "are the same file",
     true},
    {"report named like the plot data file, neither existing",
     run_files(testing::control_file("pile.dat", "pile.out", "pile.out", "pile.cpt")),
     "record 7 (plot data file name) 'pile.out' and record 6 (output file name) 'pile.out' are "
     "the same file",
     true},
    {"report named like the control file",
     run_files(testing::control_file("pile.dat", "names.dat", "pile.plt", "pile.cpt")),
     "record 6 (output file name) 'names.dat' and the control file names.dat are the same file",
     true},
    {"CPT profile file named like the input data file",
     run_files(testing::control_file("pile.dat", "pile.out", "pile.plt", "pile.dat")),
     "record 8 (CPT profile file name) 'pile.dat' and record 5 (input data file name) 'pile.dat' "
     "are the same file",
     true},
    {"report typed at the console like the input data file",
     run_files(testing::control_file("\x01", "pile.out", "pile.plt", "pile.cpt")),
     "the output file name typed at the console 'pile.dat' and the input data file name typed "
     "at the console 'pile.dat' are the same file",
     true,
     {},
     "pile.dat\npile.dat\npile.plt\n"},
    // Other names of one file: through a directory and back, and a link.
    {"report reaching the input data file through '..'",
     plus(run_files(testing::control_file("pile.dat", "sub/../pile.dat", "pile.plt", "pile.cpt")),
          {{"sub", kDirectory}}),
     "record 6 (output file name) 'sub/../pile.dat' and record 5 (input data file name) "
     "'pile.dat' are the same file",
     true},
    {"plot data file that is a link to the CPT profile file",
     plus(run_files(testing::control_file("pile.dat", "pile.out", "cpt-link.plt", "pile.cpt")),
          {{"cpt-link.plt", link_to("pile.cpt")}}),
     "record 8 (CPT profile file name) 'pile.cpt' and record 7 (plot data file name) "
     "'cpt-link.plt' are the same file",
     true},
    {"report and plot data file, neither existing, spelled two ways",
     plus(run_files(testing::control_file("pile.dat", "out/../pile.out", "pile.out", "pile.cpt")),
          {{"out", kDirectory}}),
     "record 7 (plot data file name) 'pile.out' and record 6 (output file name) "
     "'out/../pile.out' are the same file",
     true},
    // A name longer than its field would be cut, and another file written.
    {"report name of 304 characters",
     run_files(testing::control_file("pile.dat", kLongName, "pile.plt", "pile.cpt")),
     "unit 2 (control file 'names.dat'), line 6, record 6 (output file name): the name is 304 "
     "characters long; the field holds 255 characters",
     true},
    // Inputs that are not files of records: refused without waiting on them, and told in the
    // report; the plot data file of an earlier run is emptied.
    {"input data file that is a directory",
     plus(run_files(testing::control_file("in", "pile.out", "pile.plt", "pile.cpt")),
          {{"in", kDirectory}, {"pile.plt", "an earlier run's plot data\r\n"}}),
     "unit 7 (input data file 'in'): is a directory, not a file",
     false,
     {"pile.plt"}},
    {"missing input data file",
     plus(run_files(testing::control_file("missing.dat", "pile.out", "pile.plt", "pile.cpt")),
          {{"pile.plt", "an earlier run's plot data\r\n"}}),
     "unit 7 (input data file 'missing.dat'): cannot be opened for reading",
     false,
     {"pile.plt"}},
    {"CPT profile file that is a directory",
     plus(run_files(testing::control_file("pile.dat", "pile.out", "pile.plt", "cpt")),
          {{"cpt", kDirectory}}),
     "unit 4 (CPT profile file 'cpt'): is a directory, not a file"},
    // A FIFO would hold the open until some writer came.
    {"FIFO as the input data file",
     plus(run_files(testing::control_file("in.fifo", "pile.out", "pile.plt", "pile.cpt")),
          {{"in.fifo", kFifo}, {"pile.plt", "an earlier run's plot data\r\n"}}),
     "unit 7 (input data file 'in.fifo'): is not a regular file (a FIFO); an input is read from "
     "a file of records",
     false,
     {"pile.plt"}},
    {"/dev/zero as the input data file",
     run_files(testing::control_file("/dev/zero", "pile.out", "pile.plt", "pile.cpt")),
     "unit 7 (input data file '/dev/zero'): is not a regular file (a character device)"},
    // Values that the analysis cannot use.
    {"length increment larger than the soil depth",
     with_input([](auto& b) { b.pile_options = "0 150 1 0 4 0 0"; }),
     "item 'deepest_soil_depth': 100 is less than the length increment 150 of record 7"},
    {"soil depths out of order", with_input([](auto& b) {
       b.units_and_counts = "1 1 4 0";
       b.soil = {"0 2 0 110 0 0",   "0 0 500 500 1 20 0 0 0 1 1 0 0 0",
                 "50 2 0 110 0 0",  "0 0 900 900 1 20 0 0 0 1 1 0 0 0",
                 "40 2 0 110 0 0",  "0 0 900 900 1 20 0 0 0 1 1 0 0 0",
                 "100 2 0 110 0 0", "0 0 1500 1500 1 20 0 0 0 1 1 0 0 0"};
     }),
     "soil point 3, first record: item 'point_depth': 40 is above the depth 50 of point 2"},
    {"negative first soil depth", with_input([](auto& b) { b.soil[0] = "-2 2 0 110 0 0"; }),
     "soil point 1, first record: item 'point_depth': -2 is above the ground surface"},
    {"negative pile length", with_input([](auto& b) { b.pile_line = "0 0 24 23 29000 -70 -75"; }),
     "number 6 of the line (pile_length): -70 is negative"},
    {"negative stick-up", with_input([](auto& b) { b.pile_line = "0 0 24 23 29000 70 -5"; }),
     "number 7 of the line (stickup_length): -5 is negative"},
    {"pile type 8", with_input([](auto& b) { b.pile_options = "0 1 8 0 4 0 0"; }),
     "item 'pile_type': 8 is not a pile type (1 steel pipe to 7 tapered monotube)"},
    {"negative unit weight", with_input([](auto& b) { b.soil[2] = "100 2 0 -110 0 0"; }),
     "item 'effective_unit_weight': -110 is negative"},
    {"negative undrained strength",
     with_input([](auto& b) { b.soil[1] = "0 0 -500 500 1 20 0 0 0 1 1 0 0 0"; }),
     "item 'undrained_strength': -500 is negative"},
    {"negative friction angle", with_input([](auto& b) { b.soil[0] = "0 1 0 110 -30 0"; }),
     "item 'friction_angle': -30 degrees is outside 0 (not given) to below 90 degrees"},
    {"friction angle of 90 degrees", with_input([](auto& b) { b.soil[0] = "0 1 0 110 90 0"; }),
     "item 'friction_angle': 90 degrees is outside 0 (not given) to below 90 degrees"},
    {"elastic modulus of zero", with_input([](auto& b) { b.pile_line = "0 0 24 23 0 70 5"; }),
     "number 5 of the line (elastic_modulus): 0 is below 145.038 psi"},
    {"negative count of area sections", with_input([](auto& b) { b.area_table = "-2 2"; }),
     "item 'section_count': -2 is negative"},
    {"negative CPT point count",
     plus(run_files(testing::control_file("pile.dat", "pile.out", "pile.plt", "neg.cpt")),
          {{"neg.cpt", "0 -4\r\n"}}),
     "item 'cpt_point_count': -4 is negative"},
    {"open pipe with a wall of no thickness",
     with_input([](auto& b) { b.pile_line = "0 0 24 24 29000 70 5"; }),
     "THE INSIDE DIAMETER (ITEM 4) 24.00 IN. IS NOT BETWEEN ZERO AND THE OUTSIDE DIAMETER"},
    {"end section with a wall of no thickness",
     with_input([](auto& b) { b.end_section = "3 24 0"; }),
     "THE INSIDE DIAMETER OF THE END SECTION 24.00 IN. IS NOT BETWEEN ZERO AND THE OUTSIDE "
     "DIAMETER"},
    // Stop messages whose numbers do not fit their fields follow with the values in full.
    {"10000 segments", with_input([](auto& b) {
       b.pile_options = "0 0.5 1 0 4 0 0";
       b.depth_and_area = "5000 0";
       b.soil[2] = "5000 2 0 110 0 0";
     }),
     " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES 10000 SEGMENTS; CHANGE THE LENGTH INCREMENT "
     "(INPUT RECORD 7) OR THE SOIL DEPTH (INPUT RECORD 9)."},
    // 100 ft / 1e-300 ft = 1e302 increments: far more than any count the message could print.
    {"length increment of 1e-300 ft",
     with_input([](auto& b) { b.pile_options = "0 1e-300 1 0 4 0 0"; }),
     " THE SOIL DEPTH IN LENGTH INCREMENTS GIVES MORE THAN 1000000000 SEGMENTS; CHANGE THE "
     "LENGTH INCREMENT (INPUT RECORD 7) OR THE SOIL DEPTH (INPUT RECORD 9)."},
    // A pile of 12010 ft in a profile of 12000 ft: beyond any pile, refused as read (the stop
    // message that its depths would overflow is shown in full, tests/soil/soil_extent_test).
    {"pile of 12010 ft in a profile of 12000 ft", with_input([](auto& b) {
       b.pile_line = "0 0 24 23 29000 12010 5";
       b.pile_options = "0 25 1 0 4 0 0";
       b.depth_and_area = "12000 0";
       b.soil[2] = "12000 2 0 110 0 0";
     }),
     "line 5, record 5 (pile record line): number 6 of the line (pile_length): 12010 is above "
     "9842.51 ft, far beyond any pile or soil"},
    // A batter of 80 degrees at 0.01 ft: 5 / (0.01 cos 80) = 2879 vertical increments, of which
    // the store holds 1000, down to 1000 x 0.0017365 = 1.74 ft; the tip lies at
    // 499 x 0.0017365 = 0.87 ft and its window of 3 x 2 ft reaches 6.87 ft.
    {"battered column that the segment store cuts above the tip window", with_input([](auto& b) {
       b.pile_line = "0 0 24 23 29000 4.99 0 0 0 2";
       b.end_section = "0 0 80";
       b.pile_options = "0 0.01 1 0 4 0 0";
       b.depth_and_area = "5 0";
       b.soil[2] = "5 2 0 110 0 0";
     }),
     "SEGMENTS END AT A DEPTH OF 1.74 FT., ABOVE THE BOTTOM OF THE TIP WINDOW AT 6.87 FT."},
};

void make(const fs::path& dir, const std::string& name, const std::string& contents) {
  if (contents == kDirectory) {
    fs::create_directory(dir / name);
  } else if (contents == kFifo) {
    ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
  } else if (contents.starts_with("<link>")) {
    fs::create_symlink(contents.substr(6), dir / name);
  } else {
    testing::write_file(dir / name, contents);
  }
}

std::set<std::string> listing(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) out.insert(entry.path().filename());
  return out;
}

TEST(HostileInputs, EachIsRefusedAndNoInputFileChanges) {
  for (const HostileCase& c : kCases) {
    testing::TempDir dir;
    std::set<std::string> given;
    for (const auto& [name, contents] : c.files) {
      make(dir.path(), name, contents);
      given.insert(name);
    }
    testing::EngineCall call(c.typed);
    auto state = std::make_unique<State>();
    EXPECT_EQ(call.run(dir.path(), *state), 1) << c.what;
    std::string said = call.errors.str();
    if (fs::is_regular_file(dir / "pile.out")) said += testing::read_file(dir / "pile.out");
    EXPECT_NE(said.find(c.message), std::string::npos) << c.what << "\n" << said;
    EXPECT_EQ(said.find("internal error"), std::string::npos) << c.what << "\n" << said;

    for (const auto& [name, contents] : c.files) {
      if (contents == kDirectory || contents == kFifo || contents.starts_with("<link>")) continue;
      const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), name) != c.emptied.end();
      EXPECT_EQ(testing::read_file(dir / name), emptied ? "" : contents) << c.what << ": " << name;
    }
    if (c.nothing_written) {
      EXPECT_EQ(listing(dir.path()), given) << c.what;
    }
  }
}

}  // namespace
}  // namespace varno
