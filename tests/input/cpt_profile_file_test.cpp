/*
 * Feeds short CPT profile texts to the reader and checks the stored points, which are numbered
 * from 1, with the second integer of the first line deciding how many points are read.
 */
#include "input/cpt_profile_file.h"

#include <gtest/gtest.h>

#include "input/input_file_builder.h"

namespace varno {
namespace {

using testing::read_cpt_text;

TEST(CptProfileFile, NoPoints) {
  const auto s = read_cpt_text("0 0\n");
  EXPECT_EQ(s->cpt.cpt_point_count, 0);
}

TEST(CptProfileFile, ThreePointsAndTheFirstIntegerHasNoEffect) {
  // The rows use a blank, a comma and trailing extra words in turn, all under CRLF line ends.
  const auto s = read_cpt_text("1 3\r\n0.0 0\r\n10.0,2500\r\n20 4000 extra values\r\n");
  ASSERT_EQ(s->cpt.cpt_point_count, 3);
  // Stored as read: English depth in ft and qc in psf.
  EXPECT_EQ(s->cpt.cpt_depth(2), 10.0);
  EXPECT_EQ(s->cpt.cpt_cone_resistance(2), 2500.0);
  EXPECT_EQ(s->cpt.cpt_depth(3), 20.0);
  EXPECT_EQ(s->cpt.cpt_cone_resistance(3), 4000.0);
}

TEST(CptProfileFile, LinesAfterTheLastPointAreNotRead) {
  const auto s = read_cpt_text("0 2\n1 100\n2 200\n1 not a point\nanything\n");
  EXPECT_EQ(s->cpt.cpt_point_count, 2);
  EXPECT_EQ(s->cpt.cpt_depth(2), 2.0);
}

TEST(CptProfileFile, EqualDepthsAreAStepInTheProfile) {
  // Depth 1 comes twice, with 100 and then 200; both points are kept in file order, so index 2 is
  // the lower side of the step.
  const auto s = read_cpt_text("0 3\n1 100\n1 200\n2 300\n");
  EXPECT_EQ(s->cpt.cpt_cone_resistance(2), 200.0);
}

TEST(CptProfileFile, ClosesTheUnit) {
  InputUnit unit(4, "CPT profile file");
  unit.open_text("0 0\n", "pile.cpt");
  auto state = std::make_unique<State>();
  read_cpt_profile_file(*state, unit);
  EXPECT_FALSE(unit.is_open());
}

}  // namespace
}  // namespace varno
