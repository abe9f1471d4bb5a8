#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/errors.h"
#include "soil/soil_column.h"
#include "soil_fixture.h"
#include "support/state_builder.h"

namespace varno {
namespace {

using testing::CapturedIo;
using testing::records_of;

// An English pile as read: total length 60 ft, stick-up 5 ft, outside diameter 24 in, and a
// one-layer profile whose last point and deepest depth are given.
std::unique_ptr<State> pile_as_read(double last_point, double deepest, double batter = 0.0,
                                    bool si = false) {
  testing::StateBuilder b;
  // The flag switches the unit system, but the lengths and diameter set below stay the English
  // example's; both SI uses in this file overwrite them with metres and millimetres.
  if (si) b.si();
  return b.pipe(24.0, 0.0)
      .with([batter](State& s) {
        // 60 less the stick-up of 5 leaves the 55 ft that is projected by the batter; the taper
        // cases work over the full 60 ft instead.
        s.pile.input_pile_length = 60.0;
        s.pile.stickup_length = 5.0;
        s.pile.input_batter_angle = batter;
      })
      .increment(1.0, 0.0)
      .profile_layer(0.0, last_point, {{1, 1.0}, {3, 120.0}})
      .deepest_soil_depth(deepest)
      .build();
}

// The two depths are judged separately against the required depth: last_point decides the warning
// and deepest decides the stop. With 58 and 59 against 59 ft, only the warning is due.
struct ExtentCase {
  double last_point;
  double deepest;
  double batter;
  bool warned;
  bool stopped;
  const char* why;
};

class SoilExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(SoilExtent, WarnsOnTheConsoleAndStopsInTheReport) {
  const ExtentCase& c = GetParam();
  auto s = pile_as_read(c.last_point, c.deepest, c.batter);
  CapturedIo out;
  bool warned = false;
  // The assignment happens only if the check returns. A stop leaves by exception, so warned then
  // keeps its initial false whatever the check found.
  const bool stopped = out.stops([&] { warned = check_soil_extent(*s).console_warning; }, s->texts);
  EXPECT_EQ(stopped, c.stopped) << c.why;
  // After a stop the flag carries no information, so the warning is judged by the console text
  // further down instead.
  if (!stopped) {
    EXPECT_EQ(warned, c.warned) << c.why;
  }
  // A stop carries its warning to the console; without a stop the run writes it.
  EXPECT_EQ(out.console().find("NO SOIL INFORMATION") != std::string::npos, stopped && c.warned)
      << c.why;
  // The report speaks of the stop alone: the case that only warns must leave this phrase out.
  EXPECT_EQ(out.report().find("DEEPEST SOIL PROFILE") != std::string::npos, c.stopped) << c.why;
}

// R = (60 - 5) cos(batter) + 2 * 24 / 12 = 59 ft for a vertical pile.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoilExtent,
    ::testing::Values(
        ExtentCase{59.0, 59.0, 0.0, false, false, "equality passes both tests"},
        ExtentCase{58.0, 58.0, 0.0, true, true, "one foot short: warning and stop"},
        ExtentCase{58.0, 59.0, 0.0, true, false, "last point short only: warning, run goes on"},
        // 55 cos(10 deg) + 4 = 54.164 + 4 = 58.164 ft with the batter still in degrees.
        ExtentCase{58.2, 58.2, 10.0, false, false, "battered: 58.2 reaches 58.164"},
        ExtentCase{58.1, 58.1, 10.0, true, true, "battered: 58.1 is short of 58.164"}));

// Both depths are 58 ft, 1 ft short of 59, so the warning and the stop are both due. Whole record
// lists are compared, so an added blank line or a changed field width fails the test.
TEST(SoilExtent, MessagesFollowTheirLayouts) {
  auto s = pile_as_read(58.0, 58.0);
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { check_soil_extent(*s); }, s->texts));
  const std::string blank10(10, ' ');
  EXPECT_EQ(records_of(out.console()),
            (std::vector<std::string>{
                "", "", "", blank10 + "COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION",
                blank10 + "WAS PROVIDED AT THE DEPTH      59.00 FT.",
                blank10 + "PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ",
                blank10 + " PILE LENGTH PLUS TWO PILE DIAMETERS"}));
  EXPECT_EQ(
      records_of(out.report()),
      (std::vector<std::string>{
          "", "",
          blank10 + "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   58.00 FT.",
          blank10 + "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER" +
              "      59.00 FT."}));
}

