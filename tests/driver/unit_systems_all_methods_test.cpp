// One pile in English and in SI units with every design method selected: an open steel pipe
// through clay, sand below the water table and silt, with cone resistances and the user's unit
// load transfers, the layers' boundaries between the computation rows. The SI file is the
// English one converted (1 ft = 0.3048 m, 1 in = 25.4 mm, 1 psf = 0.04788026 kPa, 1 pcf =
// 0.1570875 kN/m3, 1 psi = 6.894757 kPa). Every method's side resistance and tip at every row,
// and the load-settlement curve, must agree after conversion within the constants that the
// methods give per unit system: API RP-2A's 47.8 kPa per ksf (0.17 %) and its SI end-bearing
// ladder (at most 0.9 %), the reference pressure of the end bearing, 2.1168 ksf against
// 100 kPa (1.35 % on a cone resistance, 0.67 % under a square root), the USACE adhesion band of
// 24 to 72 kPa against 0.5 to 1.5 ksf (0.25 %): 1.5 % of the value and 0.5 kN allow for them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/codes.h"
#include "common/records.h"
#include "input/free_format_reader.h"
#include "support/state_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

// The unit of a number of the input data file, by which the SI file converts it.
enum class U { NONE, FT, IN, PSF, PCF, PSI, UNITS };
struct Item {
  double value;
  U unit = U::NONE;
};
using Record = std::vector<Item>;

double to_si(const Item& item) {
  switch (item.unit) {
    case U::FT:
      return item.value * testing::M_PER_FT;
    case U::IN:
      return item.value * testing::MM_PER_IN;
    case U::PSF:
      return item.value * 0.04788026;
    case U::PCF:
      return item.value * 0.1570875;
    case U::PSI:
      return item.value * 6.894757;
    case U::UNITS:
      return 2.0;
    case U::NONE:
      break;
  }
  return item.value;
}

// A soil point: depth and columns 1-5, then columns 6-19.
void point(std::vector<Record>& records, double depth_ft, double type, double k, double gamma_pcf,
           double phi, double cu_psf, double col9, double ysr, double pi, double qc_psf,
           double user_f_psf, double user_q_psf) {
  const bool sand = type == soil_type::SAND;
  records.push_back({{depth_ft, U::FT}, {type}, {k}, {gamma_pcf, U::PCF}, {phi}, {0}});
  records.push_back({{0},
                     {0},
                     {cu_psf, U::PSF},
                     {col9, sand ? U::NONE : U::PSF},  // blow count in sand, remolded strength
                     {ysr},
                     {pi},
                     {qc_psf, U::PSF},
                     {user_f_psf, U::PSF},
                     {user_q_psf, U::PSF},
                     {1},
                     {1},
                     {0},
                     {0},
                     {0}});
}

std::vector<Record> english_pile() {
  std::vector<Record> r;
  r.push_back({{1, U::UNITS}, {5}, {6}, {0}});
  // 24 in by 23 in open steel pipe, 60 ft with 5 ft stick-up, no averaging of the tip.
  r.push_back({{0},
               {0},
               {24, U::IN},
               {23, U::IN},
               {29000000, U::PSI},
               {60, U::FT},
               {5, U::FT},
               {0},
               {0},
               {0}});
  r.push_back({{0}, {0}, {0}});
  // Increment 1 ft, steel pipe, load transfer by API RP-2A, CPT flag 1.
  r.push_back({{0}, {1, U::FT}, {1}, {0}, {4}, {1}, {0}});
  r.push_back({{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}});
  r.push_back({{90, U::FT}, {0}});
  // Clay 0 to 20.5 ft, sand below the water table 20.5 to 45.5 ft, silt 45.5 to 90 ft.
  point(r, 0, 2, 0, 110, 0, 1000, 500, 2, 30, 20000, 400, 20000);
  point(r, 20.5, 2, 0, 110, 0, 2000, 1000, 2, 30, 40000, 800, 40000);
  point(r, 20.5, 1, 0, 60, 32, 0, 20, 0, 0, 150000, 1500, 100000);
  point(r, 45.5, 1, 0, 60, 36, 0, 30, 0, 0, 250000, 2000, 150000);
  point(r, 45.5, 3, 0, 55, 28, 1500, 700, 1.5, 15, 60000, 900, 50000);
  point(r, 90, 3, 0, 55, 28, 2500, 1200, 1.5, 15, 90000, 1200, 60000);
  r.push_back({{0}});
  r.push_back({{2}, {1}});
  r.push_back({{0}, {0}, {0}});
  r.push_back({{0}, {0}});
  r.push_back({{0}, {0}});
  r.push_back({{0}});
  r.push_back({{0}});
  r.push_back({{0}});
  return r;
}

