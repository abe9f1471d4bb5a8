#include "input/input_data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/constants.h"
#include "input/input_file_builder.h"

namespace varno {
namespace {

using testing::InputFileBuilder;
using testing::read_input_text;

TEST(InputDataFile, ReadsEveryRecordOfASmallFile) {
  // The expected values are the builder's defaults, so a default changed there has to be changed
  // here too.
  const auto s = read_input_text(InputFileBuilder{}.text());
  EXPECT_EQ(s->run.unit_system, 1);
  EXPECT_EQ(s->run.printing_increment, 1);
  EXPECT_EQ(s->soil.point_count, 2);
  EXPECT_EQ(s->pile.closed_end, 0);
  EXPECT_EQ(s->pile.outside_diameter, 24.0);
  EXPECT_EQ(s->pile.inside_diameter, 23.0);
  EXPECT_EQ(s->pile.elastic_modulus, 29000.0);
  EXPECT_EQ(s->pile.input_pile_length, 70.0);
  EXPECT_EQ(s->pile.stickup_length, 5.0);
  EXPECT_EQ(s->pile.length_increment, 1.0);
  EXPECT_EQ(s->pile.pile_type, 1);
  EXPECT_EQ(s->run.load_transfer_method, 4);
  EXPECT_EQ(s->run.method_selected(4), 1);
  EXPECT_EQ(s->soil.deepest_soil_depth, 100.0);
  EXPECT_EQ(s->soil.point_depth(2), 100.0);
  EXPECT_EQ(s->soil.soil(2, soil_col::UNDRAINED_STRENGTH), 1.5);  // 1500 psf
  EXPECT_EQ(s->run.loading_type, 2);
  EXPECT_EQ(s->run.tension_reduction_factor, 1.0);
  EXPECT_EQ(s->soil.water_table_depth, WATER_TABLE_NONE);  // 110 pcf everywhere
}

TEST(InputDataFile, ProjectTextsAreTheFirst72CharactersPaddedTo255) {
  InputFileBuilder b;
  // 72 characters and 183 blanks make 255, so 'CUT' is lost; 'Job 1' has 5 characters and gets 250
  // blanks. The empty designer line still counts as a record, unlike a blank line among numbers,
  // which is passed over. Reading with CRLF ends shows that no carriage return gets into the
  // padding.
  b.description = std::string(72, 'a') + "CUT";
  b.designer = "";
  const auto s = read_input_text(b.text("\r\n"));
  EXPECT_EQ(s->texts.project_description, std::string(72, 'a') + std::string(183, ' '));
  EXPECT_EQ(s->texts.designer_name, std::string(255, ' '));
  EXPECT_EQ(s->texts.job_number, "Job 1" + std::string(250, ' '));
}

// Expected results for the optional numbers after the seventh on the pile record line.
struct PileLineCase {
  const char* line;
  int elevation_option;
  double reference_elevation;
  int averaging_option;
  double averaging_diameters;
};

TEST(InputDataFile, PileRecordLineOptionalItems) {
  // The 8th number is the elevation option, the 9th the reference elevation and the 10th the
  // averaging option. Options are cut to whole numbers toward zero: 1.9 gives 1, 2.7 gives 2 and
  // -1.7 gives -1. A missing 10th number gives averaging option 1. The diameters follow from the
  // option: 0 gives 0, 1 gives 1.5, 2 gives 3, and 5 gives 1.5 like option 1.
  const PileLineCase cases[] = {
      {"0 0 24 23 29000 70 5", 0, 0.0, 1, 1.5},
      {"0 0 24 23 29000 70 5 1.9", 1, 0.0, 1, 1.5},
      {"0 0 24 23 29000 70 5 1 100.5", 1, 100.5, 1, 1.5},
      {"0 0 24 23 29000 70 5 0 0 2.7", 0, 0.0, 2, 3.0},
      {"0 0 24 23 29000 70 5 0 0 0", 0, 0.0, 0, 0.0},
      {"0 0 24 23 29000 70 5 0 0 5", 0, 0.0, 5, 1.5},
      {"0 0 24 23 29000 70 5 0 0 -0.5", 0, 0.0, 0, 0.0},  // truncated toward zero
      {"0 0 24 23 29000 70 5 0 0 0 0", 0, 0.0, 1, 1.5},   // 11 numbers: the 10th is not used
      {"0,0,24,23,29000,70,5,-1.7,12,2", -1, 12.0, 2, 3.0},
  };
  for (const auto& c : cases) {
    InputFileBuilder b;
    b.pile_line = c.line;
    const auto s = read_input_text(b.text());
    EXPECT_EQ(s->run.elevation_output_option, c.elevation_option) << c.line;
    EXPECT_EQ(s->run.reference_elevation, c.reference_elevation) << c.line;
    EXPECT_EQ(s->run.tip_averaging_option, c.averaging_option) << c.line;
    EXPECT_EQ(s->run.tip_averaging_diameters, c.averaging_diameters) << c.line;
  }
}

TEST(InputDataFile, PileRecordLineKeepsFiftyNumbersOfItsFirst1000Characters) {
  InputFileBuilder b;
  // 55 numbers: the list holds the first 50.
  b.pile_line = "0 0 24 23 29000 70 5";
  // The line starts with 7 numbers and the loop adds 48, which makes 55.
  for (int i = 8; i <= 55; ++i) b.pile_line += " 0";
  auto s = read_input_text(b.text());
  EXPECT_EQ(s->pile_record_list.size(), 50u);
  // The tenth number is 0 here, but the list is longer than 10, so the option takes its default of
  // 1.
  EXPECT_EQ(s->run.tip_averaging_option, 1);
  // A number beyond the 1000th character is cut off with the line.
  b.pile_line = "0 0 24 23 29000 70 5" + std::string(1000, ' ') + "0 0 2";
  s = read_input_text(b.text());
  EXPECT_EQ(s->pile_record_list.size(), 7u);
  EXPECT_EQ(s->files.pile_record_line.size(), 1000u);
}

TEST(InputDataFile, SectionGeometryFromThePileRecordLine) {
  struct Case {
    int units;
    const char* line;
    double outside, inside, input_outside, tip_area, input_tip_area;
  };
  // The first number on the line is the perimeter and the second the tip area. A given perimeter
  // replaces both diameters: 37.6992 makes the outside about 12 in and the inside 0, while
  // input_outside_diameter still holds 24. EXPECT_EQ allows no tolerance, so the divisor is
  // written out with the digits of its single-precision value.
  const Case cases[] = {
      // Perimeter 0: the diameters as given.
      {1, "0 0 24 23 29000 70 5", 24.0, 23.0, 24.0, 0.0, 0.0},
      // Perimeter 37.6992 in: equivalent diameter 37.6992 / 3.1416 (single-precision 3.1416),
      // solid section; the diameter as given is kept for the echo.
      {1, "37.6992 0 24 23 29000 70 5", 37.6992 / 3.1415998935699463, 0.0, 24.0, 0.0, 0.0},
      // English tip area in in2 is held in ft2: 144 / 144 = 1.
      {1, "0 144 24 23 29000 70 5", 24.0, 23.0, 24.0, 1.0, 144.0},
      // SI tip area in m2 as given.
      {2, "0 0.1 610 585 200000000 21 1.5", 610.0, 585.0, 610.0, 0.1, 0.1},
  };
  for (const auto& c : cases) {
    InputFileBuilder b;
    // The first number is the unit system. The 2 is the count of soil points and has to match the
    // builder's four soil strings, two for each point.
    b.units_and_counts = std::to_string(c.units) + " 1 2 0";
    b.pile_line = c.line;
    const auto s = read_input_text(b.text());
    EXPECT_EQ(s->pile.outside_diameter, c.outside) << c.line;
    EXPECT_EQ(s->pile.inside_diameter, c.inside) << c.line;
    EXPECT_EQ(s->pile.input_outside_diameter, c.input_outside) << c.line;
    EXPECT_EQ(s->pile.tip_area, c.tip_area) << c.line;
    EXPECT_EQ(s->pile.input_tip_area, c.input_tip_area) << c.line;
  }
}

TEST(InputDataFile, EnhancedEndSectionAndItsDefault) {
  struct Case {
    const char* pile_line;
    const char* end_section;
    double length, inside;
    int given;
  };
  // The default length comes from the full 60 ft, not from the 55 ft below the stick-up. A length
  // of 0.000009 counts as none given, and the diameter of 12 beside it is dropped too, in favour
  // of the pile's 23. The subtracted 1e-7 is spelled out as its single-precision value because the
  // comparison is exact.
  const Case cases[] = {
      // None given: the total length less 1e-7 (single precision), the pile's inside diameter.
      {"0 0 24 23 29000 60 5", "0 0 0", 60.0 - 1.0000000116860974e-07, 23.0, 0},
      {"0 0 24 23 29000 60 5", "0.000009 12 0", 60.0 - 1.0000000116860974e-07, 23.0, 0},
      // A noncircular section has no inside diameter.
      {"37.6992 0 24 23 29000 60 5", "0 0 0", 60.0 - 1.0000000116860974e-07, 0.0, 0},
      {"0 0 24 23 29000 60 5", "5 20 0", 5.0, 20.0, 1},
  };
  for (const auto& c : cases) {
    InputFileBuilder b;
    b.pile_line = c.pile_line;
    b.end_section = c.end_section;
    const auto s = read_input_text(b.text());
    EXPECT_EQ(s->pile.end_section_length, c.length) << c.end_section;
    EXPECT_EQ(s->pile.end_section_inside_diameter, c.inside) << c.end_section;
    EXPECT_EQ(s->pile.end_section_given, c.given) << c.end_section;
  }
}

TEST(InputDataFile, CptOptionNeedsTheFlagAndACptMethod) {
  struct Case {
    const char* options;
    const char* flags;
    int cpt_option;
  };
  // The sixth number of the options is the CPT flag. The third row selects methods 1 to 5 and
  // still gives 0, so none of these is a CPT method; the first row needs just method 9, and the
  // second adds 6, 7 and 8. A 2 does not count as 1 in either record.
  const Case cases[] = {
      {"0 1 1 0 4 1 0", "0 0 0 1 0 0 0 0 1", 1},
      {"0 1 1 0 4 1 0", "0 0 0 1 0 1 1 1 1", 1},
      {"0 1 1 0 4 1 0", "1 1 1 1 1 0 0 0 0", 0},
      {"0 1 1 0 4 0 0", "0 0 0 0 0 1 0 0 0", 0},
      {"0 1 1 0 4 2 0", "0 0 0 0 0 1 0 0 0", 0},
      {"0 1 1 0 4 1 0", "0 0 0 0 0 2 0 0 0", 0},  // a flag counts only when it is 1
  };
  for (const auto& c : cases) {
    InputFileBuilder b;
    b.pile_options = c.options;
    b.method_flags = c.flags;
    EXPECT_EQ(read_input_text(b.text())->run.cpt_option, c.cpt_option)
        << c.options << " / " << c.flags;
  }
}

// One soil point pair read in the given unit system; returns the state.
std::unique_ptr<State> read_point(int units, const std::string& first, const std::string& second) {
  InputFileBuilder b;
  b.units_and_counts = std::to_string(units) + " 1 2 0";
  // These two strings are the two records of point 1, so results are looked up at index 1. Point 2
  // keeps the builder's records.
  b.soil[0] = first;
  b.soil[1] = second;
  return read_input_text(b.text());
}

TEST(InputDataFile, SoilPointConversionsAndDefaults) {
  struct Case {
    const char* what;
    int units;
    const char* first;   // depth, columns 1-5
    const char* second;  // columns 6-19
    int column;
    double expected;
  };
  //                         6    7     8    9   10  11   12   13  14 15 16 17 18   19
  const char* english = "5 100 1000 500 7  20 2500 300 40  1  1  0  0.1  0.8";
  const Case cases[] = {
      {"sand: blow count moved to column 10", 1, "0 1 0 110 30 0", english, 10, 500.0},
      {"sand: column 9 cleared", 1, "0 1 0 110 30 0", english, 9, 0.0},
      {"silt: remolded strength psf to ksf", 1, "0 3 0 110 0 0", english, 9, 0.5},
      {"silt: column 10 as read", 1, "0 3 0 110 0 0", english, 10, 7.0},
      {"type 1.0000001 is not sand", 1, "0 1.0000001 0 110 0 0", english, 9, 0.5},
      {"type 1.0000001 keeps column 10", 1, "0 1.0000001 0 110 0 0", english, 10, 7.0},
      {"English max friction 5 psf", 1, "0 2 0 110 0 0", english, 6, 0.005},
      {"English max bearing 100 psf", 1, "0 2 0 110 0 0", english, 7, 0.1},
      {"English undrained 1000 psf", 1, "0 2 0 110 0 0", english, 8, 1.0},
      {"English PI as read", 1, "0 2 0 110 0 0", english, 11, 20.0},
      {"English cone resistance stays psf", 1, "0 2 0 110 0 0", english, 12, 2500.0},
      {"English user friction stays psf", 1, "0 2 0 110 0 0", english, 13, 300.0},
      {"English user bearing stays psf", 1, "0 2 0 110 0 0", english, 14, 40.0},
      {"English z peak stays in", 1, "0 2 0 110 0 0", english, 18, 0.1},
      {"SI z peak 5 mm to m", 2, "0 2 0 18 0 0", "5 100 50 20 7 20 2500 0 0 1 1 0 5 0.8", 18,
       0.005},
      {"SI undrained kPa as read", 2, "0 2 0 18 0 0", "5 100 50 20 7 20 2500 0 0 1 1 0 5 0.8", 8,
       50.0},
      {"SI max friction kPa as read", 2, "0 2 0 18 0 0", "5 100 50 20 7 20 2500 0 0 1 1 0 5 0.8", 6,
       5.0},
      {"max friction 0 defaulted", 1, "0 2 0 110 0 0", "0 0 1000 0 0 0 0 0 0 1 1 0 0 0", 6,
       9999999.0},
      // A negative maximum is refused (tests/input/bad_input_test.cpp); 9999999 as typed is the
      // no-limit value itself in SI, and a limit of 9999.999 ksf in English.
      {"SI max friction 9999999 kPa", 2, "0 2 0 18 0 0",
       "9999999 0 50 20 7 20 2500 0 0 1 1 0 5 0.8", 6, 9999999.0},
      {"English max friction 9999999 psf", 1, "0 2 0 110 0 0",
       "9999999 0 1000 0 0 0 0 0 0 1 1 0 0 0", 6, 9999.999},
      {"max bearing 0 defaulted", 1, "0 2 0 110 0 0", "0 0 1000 0 0 0 0 0 0 1 1 0 0 0", 7,
       9999999.0},
      // Defaulted after the conversion: 1e-8 psf is 1e-11 ksf, below 1e-10.
      {"max friction tiny after conversion", 1, "0 2 0 110 0 0",
       "1e-8 0 1000 0 0 0 0 0 0 1 1 0 0 0", 6, 9999999.0},
  };
  for (const auto& c : cases) {
    const auto s = read_point(c.units, c.first, c.second);
    EXPECT_DOUBLE_EQ(s->soil.soil(1, c.column), c.expected) << c.what;
  }
}

TEST(InputDataFile, MaximumDefaultFlags) {
  // Friction of 5 and bearing of 0 in the same record show that the two flags are set
  // independently.
  auto s = read_point(1, "0 2 0 110 0 0", "5 0 1000 0 0 0 0 0 0 1 1 0 0 0");
  EXPECT_EQ(s->soil.max_friction_defaulted(1), 0);  // 5 psf is a limit
  EXPECT_EQ(s->soil.max_bearing_defaulted(1), 1);
  EXPECT_EQ(s->soil.max_friction_defaulted(2), 1);  // the builder's second point gives 0 0
  EXPECT_EQ(s->soil.max_bearing_defaulted(2), 1);
}

TEST(InputDataFile, WaterTableAtTheFirstBuoyantPoint) {
  struct Case {
    int units;
    double weights[4];
    double expected;
  };
  // Points at depths 0, 10, 10 and 20.
  const Case cases[] = {
      {1, {120, 62.6, 62.6, 60}, 10.0}, {1, {120, 120, 62.6, 60}, 10.0},  // point 3, also at 10 ft
      {1, {120, 120, 120, 60}, 20.0},   {1, {60, 50, 50, 40}, 0.0},  // later points do not move it
      {1, {120, 75, 75, 75}, 99999.0},                               // 75 pcf is not below 75
      {2, {19, 12, 12, 12}, 99999.0},                                // 12 kN/m3 is not below 12
      {2, {19, 11.9, 11.9, 10}, 10.0},  {1, {120, 120, 120, 120}, 99999.0},
  };
  // Points 2 and 3 share depth 10, as at a layer boundary. The water table is 10 whether the
  // weight first drops at point 2 or at point 3, and 99999 means that no point is buoyant.
  const double depths[4] = {0, 10, 10, 20};
  for (const auto& c : cases) {
    InputFileBuilder b;
    b.units_and_counts = std::to_string(c.units) + " 1 4 0";
    // Four points need eight records, to match the count of 4 in record 4. A mismatch would make
    // the reader take later records as soil data, or soil data as later records.
    b.soil.clear();
    for (int p = 0; p < 4; ++p) {
      // std::to_string writes six decimals, so 62.6 is read back from '62.600000' with the same
      // value.
      b.soil.push_back(std::to_string(depths[p]) + " 2 0 " + std::to_string(c.weights[p]) + " 0 0");
      b.soil.push_back("0 0 1000 0 0 0 0 0 0 1 1 0 0 0");
    }
    EXPECT_EQ(read_input_text(b.text())->soil.water_table_depth, c.expected)
        << c.units << " " << c.weights[1];
  }
}

// Records whose groups decide where the next record starts.
TEST(InputDataFile, MultiplierCountOfOneReadsNoRowAndLeavesNoTable) {
  InputFileBuilder b;
  // Option 1 with a count of 1 is followed by no row, while a count of 2 is followed by two. A
  // reader that expected a row here would take the lines of the tip movement group for it, and the
  // checks on that group would fail.
  b.tz_multipliers = "1\n1";
  b.tip_movements = "1\n3\n0.01\n0.02\n0.05";
  const auto s = read_input_text(b.text());
  // The record after the count is the tip movement option.
  EXPECT_EQ(s->load_transfer.tip_movement_list_option, 1);
  EXPECT_EQ(s->load_transfer.tip_movement_count, 3);
  EXPECT_EQ(s->load_transfer.tip_movement_list(3), 0.05);
  // No rows were read, so there is no table to scale the t-z curves by.
  EXPECT_EQ(s->load_transfer.tz_multiplier_option, 0);
  EXPECT_EQ(s->load_transfer.tz_multiplier_count, 0);
}

TEST(InputDataFile, MultiplierTableWithRows) {
  InputFileBuilder b;
  // A row holds a depth, the load multiplier and the movement multiplier, in that order.
  b.tz_multipliers = "1\n2\n0 1.0 1.0\n50 0.5, 2.0";
  const auto s = read_input_text(b.text());
  EXPECT_EQ(s->load_transfer.tz_multiplier_option, 1);
  EXPECT_EQ(s->load_transfer.tz_multiplier_count, 2);
  EXPECT_EQ(s->load_transfer.tz_multiplier_depth(2), 50.0);
  EXPECT_EQ(s->load_transfer.tz_load_multiplier(2), 0.5);
  EXPECT_EQ(s->load_transfer.tz_movement_multiplier(2), 2.0);
}

TEST(InputDataFile, OptionsOtherThanOneOpenNoGroup) {
  InputFileBuilder b;
  b.verification = "2";  // no count follows: the next record is the loading
  b.loading = "1 0.7";
  b.tz_multipliers = "2";
  b.tip_movements = "-1";
  b.tip_curve = "3";
  const auto s = read_input_text(b.text());
  const auto& lt = s->load_transfer;
  // The verification option keeps the 2 that was read, unlike the three options checked further
  // down, which are set to 0; for this group the count of 0 tells that there are no depths.
  EXPECT_EQ(lt.verification_option, 2);
  EXPECT_EQ(lt.verification_depth_count, 0);
  EXPECT_EQ(s->run.loading_type, 1);
  EXPECT_EQ(s->run.tension_reduction_factor, 0.7);
  // The later stages apply a table, a list or multipliers when the option is above 0; none was
  // read, so none is announced.
  EXPECT_EQ(lt.tz_multiplier_option, 0);
  EXPECT_EQ(lt.tip_movement_list_option, 0);
  EXPECT_EQ(lt.tip_curve_multiplier_option, 0);
  EXPECT_EQ(lt.tip_load_multiplier, 0.0);
}

TEST(InputDataFile, AllGroupsPresent) {
  InputFileBuilder b;
  b.verification = "1\n3\n10\n20.5\n30";
  // The load multiplier comes first and the movement multiplier second.
  b.tip_curve = "1\n2.0 0.5";
  const auto s = read_input_text(b.text());
  const auto& lt = s->load_transfer;
  EXPECT_EQ(lt.verification_depth_count, 3);
  EXPECT_EQ(lt.verification_depth(2), 20.5);
  EXPECT_EQ(lt.verification_depth(3), 30.0);
  EXPECT_EQ(lt.tip_curve_multiplier_option, 1);
  EXPECT_EQ(lt.tip_load_multiplier, 2.0);
  EXPECT_EQ(lt.tip_movement_multiplier, 0.5);
}

TEST(InputDataFile, AreaRowsAreReadWhateverTheAreaOption) {
  InputFileBuilder b;
  // The second number is the area option, here 0. If the rows were left unread because of it, '0
  // 20' would be taken as the critical depth record and give option 0 and depth 20.
  b.area_table = "3 0\n0 20\n30 22\n60 25";
  b.critical_depth = "2 35.5";
  const auto s = read_input_text(b.text());
  EXPECT_EQ(s->pile.section_count, 3);
  EXPECT_EQ(s->pile.area_option, 0);
  EXPECT_EQ(s->pile.section_distance(3), 60.0);
  EXPECT_EQ(s->pile.section_area(3), 25.0);
  // The record after the rows is the critical depth.
  EXPECT_EQ(s->run.critical_depth_option, 2);
  EXPECT_EQ(s->run.critical_depth, 35.5);
}

// The rows of an area table that the area option does not use are read and not judged.
TEST(InputDataFile, AnUnusedAreaTableIsNotChecked) {
  InputFileBuilder b;
  // The repeated distance of 10 and the areas 0 and -5 are stored as they stand. An exception from
  // the reader would fail the test before the checks.
  b.area_table = "2 1\n10 0\n10 -5";
  const auto s = read_input_text(b.text());
  EXPECT_EQ(s->pile.section_count, 2);
  EXPECT_EQ(s->pile.section_area(2), -5.0);
}

TEST(InputDataFile, RecordSplitAcrossLinesWithTrailingComment) {
  InputFileBuilder b;
  // Record 7 over two lines with a blank line between and a comment after its last item.
  b.pile_options = "0 1.5 1\n\n0 4, 1 1   increments, type, taper, method / cpt / lrfd";
  // Record 6: two numbers where three are expected; the third comes from the next line, and
  // the rest of that line is skipped.
  b.end_section = "0 0\n2.5 99 99";
  const auto s = read_input_text(b.text());
  EXPECT_EQ(s->pile.length_increment, 1.5);
  EXPECT_EQ(s->pile.pile_type, 1);
  EXPECT_EQ(s->run.load_transfer_method, 4);
  EXPECT_EQ(s->run.cpt_flag, 1);
  EXPECT_EQ(s->run.lrfd_option, 1);
  EXPECT_EQ(s->pile.input_batter_angle, 2.5);
  EXPECT_EQ(s->run.method_selected(4), 1);  // record 8 follows unshifted
}

TEST(InputDataFile, WindowsLineEndsReadTheSame) {
  InputFileBuilder b;
  b.verification = "1\n2\n10\n20";
  b.area_table = "2 2\n0 20\n60 25";
  // The same records are read with both line ends, and a carriage return left on a text line or in
  // the raw pile line would make the two states differ.
  const auto lf = read_input_text(b.text("\n"));
  const auto crlf = read_input_text(b.text("\r\n"));
  EXPECT_EQ(lf->texts.project_description, crlf->texts.project_description);
  EXPECT_EQ(lf->files.pile_record_line, crlf->files.pile_record_line);
  EXPECT_EQ(lf->pile_record_list, crlf->pile_record_list);
  EXPECT_EQ(crlf->load_transfer.verification_depth(2), 20.0);
  EXPECT_EQ(crlf->pile.section_area(2), 25.0);
  for (int p = 1; p <= 2; ++p)
    for (int c = 1; c <= soil_col::COUNT; ++c)
      EXPECT_EQ(lf->soil.soil(p, c), crlf->soil.soil(p, c)) << p << "," << c;
}

TEST(InputDataFile, ClosesTheUnitAndReadsNothingAfterTheLastRecord) {
  // The unit is opened here and not through read_input_text, so that it can still be asked about
  // its state after the reading.
  InputUnit unit(7, "input data file");
  unit.open_text(InputFileBuilder{}.text() + "trailing text that is never read\n", "pile.dat");
  auto state = std::make_unique<State>();
  read_input_data_file(*state, unit);
  EXPECT_FALSE(unit.is_open());
}

TEST(InputDataFile, ASecondReadingKeepsNothingOfTheFirst) {
  InputFileBuilder first;
  first.verification = "1\n2\n10\n20";
  first.tz_multipliers = "1\n2\n0 1 1\n50 2 2";
  first.tip_curve = "1\n2 2";
  auto state = std::make_unique<State>();
  {
    // The inner block ends the first unit's life before another with the same number is opened.
    InputUnit unit(7, "input data file");
    unit.open_text(first.text(), "pile.dat");
    read_input_data_file(*state, unit);
  }
  // The second file leaves its optional groups closed, so whatever they hold afterwards could only
  // come from the first file.
  InputFileBuilder second;
  second.units_and_counts = "1 1 2 0";
  second.soil[1] = "0 0 1000 0 0 0 0 0 0 1 1 0 0 0";
  InputUnit unit(7, "input data file");
  unit.open_text(second.text(), "pile.dat");
  read_input_data_file(*state, unit);
  const auto& lt = state->load_transfer;
  EXPECT_EQ(lt.verification_depth_count, 0);
  // The count is 0, so this entry lies beyond the list in use. It is read on purpose: the 10 of
  // the first file must be gone, as must the depth of 50 and the multiplier of 2 checked next.
  EXPECT_EQ(lt.verification_depth(1), 0.0);
  EXPECT_EQ(lt.tz_multiplier_depth(2), 0.0);
  EXPECT_EQ(lt.tip_load_multiplier, 0.0);
  EXPECT_EQ(state->soil.water_table_depth, WATER_TABLE_NONE);
}

}  // namespace
}  // namespace varno