// Depths too wide for the stop message's fields follow in full. The reader refuses lengths
// beyond 3 km, so only a state built without it holds them: a total length of 12010 ft with 5 ft
// of stick-up gives R = 12005 + 2 x 24 / 12 = 12009 ft below a profile of 12000 ft.
TEST(SoilExtent, DepthsTooWideForTheirFieldsFollowInFull) {
  auto s = pile_as_read(12000.0, 12000.0);
  s->pile.input_pile_length = 12010.0;
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { check_soil_extent(*s); }, s->texts));
  EXPECT_NE(out.report().find("          THE DEEPEST SOIL DEPTH IS 12000.00 FT. AND THE REQUIRED "
                              "DEPTH 12009.00 FT.; CHANGE THE SOIL DEPTH (INPUT RECORD 9) AND "
                              "THE SOIL POINTS, OR THE PILE (INPUT RECORD 5)."),
            std::string::npos)
      << out.report();
}

TEST(SoilExtent, SiDiametersInMillimetres) {
  // 20 m total, 1 m stick-up, 500 mm: R = 19 + 2 * 500 / 1000 = 20 m.
  auto s = pile_as_read(20.0, 20.0, 0.0, true);
  s->pile.input_pile_length = 20.0;
  s->pile.stickup_length = 1.0;
  s->pile.outside_diameter = 500.0;
  EXPECT_NEAR(check_soil_extent(*s).required_depth, 20.0, 1e-12);
  // Only the deepest depth is lowered, 0.01 m short of 20 m. The last point still reaches 20 m, so
  // this stop does not depend on the warning.
  s->soil.deepest_soil_depth = 19.99;
  EXPECT_THROW(check_soil_extent(*s), AnalysisStopped);
}

// --- Input that leaves the pile geometry without meaning ---

struct GeometryCase {
  const char* name;
  // Captureless lambdas convert to this plain function pointer. Each one alters a fresh pile, so
  // the cases cannot affect one another.
  void (*spoil)(State&);
  const char* phrase;  // expected in the message
  // Rows that give three values stay English; only the SI taper row sets this.
  bool si = false;
};

class PileGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PileGeometry, RefusedWithAMessageOnConsoleAndReport) {
  const GeometryCase& c = GetParam();
  // Soil to 70 ft is well past the 59 ft required, so the profile depth is no reason for a refusal
  // here.
  auto s = pile_as_read(70.0, 70.0, 0.0, c.si);
  c.spoil(*s);
  CapturedIo out;
  EXPECT_TRUE(out.stops([&] { check_pile_geometry(*s); })) << c.name;
  // Unlike the soil extent messages, this one must appear on both outputs with the same phrases.
  for (const std::string& text : {out.console(), out.report()}) {
    EXPECT_NE(text.find("INPUT DATA FILE 'pile.dat'"), std::string::npos) << c.name << text;
    EXPECT_NE(text.find(c.phrase), std::string::npos) << c.name << text;
    EXPECT_NE(text.find("COMPUTATION DOES NOT PROCEED."), std::string::npos) << c.name;
  }
}