std::string input_file(const std::vector<Record>& records, bool si) {
  std::string out = "ONE PILE IN TWO UNIT SYSTEMS\r\nDESIGNER\r\nJOB\r\n";
  for (const Record& record : records) {
    for (std::size_t k = 0; k < record.size(); ++k) {
      if (k > 0) out += ' ';
      out += shortest_text(si ? to_si(record[k]) : record[k].value);
    }
    out += "\r\n";
  }
  return out;
}

std::unique_ptr<State> run(const std::string& input) {
  testing::PileRun run;
  run.write_input(input);
  EXPECT_EQ(run.run(), 0) << run.errors.str();
  return std::move(run.state);
}

constexpr double kRelative = 0.015;
constexpr double kAbsoluteKn = 0.5;

void expect_agree(double english_kn, double si_kn, const std::string& what) {
  EXPECT_NEAR(si_kn, english_kn, kRelative * std::abs(english_kn) + kAbsoluteKn) << what;
}

TEST(UnitSystems, EveryMethodGivesTheSamePileTheSameCapacitiesAndCurve) {
  const std::vector<Record> pile = english_pile();
  const auto english = run(input_file(pile, false));
  const auto si = run(input_file(pile, true));
  ASSERT_EQ(english->grid.row_count, 56);
  ASSERT_EQ(si->grid.row_count, 56);
  for (int m = 1; m <= method::COUNT; ++m) {
    const MethodResult& e = english->results.of(m);
    const MethodResult& s = si->results.of(m);
    ASSERT_EQ(e.method_computed, 1) << "method " << m;
    ASSERT_EQ(s.method_computed, 1) << "method " << m;
    for (int j = 1; j <= 56; ++j) {
      const std::string at = "method " + std::to_string(m) + ", row " + std::to_string(j);
      expect_agree(e.method_cumulative_side(j) * testing::KN_PER_KIP, s.method_cumulative_side(j),
                   at + ", side");
      expect_agree(e.tip_capacity(j) * testing::KN_PER_KIP, s.tip_capacity(j), at + ", tip");
      EXPECT_EQ(e.plug_flag(j), s.plug_flag(j)) << at;
    }
    // Deep in the pile the tables carry hundreds of kip: the comparison is not an empty one.
    EXPECT_GT(e.method_cumulative_side(56) + e.tip_capacity(56), 100.0) << "method " << m;
  }
  const auto& pe = english->settlement.points;
  const auto& ps = si->settlement.points;
  ASSERT_EQ(pe.size(), 13u);
  ASSERT_EQ(ps.size(), pe.size());
  for (std::size_t i = 0; i < pe.size(); ++i) {
    const std::string at = "load-settlement point " + std::to_string(i + 1);
    expect_agree(pe[i].top_load * testing::KN_PER_KIP / 1000.0, ps[i].top_load, at + ", head load");
    EXPECT_NEAR(ps[i].top_movement, pe[i].top_movement * 0.0254,
                kRelative * pe[i].top_movement * 0.0254)
        << at;
  }
}

}  // namespace
}  // namespace varno
