// The same pile in English and in SI units: the fuzzer bytes are decoded into one pile (the
// structured pile of the whole-run fuzzer), written once in each unit system, and both are
// analysed in-process. Every method that both runs compute must give the same side resistance,
// tip capacity and total at every row after conversion, and the load-settlement curve the
// same head loads and movements, within the differences that the constants given per unit
// system cause (47.8 kPa per ksf of API RP-2A, its SI end-bearing ladder, a reference pressure
// of 2.1168 ksf against 100 kPa, ...): by default 2.5 % of the larger value and 0.5 kN
// (WHOLE_RUN_TOLERANCE sets the relative part). A larger difference is a finding, to be judged
// by hand: besides the known differences skipped below, a typed value can fall exactly on a
// band edge of a rule (psi = 0.25 of the NGI clay rule, a gap of exactly half an increment) and
// go either way by the rounding of each unit system; column 17 holds a sand's reference tip
// movement in in or m and a clay's adhesion case, which a pair of points joining the two mixes;
// and the plug friction over an enhanced end section can fall below zero.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "common/codes.h"
#include "common/records.h"
#include "pile_generator.h"
#include "whole_run.h"

namespace {

constexpr double KN_PER_KIP = 4.4482216152605;
constexpr double M_PER_IN = 0.0254;
constexpr double KN_PER_LB = KN_PER_KIP / 1000.0;

std::unique_ptr<varno_fuzz::WorkDir> g_work;
std::unique_ptr<varno::State> g_english;
std::unique_ptr<varno::State> g_si;
double g_tolerance = 0.025;
constexpr double kAbsoluteKn = 0.5;

[[noreturn]] void finding(const std::string& what, const std::string& english,
                          const std::string& si, const std::string& cpt) {
  std::fprintf(stderr,
               "\n==== unit-systems finding: %s\n==== English input data file\n%s\n"
               "==== SI input data file\n%s\n==== English CPT profile file\n%s\n",
               what.c_str(), english.c_str(), si.c_str(), cpt.c_str());
  g_work->remove();
  std::abort();
}

bool differ(double english_kn, double si_kn) {
  return std::abs(english_kn - si_kn) >
         g_tolerance * std::max(std::abs(english_kn), std::abs(si_kn)) + kAbsoluteKn;
}

std::string describe(const char* what, int method, int row, double english_kn, double si_kn) {
  char text[200];
  std::snprintf(text, sizeof text, "method %d, row %d, %s: English %.4f kN, SI %.4f kN", method,
                row, what, english_kn, si_kn);
  return text;
}

// Known differences, skipped so that the fuzzer looks for new ones:
//  - the self weight under tension takes a water table shallower than 1.0 (ft or m) at 0.1 (ft
//    or m), so a water table within 1 m of the ground surface stands at another depth in SI; and
//    the water table is the first point whose unit weight is below 75 pcf or 12 kN/m3 (which is
//    76.4 pcf), so a soil between the two is submerged in SI only. Both move the tension tip
//    (the self weight) and with it the tip of the load-settlement curve;
//  - the USACE adhesion of clay takes its band 0.5 to 1.5 ksf as 24 to 72 kPa (23.94 to 71.82),
//    and the long-pile rule jumps at the band's upper edge (alpha 0.5 above it, up to 1.0 below),
//    so a strength between 1.5 ksf and 72 kPa takes either side of the jump.
bool known_tip_difference(const varno::State& e, const varno::State& s) {
  if (s.run.loading_type != varno::loading::TENSION) return false;
  const double english_m = e.soil.water_table_depth * 0.3048;
  const double si_m = s.soil.water_table_depth;
  return si_m < 1.0 || std::abs(english_m - si_m) > 1e-6 * std::max(1.0, si_m);
}
bool known_usace_difference(const varno::State& s) { return s.run.usace_long_pile_option == 1; }
//  - the USACE end bearing takes, with the critical depth by stress, the depth at which its own
//    side friction finds 3.5 ksf or 168 kPa (167.58 kPa is 3.5 ksf): one segment apart at times.
bool known_usace_tip_difference(const varno::State& s) {
  return s.run.critical_depth_option == varno::critical_depth_option::BY_STRESS;
}

// The first difference beyond the tolerance, or nothing.
std::string compare(const varno::State& e, const varno::State& s) {
  const bool skip_tip = known_tip_difference(e, s);
  const bool skip_usace = known_usace_difference(s);
  const bool skip_usace_tip = known_usace_tip_difference(s);
  const int m = e.grid.row_count;
  if (s.grid.row_count != m) return "the row counts differ";
  for (int method = 1; method <= varno::method::COUNT; ++method) {
    const varno::MethodResult& re = e.results.of(method);
    const varno::MethodResult& rs = s.results.of(method);
    if (re.method_computed != rs.method_computed) return "a method is computed in one run only";
    if (re.method_computed != 1) continue;
    if (skip_usace && method == varno::method::USACE) continue;
    for (int j = 1; j <= m; ++j) {
      const double side_e = re.method_cumulative_side(j) * KN_PER_KIP;
      const double side_s = rs.method_cumulative_side(j);
      const double tip_e = re.tip_capacity(j) * KN_PER_KIP;
      const double tip_s = rs.tip_capacity(j);
      if (differ(side_e, side_s)) return describe("side resistance", method, j, side_e, side_s);
      if (skip_tip || (skip_usace_tip && method == varno::method::USACE)) continue;
      if (differ(tip_e, tip_s)) return describe("tip", method, j, tip_e, tip_s);
      if (differ(side_e + tip_e, side_s + tip_s)) {
        return describe("total", method, j, side_e + tip_e, side_s + tip_s);
      }
    }
  }
  // The load-settlement curve follows the tip and the unit friction of its method.
  if (skip_tip ||
      ((skip_usace || skip_usace_tip) && e.run.load_transfer_method == varno::method::USACE)) {
    return {};
  }
  const auto& pe = e.settlement.points;
  const auto& ps = s.settlement.points;
  if (pe.size() != ps.size()) return "the numbers of load-settlement points differ";
  for (std::size_t i = 0; i < pe.size(); ++i) {
    if (pe[i].status == varno::SolutionStatus::NOT_CONVERGED ||
        ps[i].status == varno::SolutionStatus::NOT_CONVERGED) {
      continue;
    }
    const int point = static_cast<int>(i) + 1;
    const double top_e = pe[i].top_load * KN_PER_LB;
    const double top_s = ps[i].top_load;
    if (differ(top_e, top_s)) return describe("head load", 0, point, top_e, top_s);
    // Movements compared as loads would be: in metres against 0.5 mm.
    const double move_e = pe[i].top_movement * M_PER_IN;
    const double move_s = ps[i].top_movement;
    if (std::abs(move_e - move_s) >
        g_tolerance * std::max(std::abs(move_e), std::abs(move_s)) + 0.0005) {
      return describe("head movement (m as kN)", 0, point, move_e, move_s);
    }
  }
  return {};
}

// With UNIT_SYSTEMS_STATS set, one line per run on standard error: for each method computed in
// both runs the largest relative difference of its side resistance and of its tip over the
// rows (values above 5 kN), for a survey of where the two unit systems part.
void print_stats(const varno::State& e, const varno::State& s, std::size_t input_hash) {
  std::string line = "stats " + std::to_string(input_hash);
  const int m = e.grid.row_count;
  for (int method = 1; method <= varno::method::COUNT; ++method) {
    const varno::MethodResult& re = e.results.of(method);
    const varno::MethodResult& rs = s.results.of(method);
    if (re.method_computed != 1 || rs.method_computed != 1 || s.grid.row_count != m) continue;
    double side = 0.0;
    double tip = 0.0;
    for (int j = 1; j <= m; ++j) {
      const double se = re.method_cumulative_side(j) * KN_PER_KIP;
      const double ss = rs.method_cumulative_side(j);
      const double te = re.tip_capacity(j) * KN_PER_KIP;
      const double ts = rs.tip_capacity(j);
      if (std::max(std::abs(se), std::abs(ss)) > 5.0) {
        side = std::max(side, std::abs(se - ss) / std::max(std::abs(se), std::abs(ss)));
      }
      if (std::max(std::abs(te), std::abs(ts)) > 5.0) {
        tip = std::max(tip, std::abs(te - ts) / std::max(std::abs(te), std::abs(ts)));
      }
    }
    char part[80];
    std::snprintf(part, sizeof part, " m%d %.5f %.5f", method, side, tip);
    line += part;
  }
  if (known_tip_difference(e, s)) line += " known";
  if (s.run.loading_type == varno::loading::TENSION) line += " tension";
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_work = std::make_unique<varno_fuzz::WorkDir>();
  g_english = std::make_unique<varno::State>();
  g_si = std::make_unique<varno::State>();
  if (const char* t = std::getenv("WHOLE_RUN_TOLERANCE")) g_tolerance = std::atof(t);
  std::atexit([] { g_work.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string english_dat, english_cpt, si_dat, si_cpt;
  {
    FuzzedDataProvider fdp(data, size);
    varno_fuzz::Pile(fdp, 1, true).write(english_dat, english_cpt);
  }
  {
    FuzzedDataProvider fdp(data, size);
    varno_fuzz::Pile(fdp, 2, true).write(si_dat, si_cpt);
  }
  if (const char* dump = std::getenv("UNIT_SYSTEMS_DUMP")) {
    // Leaves the four files in the directory named, for a run by hand.
    for (const auto& [name, text] :
         {std::pair{"e.dat", &english_dat}, std::pair{"e.cpt", &english_cpt},
          std::pair{"s.dat", &si_dat}, std::pair{"s.cpt", &si_cpt}}) {
      std::FILE* out = std::fopen((std::string(dump) + "/" + name).c_str(), "wb");
      if (out != nullptr) {
        std::fwrite(text->data(), 1, text->size(), out);
        std::fclose(out);
      }
    }
  }
  const varno_fuzz::WholeRun english = g_work->run(english_dat, english_cpt, *g_english);
  const varno_fuzz::WholeRun si = g_work->run(si_dat, si_cpt, *g_si);
  if (english.result != si.result) {
    auto tail = [](const std::string& report) {
      return report.substr(report.size() > 600 ? report.size() - 600 : 0);
    };
    finding("one unit system completes and the other does not:\nEnglish: " + english.errors +
                tail(english.report) + "\nSI: " + si.errors + tail(si.report),
            english_dat, si_dat, english_cpt);
  }
  if (english.result != varno::result_code::COMPLETED) return 0;
  if (std::getenv("UNIT_SYSTEMS_STATS") != nullptr) {
    // FNV-1a of the input, to find it again in the corpus.
    std::size_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    print_stats(*g_english, *g_si, hash);
    return 0;
  }
  if (const std::string what = compare(*g_english, *g_si); !what.empty()) {
    finding(what, english_dat, si_dat, english_cpt);
  }
  return 0;
}
