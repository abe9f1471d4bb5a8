#pragma once
// A small valid input data file, one string per record, that a test changes in one place.

#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "input/cpt_profile_file.h"
#include "input/input_data_file.h"
#include "input/input_unit.h"

namespace varno::testing {

struct InputFileBuilder {
  std::string description = "Test pile";
  std::string designer = "Designer";
  std::string job = "Job 1";
  std::string units_and_counts = "1 1 2 0";        // lines 4..
  std::string pile_line = "0 0 24 23 29000 70 5";  // OD 24 in, ID 23 in, 70 ft, 5 ft up
  std::string end_section = "0 0 0";
  std::string pile_options = "0 1 1 0 4 0 0";
  std::string method_flags = "0 0 0 1 0 0 0 0 0";
  std::string depth_and_area = "100 0";
  // Two records per point: depth and columns 1-5, then columns 6-19.
  std::vector<std::string> soil = {
      "0 2 0 110 0 0",
      "0 0 500 500 1 20 0 0 0 1 1 0 0 0",
      "100 2 0 110 0 0",
      "0 0 1500 1500 1 20 0 0 0 1 1 0 0 0",
  };
  std::string verification = "0";
  std::string loading = "2 1.0";
  std::string clay_plug_long = "0 0 0";
  std::string area_table = "0 0";
  std::string critical_depth = "0 0";
  std::string tz_multipliers = "0";
  std::string tip_movements = "0";
  std::string tip_curve = "0";

  std::string text(const std::string& eol = "\n") const {
    std::vector<std::string> records = {description,      designer,     job,
                                        units_and_counts, pile_line,    end_section,
                                        pile_options,     method_flags, depth_and_area};
    records.insert(records.end(), soil.begin(), soil.end());
    for (const auto* r : {&verification, &loading, &clay_plug_long, &area_table, &critical_depth,
                          &tz_multipliers, &tip_movements, &tip_curve})
      records.push_back(*r);
    std::string out;
    for (const auto& r : records) out += r + eol;
    return out;
  }
};

// Reads `text` as the input data file 'pile.dat' into a fresh state.
inline std::unique_ptr<State> read_input_text(const std::string& text) {
  auto state = std::make_unique<State>();
  InputUnit unit(7, "input data file");
  unit.open_text(text, "pile.dat");
  read_input_data_file(*state, unit);
  return state;
}

inline std::unique_ptr<State> read_cpt_text(const std::string& text) {
  auto state = std::make_unique<State>();
  InputUnit unit(4, "CPT profile file");
  unit.open_text(text, "pile.cpt");
  read_cpt_profile_file(*state, unit);
  return state;
}

}  // namespace varno::testing
