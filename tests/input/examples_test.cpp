// The example files read cleanly, and the SI example is the English one converted.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_file_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

// Both readers fill the same State, so the pile, soil and CPT values of one example can be checked
// together. The base name picks the pair: 'pipe_pile_si' opens pipe_pile_si.dat and then
// pipe_pile_si.cpt.
std::unique_ptr<State> read_example(const std::string& base) {
  const std::string dir = VARNO_EXAMPLES_DIR;
  auto state = std::make_unique<State>();
  InputUnit input(7, "input data file");
  input.open_file(dir + "/" + base + ".dat");
  read_input_data_file(*state, input);
  InputUnit cpt(4, "CPT profile file");
  cpt.open_file(dir + "/" + base + ".cpt");
  read_cpt_profile_file(*state, cpt);
  return state;
}

// Relative agreement of a converted value with its original.
void expect_converted(double si, double english, double factor, const char* what) {
  // The tolerance is 1e-4 of the expected value, which leaves room for rounded numbers in the SI
  // file: an outside diameter of 24 in is expected as 609.6 mm and may be off by about 0.061 mm.
  // The added 1e-9 keeps the tolerance above zero when the expected value is 0, as at a depth of
  // 0.
  EXPECT_NEAR(si, english * factor, std::abs(english * factor) * 1e-4 + 1e-9) << what;
}

TEST(Examples, EnglishPipePile) {
  const auto s = read_example("pipe_pile_english");
  EXPECT_EQ(s->run.unit_system, 1);
  EXPECT_EQ(s->run.method_selected(4), 1);
  EXPECT_EQ(s->run.load_transfer_method, 4);
  EXPECT_EQ(s->run.cpt_option, 0);
  EXPECT_EQ(s->pile.outside_diameter, 24.0);
  EXPECT_EQ(s->pile.inside_diameter, 23.0);
  // The profile reaches the embedded length plus two diameters: 65 + 2 x 2 = 69 ft <= 100 ft,
  // in 100 increments of 1 ft (at most 500).
  EXPECT_GE(s->soil.deepest_soil_depth, (70.0 - 5.0) + 2.0 * 24.0 / 12.0);
  EXPECT_LE(s->soil.deepest_soil_depth / s->pile.length_increment, 500.0);
  EXPECT_EQ(s->soil.point_depth(s->soil.point_count), s->soil.deepest_soil_depth);
  EXPECT_EQ(s->soil.water_table_depth, 10.0);  // the first buoyant point
  EXPECT_EQ(s->soil.soil(8, soil_col::STRENGTH_RATIO_OR_BLOW_COUNT), 45.0);
  // read_example opens the CPT file whatever the options say, so points are stored although
  // cpt_option is 0.
  EXPECT_EQ(s->cpt.cpt_point_count, 21);
}

TEST(Examples, SiPipePileIsTheEnglishOneConverted) {
  const auto e = read_example("pipe_pile_english");
  const auto m = read_example("pipe_pile_si");
  EXPECT_EQ(m->run.unit_system, 2);
  // Multipliers from English to SI: ft to m, in to mm, ksf to kPa, pcf to kN/m3 and psi to kPa.
  const double ft = 0.3048, in = 25.4, ksf = 47.88026, pcf = 0.1570875, psi = 6.894757;
  expect_converted(m->pile.outside_diameter, e->pile.outside_diameter, in, "OD");
  expect_converted(m->pile.inside_diameter, e->pile.inside_diameter, in, "ID");
  expect_converted(m->pile.input_pile_length, e->pile.input_pile_length, ft, "length");
  expect_converted(m->pile.stickup_length, e->pile.stickup_length, ft, "stick-up");
  expect_converted(m->pile.length_increment, e->pile.length_increment, ft, "increment");
  expect_converted(m->pile.elastic_modulus, e->pile.elastic_modulus, psi, "modulus");
  expect_converted(m->soil.deepest_soil_depth, e->soil.deepest_soil_depth, ft, "deepest");
  expect_converted(m->soil.water_table_depth, e->soil.water_table_depth, ft, "water table");
  // The loop indexes both states by the English count, so unequal counts have to stop the test
  // here.
  ASSERT_EQ(m->soil.point_count, e->soil.point_count);
  for (int p = 1; p <= e->soil.point_count; ++p) {
    expect_converted(m->soil.point_depth(p), e->soil.point_depth(p), ft, "depth");
    expect_converted(m->soil.soil(p, soil_col::EFFECTIVE_UNIT_WEIGHT),
                     e->soil.soil(p, soil_col::EFFECTIVE_UNIT_WEIGHT), pcf, "unit weight");
    // English strengths are held in ksf.
    expect_converted(m->soil.soil(p, soil_col::UNDRAINED_STRENGTH),
                     e->soil.soil(p, soil_col::UNDRAINED_STRENGTH), ksf, "cu");
    expect_converted(m->soil.soil(p, soil_col::REMOLDED_STRENGTH),
                     e->soil.soil(p, soil_col::REMOLDED_STRENGTH), ksf, "remolded");
    // These columns are compared exactly, without a factor. Maximum friction and bearing do carry
    // units, so a real limit written into both examples, each in its own units, would fail here.
    for (int c :
         {soil_col::SOIL_TYPE, soil_col::FRICTION_ANGLE, soil_col::STRENGTH_RATIO_OR_BLOW_COUNT,
          soil_col::PLASTICITY_INDEX, soil_col::MAX_UNIT_FRICTION, soil_col::MAX_UNIT_BEARING})
      EXPECT_EQ(m->soil.soil(p, c), e->soil.soil(p, c)) << p << "," << c;
  }
  ASSERT_EQ(m->cpt.cpt_point_count, e->cpt.cpt_point_count);
  for (int k = 1; k <= e->cpt.cpt_point_count; ++k) {
    expect_converted(m->cpt.cpt_depth(k), e->cpt.cpt_depth(k), ft, "cpt depth");
    // Cone resistance is held in psf, not ksf, so the factor is divided by 1000: 2500 psf
    // corresponds to about 119.7 kPa.
    expect_converted(m->cpt.cpt_cone_resistance(k), e->cpt.cpt_cone_resistance(k), ksf / 1000.0,
                     "qc");
  }
}

}  // namespace
}  // namespace varno
