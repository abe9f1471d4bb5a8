// Every bad input ends the run with a message naming the file, the line, the record and what
// was wrong.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/errors.h"
#include "input/input_file_builder.h"

namespace varno {
namespace {

using testing::InputFileBuilder;

// The builder's file: lines 1-3 texts, 4 units and counts, 5 pile record line, 6 end section,
// 7 pile options, 8 method flags, 9 soil depth, 10-13 two soil points, 14 verification,
// 15 loading, 16 clay/plug, 17 area table, 18 critical depth, 19 t-z multipliers, 20 tip
// movements, 21 tip curve multipliers.
struct BadInput {
  // Printed with a failure, since all cases share one test and the message alone may not tell
  // which of them failed.
  const char* what;
  // Builds the file's text when the test calls it, so each case starts from a new builder and no
  // change carries over to the next.
  std::function<std::string()> file;
  // The complete text of the exception, compared for equality: a changed line number, item name or
  // unit fails the case, not only changed wording.
  const char* message;
};

std::string with(const std::function<void(InputFileBuilder&)>& change) {
  InputFileBuilder b;
  change(b);
  return b.text();
}

std::string first_lines(int count) {
  const std::string all = InputFileBuilder{}.text();
  std::size_t pos = 0;
  for (int i = 0; i < count; ++i) pos = all.find('\n', pos) + 1;
  return all.substr(0, pos);
}

std::string four_points(const std::function<void(InputFileBuilder&)>& change) {
  return with([&](InputFileBuilder& b) {
    // The third number is the point count and must agree with the eight soil lines below; with
    // another count the reader would take soil lines for later records, or later records for soil.
    b.units_and_counts = "1 1 4 0";
    // Points 2 and 3 share the depth 50, the bottom of one layer and the top of the next. Equal
    // depths are therefore legal, and only a decrease, such as 40 after 50, is refused.
    b.soil = {"0 2 0 110 0 0",   "0 0 500 500 1 20 0 0 0 1 1 0 0 0",
              "50 2 0 110 0 0",  "0 0 900 900 1 20 0 0 0 1 1 0 0 0",
              "50 2 0 110 0 0",  "0 0 900 900 1 20 0 0 0 1 1 0 0 0",
              "100 2 0 110 0 0", "0 0 1500 1500 1 20 0 0 0 1 1 0 0 0"};
    // Runs after the four points are in place, so a case can overwrite a single record of them.
    change(b);
  });
}

// A macro and not a constant, because the compiler joins neighbouring string literals into one and
// the messages below rely on that. The unit number, the description and the file name must match
// those that the test gives its unit, and the closing comma and blank lead straight into "line" or
// "end of file".
#define UNIT7 "unit 7 (input data file 'pile.dat'), "

// The reader stops at its first complaint, so the values are picked to reach one check. 82 points
// are even, so only the capacity of 80 is at stake; 1 is both odd and below 2, and the expected
// text shows that the lower bound is tested first. Counts such as 101 come without their rows: the
// count has to be refused before a row is read, or the end of the file or a wrong item would be
// reported instead. After an early end the message gives the last line read, otherwise the line
// that holds the item.
const BadInput kBadInputs[] = {
    {"empty file", [] { return std::string(); },
     UNIT7 "end of file after line 0, record 1 (project description): the file ends before "
           "this record"},
    {"file ends after record 6", [] { return first_lines(6); },
     UNIT7 "end of file after line 6, record 7 (increments, pile type and method options): the "
           "file ends before item 'zero_friction_length' is read"},
    {"file ends before record 17", [] { return first_lines(20); },
     UNIT7 "end of file after line 20, record 17 (tip curve multiplier option): the file ends "
           "before item 'tip_curve_multiplier_option' is read"},
    {"tip curve multipliers missing", [] { return with([](auto& b) { b.tip_curve = "1"; }); },
     UNIT7 "end of file after line 21, record 17a (tip curve multipliers): the file ends before "
           "item 'tip_load_multiplier' is read"},
    {"real in an integer item",
     [] { return with([](auto& b) { b.units_and_counts = "1.0 1 2 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'unit_system': '1.0' has a decimal point "
           "or an exponent; an integer is expected"},
    {"exponent in an integer item",
     [] { return with([](auto& b) { b.clay_plug_long = "0 1e0 0"; }); },
     UNIT7 "line 16, record 12 (clay, plug and long-pile options): item 'plug_condition': "
           "'1e0' has a decimal point or an exponent; an integer is expected"},
    {"unknown unit system", [] { return with([](auto& b) { b.units_and_counts = "3 1 2 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'unit_system': 3 is not a unit system "
           "(1 English, 2 SI)"},
    {"printing increment 0", [] { return with([](auto& b) { b.units_and_counts = "1 0 2 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'printing_increment': 0 is below 1; every "
           "n-th result row is printed, n at least 1"},
    {"82 profile points", [] { return with([](auto& b) { b.units_and_counts = "1 1 82 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'point_count': 82 exceeds the capacity of "
           "80 soil profile points"},
    {"one profile point", [] { return with([](auto& b) { b.units_and_counts = "1 1 1 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'point_count': 1 is below 2; every soil "
           "layer has a top and a bottom point"},
    {"no profile point", [] { return with([](auto& b) { b.units_and_counts = "1 1 0 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'point_count': 0 is below 2; every soil "
           "layer has a top and a bottom point"},
    {"odd point count", [] { return with([](auto& b) { b.units_and_counts = "1 1 3 0"; }); },
     UNIT7 "line 4, record 4 (units and counts): item 'point_count': 3 is odd; every soil layer "
           "has a top and a bottom point"},
    {"pile line of six numbers",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 70"; }); },
     UNIT7 "line 5, record 5 (pile record line): the line holds 6 numbers; at least 7 are needed "
           "(perimeter, tip area, outside diameter, inside diameter, elastic modulus, pile "
           "length, stick-up)"},
    {"blank pile line", [] { return with([](auto& b) { b.pile_line = "   "; }); },
     UNIT7 "line 5, record 5 (pile record line): the line holds 0 numbers; at least 7 are needed "
           "(perimeter, tip area, outside diameter, inside diameter, elastic modulus, pile "
           "length, stick-up)"},
    {"word on the pile line",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 70 five"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 7 of the line: 'five' is not a number"},
    {"comment on the pile line",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 70 5 pile data"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 8 of the line: 'pile' is not a number"},
    {"elevation option beyond an integer",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 70 5 1e20"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 8 of the line (elevation_output_option) "
           "is outside the range of an integer option"},
    {"length increment 0", [] { return with([](auto& b) { b.pile_options = "0 0 1 0 4 0 0"; }); },
     UNIT7 "line 7, record 7 (increments, pile type and method options): item "
           "'length_increment': 0 is not positive; the computation increment along the pile must "
           "be greater than 0"},
    {"negative length increment",
     [] { return with([](auto& b) { b.pile_options = "0 -1 1 0 4 0 0"; }); },
     UNIT7 "line 7, record 7 (increments, pile type and method options): item "
           "'length_increment': -1 is not positive; the computation increment along the pile "
           "must be greater than 0"},
    {"repeat count", [] { return with([](auto& b) { b.method_flags = "9*0"; }); },
     UNIT7 "line 8, record 8 (method selection): item 'method_selected(1)': '9*0' is a repeat "
           "count; write each value out"},
    {"real too large", [] { return with([](auto& b) { b.depth_and_area = "1e999 0"; }); },
     UNIT7 "line 9, record 9 (soil depth and section area): item 'deepest_soil_depth': '1e999' "
           "is outside the range of numbers that can be held"},
    {"letters in a soil record",
     [] { return four_points([](auto& b) { b.soil[5] = "0 abc 900 900 1 20 0 0 0 1 1 0 0 0"; }); },
     UNIT7 "line 15, soil point 3, second record: item 'max_unit_bearing': 'abc' is not a "
           "number"},
    {"soil record cut short by the file's end", [] { return first_lines(12); },
     UNIT7 "end of file after line 12, soil point 2, second record: the file ends before item "
           "'max_unit_friction' is read"},
    {"empty value in a soil record",
     [] { return with([](auto& b) { b.soil[0] = "0, 2,, 110 0 0"; }); },
     UNIT7 "line 10, soil point 1, first record: item 'earth_pressure_coefficient': an empty "
           "value (a comma with no value before it) is not accepted; every item must be written "
           "out"},
    {"slash in a soil record", [] { return with([](auto& b) { b.soil[0] = "0 2 0 110 /"; }); },
     UNIT7 "line 10, soil point 1, first record: item 'friction_angle': a slash ends "
           "the record before this item is read; every item must be written out"},
    {"101 verification depths", [] { return with([](auto& b) { b.verification = "1\n101"; }); },
     UNIT7 "line 15, record 10a (verification depth count): item 'verification_depth_count': "
           "101 exceeds the capacity of 100 verification depths"},
    {"letters in a verification depth",
     [] { return with([](auto& b) { b.verification = "1\n2\n10\nten"; }); },
     UNIT7 "line 17, verification depth 2: item 'verification_depth': 'ten' is not a number"},
    {"101 area rows", [] { return with([](auto& b) { b.area_table = "101 2"; }); },
     UNIT7 "line 17, record 13 (area table count and area option): item 'section_count': 101 "
           "exceeds the capacity of 100 area table rows"},
    {"area table asked for without rows",
     [] { return with([](auto& b) { b.area_table = "0 2"; }); },
     UNIT7 "line 17, record 13 (area table count and area option): item 'section_count': 0: "
           "area option 2 takes the axial stiffness from the table of cross-section areas, "
           "which needs at least one row"},
    {"area table row without area",
     [] { return with([](auto& b) { b.area_table = "2 3\n0 20\n60 0"; }); },
     UNIT7 "line 19, area table row 2: item 'section_area': 0 is below 0.0000155001 in2; a "
           "section must have an area to carry load"},
    {"two area table rows at one distance",
     [] { return with([](auto& b) { b.area_table = "2 2\n10 20\n10 25"; }); },
     UNIT7 "line 19, area table row 2: item 'section_distance': 10 is not below the distance 10 "
           "of row 1; the distances must increase down the pile"},
    {"elastic modulus 0", [] { return with([](auto& b) { b.pile_line = "0 0 24 23 0 70 5"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 5 of the line (elastic_modulus): 0 is "
           "below 145.038 psi, softer than any pile material (the axial stiffness divides by it)"},
    {"101 multiplier rows", [] { return with([](auto& b) { b.tz_multipliers = "1\n101"; }); },
     UNIT7 "line 20, record 15a (t-z multiplier count): item 'tz_multiplier_count': 101 exceeds "
           "the capacity of 100 t-z multiplier rows"},
    {"multiplier row with two values",
     [] { return with([](auto& b) { b.tz_multipliers = "1\n2\n0 1 1\n50 2 x"; }); },
     UNIT7 "line 22, t-z multiplier row 2: item 'tz_movement_multiplier': 'x' is not a number"},
    {"21 tip movements", [] { return with([](auto& b) { b.tip_movements = "1\n21"; }); },
     UNIT7 "line 21, record 16a (tip movement count): item 'tip_movement_count': 21 exceeds the "
           "capacity of 20 assumed tip movements"},
    // A negative count would read no rows and then stand for the size of its table.
    {"negative area row count", [] { return with([](auto& b) { b.area_table = "-2 2"; }); },
     UNIT7 "line 17, record 13 (area table count and area option): item 'section_count': -2 is "
           "negative; a count of area table rows is 0 or more"},
    {"negative verification depth count",
     [] { return with([](auto& b) { b.verification = "1\n-1"; }); },
     UNIT7 "line 15, record 10a (verification depth count): item 'verification_depth_count': -1 "
           "is negative; a count of verification depths is 0 or more"},
    {"negative multiplier row count",
     [] { return with([](auto& b) { b.tz_multipliers = "1\n-3"; }); },
     UNIT7 "line 20, record 15a (t-z multiplier count): item 'tz_multiplier_count': -3 is "
           "negative; a count of t-z multiplier rows is 0 or more"},
    {"negative tip movement count", [] { return with([](auto& b) { b.tip_movements = "1\n-1"; }); },
     UNIT7 "line 21, record 16a (tip movement count): item 'tip_movement_count': -1 is negative; "
           "a count of assumed tip movements is 0 or more"},
    // Values that the analysis cannot use: each would give a wrong capacity or a division by
    // zero later, instead of a message now.
    {"pile type 0", [] { return with([](auto& b) { b.pile_options = "0 1 0 0 4 0 0"; }); },
     UNIT7 "line 7, record 7 (increments, pile type and method options): item 'pile_type': 0 is "
           "not a pile type (1 steel pipe to 7 tapered monotube)"},
    {"pile type 8", [] { return with([](auto& b) { b.pile_options = "0 1 8 0 4 0 0"; }); },
     UNIT7 "line 7, record 7 (increments, pile type and method options): item 'pile_type': 8 is "
           "not a pile type (1 steel pipe to 7 tapered monotube)"},
    {"negative pile length",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 -70 -75"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 6 of the line (pile_length): -70 is "
           "negative; the total length of the pile is 0 or more"},
    {"negative stick-up",
     [] { return with([](auto& b) { b.pile_line = "0 0 24 23 29000 70 -5"; }); },
     UNIT7 "line 5, record 5 (pile record line): number 7 of the line (stickup_length): -5 is "
           "negative; the length above the ground surface is 0 or more (a pile head below the "
           "ground surface is not provided for)"},
    {"length increment deeper than the soil",
     [] { return with([](auto& b) { b.pile_options = "0 150 1 0 4 0 0"; }); },
     UNIT7 "line 9, record 9 (soil depth and section area): item 'deepest_soil_depth': 100 is "
           "less than the length increment 150 of record 7; the soil column would hold no "
           "segment"},
    {"negative first depth", [] { return with([](auto& b) { b.soil[0] = "-2 2 0 110 0 0"; }); },
     UNIT7 "line 10, soil point 1, first record: item 'point_depth': -2 is above the ground "
           "surface; depths are measured down from it"},
    {"depths out of order",
     [] { return four_points([](auto& b) { b.soil[4] = "40 2 0 110 0 0"; }); },
     UNIT7 "line 14, soil point 3, first record: item 'point_depth': 40 is above the depth 50 of "
           "point 2; the depths must not decrease"},
    {"negative unit weight", [] { return with([](auto& b) { b.soil[2] = "100 2 0 -110 0 0"; }); },
     UNIT7 "line 12, soil point 2, first record: item 'effective_unit_weight': -110 is negative; "
           "the effective stress would fall with depth"},
    {"negative friction angle", [] { return with([](auto& b) { b.soil[0] = "0 1 0 110 -30 0"; }); },
     UNIT7 "line 10, soil point 1, first record: item 'friction_angle': -30 degrees is outside 0 "
           "(not given) to below 90 degrees"},
    {"friction angle of 90 degrees",
     [] { return with([](auto& b) { b.soil[2] = "100 1 0 110 90 0"; }); },
     UNIT7 "line 12, soil point 2, first record: item 'friction_angle': 90 degrees is outside 0 "
           "(not given) to below 90 degrees"},
    {"negative undrained strength",
     [] { return with([](auto& b) { b.soil[3] = "0 0 -1500 1500 1 20 0 0 0 1 1 0 0 0"; }); },
     UNIT7 "line 13, soil point 2, second record: item 'undrained_strength': -1500 is negative; a "
           "shear strength is 0 (not given) or more"},
    // Each form of a range's message: a value below 0, above a physical bound (shown in the
    // file's unit, rounded toward the values accepted: 3 km is 9842.519... ft), outside a code,
    // outside a fraction; the taper that closes the pile.
    {"negative maximum unit friction (0 is the no-limit value)",
     [] { return with([](auto& b) { b.soil[1] = "-3 0 500 500 1 20 0 0 0 1 1 0 0 0"; }); },
     UNIT7 "line 11, soil point 1, second record: item 'max_unit_friction': -3 is negative; a "
           "maximum unit side friction is 0 (no limit of the user's) or more"},
    {"soil deeper than 3 km", [] { return with([](auto& b) { b.depth_and_area = "9842.52 0"; }); },
     UNIT7 "line 9, record 9 (soil depth and section area): item 'deepest_soil_depth': 9842.52 is "
           "above 9842.51 ft, far beyond any pile or soil"},
    {"soil type 4", [] { return with([](auto& b) { b.soil[2] = "100 4 0 110 0 0"; }); },
     UNIT7 "line 12, soil point 2, first record: item 'soil_type': 4 is not a soil type (1 sand, "
           "2 clay, 3 silt)"},
    {"tension reduction factor 1.2e8", [] { return with([](auto& b) { b.loading = "1 1.2e8"; }); },
     UNIT7 "line 15, record 11 (loading): item 'tension_reduction_factor': 1.2e+08 is above 1; a "
           "reduction factor for tension loading is 0 to 1"},
    // 1 ft at the head of a 70 ft pile tapered 0.5 degrees: 1 - 70 x 2 tan(0.5 x 0.01745) =
    // 1 - 140 x 0.00872522 = 1 - 1.221531 = -0.221531 ft = -2.65837 in at the tip.
    {"taper closing the pile",
     [] {
       return with([](auto& b) {
         // Diameter 12 in, length 70 ft, of which 5 ft stand above the ground. The taper runs over
         // the whole 70 ft: over the 65 ft in the soil the tip would come out at 12 - 13.61134 =
         // -1.61134 in, not the -2.65837 in of the message. A 24 in head would leave 24 - 14.65837
         // = 9.34163 in and pass this check, so the small diameter matters here.
         b.pile_line = "0 0 12 0 29000 70 5";
         b.pile_options = "0 1 5 0.5 4 0 0";
       });
     },
     UNIT7 "line 7, record 7 (increments, pile type and method options): item 'taper_angle': 0.5 "
           "degrees narrows the pile from 12 in at its head to -2.65837 in at the tip of the 70 "
           "ft pile; the diameter must stay positive down to the tip"},
    {"t-z multiplier depths out of order",
     [] { return with([](auto& b) { b.tz_multipliers = "1\n2\n50 1 1\n40 1 1"; }); },
     UNIT7 "line 22, t-z multiplier row 2: item 'tz_multiplier_depth': 40 is above the depth 50 "
           "of point 1; the depths must not decrease"},
};

// Reads each bad text from memory and expects the reader to throw. Failures are recorded without
// leaving the loop, so one run lists every case whose message differs. An exception of another
// type is not caught here and ends the test at that case.
TEST(BadInputDataFile, EachGivesItsMessage) {
  for (const auto& bad : kBadInputs) {
    // Number and description appear at the head of each message, so they have to be the ones in
    // UNIT7.
    InputUnit unit(7, "input data file");
    unit.open_text(bad.file(), "pile.dat");
    // A new state for each case: a reader that stops halfway may have filled part of it, and the
    // next case must not start from those values.
    auto state = std::make_unique<State>();
    try {
      read_input_data_file(*state, unit);
      // Reached only when the reader returns, which means that it took the bad file as good.
      ADD_FAILURE() << bad.what << ": accepted";
    } catch (const FatalIoError& e) {
      // Wrapped in a string so that the characters are compared and not two pointers.
      EXPECT_EQ(std::string(e.what()), bad.message) << bad.what;
    }
    // Checked after the try block, so it holds however the read ended. The test never closes the
    // unit itself; it must already be closed by the time the exception arrives here.
    EXPECT_FALSE(unit.is_open()) << bad.what;
  }
}

// The same joining of literals as for UNIT7, with the number, description and file name that the
// CPT test gives its unit.
#define UNIT4 "unit 4 (CPT profile file 'pile.cpt'), "

// The same procedure for the CPT reader: open a text, expect the exception, compare all of its
// message and find the unit closed.
TEST(BadCptProfileFile, EachGivesItsMessage) {
  struct Case {
    const char* what;
    // The whole file as plain text. These files are a header line and a few pairs of numbers, so
    // no builder is needed and no lines shift.
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"empty file", "",
       UNIT4 "end of file after line 0, record 1 (header and point count): the file ends "
             "before item 'header_value' is read"},
      {"1001 points", "0 1001\n",
       UNIT4 "line 1, record 1 (header and point count): item 'cpt_point_count': 1001 exceeds "
             "the capacity of 1000 CPT points"},
      {"real header", "0.0 2\n",
       UNIT4 "line 1, record 1 (header and point count): item 'header_value': '0.0' has a "
             "decimal point or an exponent; an integer is expected"},
      {"decreasing depths", "0 3\n0 100\n5 200\n4.5 300\n",
       UNIT4 "line 4, CPT point 3: item 'cpt_depth': 4.5 is above the depth 5 of point 2; the "
             "depths must not decrease"},
      {"fewer points than the count", "0 2\n1 100\n",
       UNIT4 "end of file after line 2, CPT point 2: the file ends before item 'cpt_depth' is "
             "read"},
      {"letters for qc", "0 1\n1.0 abc\n",
       UNIT4 "line 2, CPT point 1: item 'cpt_cone_resistance': 'abc' is not a number"},
      {"negative cone resistance", "0 2\n0 100\n5 -7000\n",
       UNIT4 "line 3, CPT point 2: item 'cpt_cone_resistance': -7000 is negative; a cone "
             "resistance is 0 or more"},
      {"negative point count", "0 -1\n",
       UNIT4 "line 1, record 1 (header and point count): item 'cpt_point_count': -1 is negative; "
             "a count of CPT points is 0 or more"},
  };
  for (const auto& c : cases) {
    InputUnit unit(4, "CPT profile file");
    unit.open_text(c.file, "pile.cpt");
    // New for each case here too, so that points stored before a failure cannot reach the next
    // one.
    auto state = std::make_unique<State>();
    try {
      read_cpt_profile_file(*state, unit);
      // Marks the case as failed and lets the loop go on to the remaining ones.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const FatalIoError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
    // A failed read must leave the unit closed, as for the input data file; this also covers the
    // empty text, where no item is read at all.
    EXPECT_FALSE(unit.is_open()) << c.what;
  }
}

}  // namespace
}  // namespace varno
