// Runs one whole analysis in-process for every input: names.dat, the input data file and the
// CPT profile file are written into a private directory on a memory file system, the engine
// runs as the entry point runs it, and the report and the plot data file it wrote are read
// back and checked.
//
// The input bytes choose between two forms:
//  - a structured pile (the first byte even): the bytes are decoded into a pile, a layered
//    soil profile, the options, the methods and a CPT profile within the ranges of real
//    designs, and written out as the two input files. Every method may be selected, in both
//    unit systems, both loadings and with any method for unit load transfers;
//  - raw files (the first byte odd): the bytes after it up to the first zero byte are the
//    input data file, the bytes after that the CPT profile file.
//
// Findings (the fuzzer aborts on each): a crash, a sanitizer report or a hang (libFuzzer's own);
// an "internal error" (a fault the engine caught in itself); and, in a completed run, a value
// that is not finite in the results the engine keeps, a unit side friction below zero, in
// compression a cumulative side resistance, a tip (before or after the LRFD bearing factor) or
// a total below zero (strictly: a residue that prints as 0.0 counts), or a numeric field of the
// report or the plot data file written as asterisks (a non-finite value, or a number no pile of
// the structured ranges can reach).

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/codes.h"
#include "common/records.h"
#include "pile_generator.h"
#include "whole_run.h"

namespace {

std::unique_ptr<varno_fuzz::WorkDir> g_work;
std::unique_ptr<varno::State> g_state;

[[noreturn]] void finding(const std::string& what, const std::string& dat, const std::string& cpt,
                          const std::string& detail) {
  std::fprintf(stderr,
               "\n==== whole-run finding: %s\n%s\n==== input data file\n%s\n"
               "==== CPT profile file\n%s\n",
               what.c_str(), detail.c_str(), dat.c_str(), cpt.c_str());
  g_work->remove();
  std::abort();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A record holds a numeric field written as asterisks: a run of three or more asterisks next
// to a number, or a record of the plot data file (which holds numbers only) with any.
std::string asterisk_record(const std::string& text, bool plot) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.find('*') == std::string_view::npos) continue;
    if (plot) return std::string(line);
    // The title boxes and banners are asterisks and texts, the marks of the tables one or two
    // asterisks: a field written as asterisks has three or more and stands among numbers.
    if (line.find("***") == std::string_view::npos) continue;
    bool digits = false;
    for (char ch : line) digits = digits || is_digit(ch);
    if (digits) return std::string(line);
  }
  return {};
}

// The first row of a method's results that is not finite or that pulls against the load: a unit
// side friction below zero in either loading; in compression also a cumulative side resistance,
// a tip (after the LRFD bearing factor, as printed, and before it) or a total below zero. Below
// zero is strict: a residue of -1e-9 prints as 0.0 but is a fault of the arithmetic all the same.
std::string implausible_row(const varno::MethodResult& r, int m, bool compression) {
  for (int j = 1; j <= m; ++j) {
    const double unit = r.method_unit_friction(j);
    const double side = r.method_cumulative_side(j);
    const double tip = r.tip_capacity(j);
    const double unfactored_tip = r.unfactored_tip_capacity(j);
    const double total = side + tip;
    const auto at = [j](const char* what) { return what + (" at row " + std::to_string(j)); };
    if (!std::isfinite(unit) || !std::isfinite(side) || !std::isfinite(tip) ||
        !std::isfinite(unfactored_tip) || !std::isfinite(total) ||
        !std::isfinite(r.plug_length(j))) {
      return at("holds a value that is not finite");
    }
    if (unit < 0.0) return at("has a negative unit side friction");
    if (!compression) continue;
    if (side < 0.0) return at("has a negative side resistance in compression");
    if (tip < 0.0) return at("has a negative tip in compression");
    if (unfactored_tip < 0.0) return at("has a negative tip before the LRFD factor");
    if (total < 0.0) return at("has a negative total in compression");
  }
  return {};
}

std::string implausible_result(const varno::State& s) {
  const int m = s.grid.row_count;
  const bool compression = s.run.loading_type != varno::loading::TENSION;
  for (int method = 1; method <= varno::method::COUNT; ++method) {
    const varno::MethodResult& r = s.results.of(method);
    if (r.method_computed != 1) continue;
    if (const std::string what = implausible_row(r, m, compression); !what.empty()) {
      return "method " + std::to_string(method) + " " + what;
    }
  }
  int i = 0;
  for (const varno::LoadSettlementPoint& p : s.settlement.points) {
    ++i;
    if (p.status == varno::SolutionStatus::NOT_CONVERGED) continue;  // reported, left out
    bool finite =
        std::isfinite(p.top_load) && std::isfinite(p.top_movement) && std::isfinite(p.tip_load);
    for (const varno::LoadDistributionRow& row : p.distribution)
      finite = finite && std::isfinite(row.load) && std::isfinite(row.movement);
    if (!finite) return "load-settlement point " + std::to_string(i) + " is not finite";
  }
  return {};
}

void run_one(const std::string& dat, const std::string& cpt, bool structured) {
  const varno_fuzz::WholeRun run = g_work->run(dat, cpt, *g_state);
  if (run.errors.find("internal error") != std::string::npos) {
    finding("internal error", dat, cpt, run.errors);
  }
  if (std::getenv("WHOLE_RUN_FUZZ_VERBOSE") != nullptr && structured && run.result != 0) {
    std::fprintf(stderr, "refused: %s\n", run.errors.c_str());
  }
  if (run.result != varno::result_code::COMPLETED) return;
  if (const std::string what = implausible_result(*g_state); !what.empty()) {
    finding(what, dat, cpt, "");
  }
  // Raw files may ask for any size of pile; only the structured ranges bound the numbers.
  if (const std::string line = asterisk_record(run.report, false); !line.empty() && structured) {
    finding("a field of the report written as asterisks", dat, cpt, line);
  }
  if (const std::string line = asterisk_record(run.plot, true); !line.empty() && structured) {
    finding("a field of the plot data file written as asterisks", dat, cpt, line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_work = std::make_unique<varno_fuzz::WorkDir>();
  g_state = std::make_unique<varno::State>();
  std::atexit([] { g_work.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 1) != 0) {
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = bytes.find('\0');
    const std::string dat(bytes.substr(0, split));
    const std::string cpt(split == std::string_view::npos ? std::string_view("0 0\n")
                                                          : bytes.substr(split + 1));
    run_one(dat, cpt, false);
    return 0;
  }
  FuzzedDataProvider fdp(data + 1, size - 1);
  std::string dat;
  std::string cpt;
  varno_fuzz::Pile(fdp).write(dat, cpt);
  run_one(dat, cpt, true);
  return 0;
}