// Limits count as faults here: a stick-up of 60 in 60 ft and a batter of exactly 90 degrees are
// refused. The -120 degree row shows that a negative angle is not accepted merely for being below
// 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, PileGeometry,
    ::testing::Values(
        GeometryCase{"stick-up equal to the total length",
                     [](State& s) { s.pile.stickup_length = 60.0; },
                     "THE STICK-UP LENGTH 60.00 FT. (ITEM 7) IS NOT SHORTER THAN THE TOTAL PILE "
                     "LENGTH 60.00 FT."},
        GeometryCase{"stick-up longer than the pile",
                     [](State& s) { s.pile.stickup_length = 61.0; }, "NO EMBEDDED LENGTH"},
        GeometryCase{"batter of 90 degrees", [](State& s) { s.pile.input_batter_angle = 90.0; },
                     "THE BATTER ANGLE 90.00 DEGREES IS NOT LESS THAN 90 DEGREES"},
        GeometryCase{"batter beyond 90 degrees",
                     [](State& s) { s.pile.input_batter_angle = -120.0; }, "BATTER ANGLE -120.00"},
        GeometryCase{"first layer of zero thickness", [](State& s) { s.soil.point_depth(2) = 0.0; },
                     "THE FIRST SOIL LAYER FROM 0.00 TO 0.00 FT. HAS NO THICKNESS"},
        GeometryCase{"a single profile point", [](State& s) { s.soil.point_count = 1; },
                     "THE SOIL PROFILE HAS 1 POINTS"},
        GeometryCase{"zero length increment", [](State& s) { s.pile.length_increment = 0.0; },
                     "THE LENGTH INCREMENT 0.000 FT. IS NOT POSITIVE"},
        GeometryCase{"zero printing increment", [](State& s) { s.run.printing_increment = 0; },
                     "THE PRINTING INCREMENT 0 IS LESS THAN 1"},
        GeometryCase{"zero diameter", [](State& s) { s.pile.outside_diameter = 0.0; },
                     "THE PILE DIAMETER 0.00 IN. IS NOT POSITIVE"},
        GeometryCase{"inside diameter equal to the outside one",
                     [](State& s) { s.pile.inside_diameter = 24.0; },
                     "THE INSIDE DIAMETER (ITEM 4) 24.00 IN. IS NOT BETWEEN ZERO AND THE OUTSIDE "
                     "DIAMETER 24.00 IN."},
        GeometryCase{"negative inside diameter", [](State& s) { s.pile.inside_diameter = -1.0; },
                     "THE INSIDE DIAMETER (ITEM 4) -1.00 IN."},
        GeometryCase{"end section wider than the pile",
                     [](State& s) { s.pile.end_section_inside_diameter = 25.0; },
                     "THE INSIDE DIAMETER OF THE END SECTION 25.00 IN. IS NOT BETWEEN"},
        // 14 in at the head of a 60 ft pile tapered 0.56 degrees: 14/12 - 60 * 2 *
        // tan(0.56 * 0.01745) = 1.16667 - 1.17268 ft, closed above the tip.
        GeometryCase{"taper closing the pile",
                     [](State& s) {
                       s.pile.outside_diameter = 14.0;
                       // The narrowing runs over the total length. Over the embedded 55 ft alone,
                       // 14/12 - 110 tan(0.009772) would leave about 0.09 ft open and the pile
                       // would pass.
                       s.pile.taper_angle = 0.56;
                     },
                     "THE TAPER ANGLE 0.560 DEGREES NARROWS THE PILE DIAMETER OF 14.00 IN. TO "
                     "-0.07 IN."},
        // SI: 356 mm and 18 m tapered 0.6 degrees: 0.356 - 36 tan(0.01047) = -0.0209 m.
        GeometryCase{"SI taper closing the pile",
                     [](State& s) {
                       s.pile.input_pile_length = 18.0;
                       s.pile.stickup_length = 0.0;
                       // Given in millimetres while the length is in metres, so the diameter is
                       // divided by 1000 before the taper is taken off; the message turns -0.0209
                       // m back into millimetres.
                       s.pile.outside_diameter = 356.0;
                       s.pile.taper_angle = 0.6;
                     },
                     "TO -20.93 MM. AT THE TIP", true}));

TEST(PileGeometry, SoundPilesPass) {
  auto vertical = pile_as_read(70.0, 70.0);
  EXPECT_NO_THROW(check_pile_geometry(*vertical));
  // One degree under the limit still passes, although the 55 ft embedded then reach only 55 cos(89
  // deg) = 0.96 ft deep.
  auto battered = pile_as_read(70.0, 70.0, 89.0);
  EXPECT_NO_THROW(check_pile_geometry(*battered));
  // 14 in tapered 0.55 degrees over 60 ft: 1.16667 - 120 tan(0.0095975) = 0.0149 ft at the tip.
  auto tapered = pile_as_read(70.0, 70.0);
  tapered->pile.outside_diameter = 14.0;
  // Together with the refused 0.56 degrees this brackets the angle at which the tip closes.
  tapered->pile.taper_angle = 0.55;
  EXPECT_NO_THROW(check_pile_geometry(*tapered));
  // A first point below the ground surface is a profile that starts deeper, not a fault.
  auto deeper = pile_as_read(70.0, 70.0);
  // The first layer now runs from 2 to 70 ft. Its thickness is the difference between its two
  // points, so it need not start at zero.
  deeper->soil.point_depth(1) = 2.0;
  EXPECT_NO_THROW(check_pile_geometry(*deeper));
}

}  // namespace
}  // namespace varno
