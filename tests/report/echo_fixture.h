#pragma once
// The input echo of an input data file, read as the run reads it: the reader, the unit labels,
// the completed pile values, then the echo into captured output.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "input/completion.h"
#include "input/input_file_builder.h"
#include "report/input_information.h"
#include "report/unit_labels.h"
#include "support/test_support.h"

namespace varno::testing {

struct Echo {
  std::unique_ptr<State> state;
  std::vector<std::string> report;
  std::string console;
};

// `adjust` changes the state as read, for values that the input file does not carry (codes
// outside their documented sets, which the echo must still cope with).
inline Echo echo_of(const std::string& input_text, void (*adjust)(State&) = nullptr) {
  Echo e;
  e.state = read_input_text(input_text);
  if (adjust != nullptr) adjust(*e.state);
  e.state->texts.blank_mark = " ";
  e.state->texts.star_mark = "*";
  set_unit_labels(e.state->texts, e.state->units);
  complete_pile_properties(*e.state);
  CapturedIo out;
  write_input_information(*e.state, out.io);
  e.report = split_records(out.report());
  e.console = out.console();
  return e;
}

// The records from the first one equal to `first` up to the next empty record (not included);
// empty when no record equals `first`.
inline std::vector<std::string> block_from(const std::vector<std::string>& records,
                                           const std::string& first) {
  auto begin = std::find(records.begin(), records.end(), first);
  auto end = std::find(begin, records.end(), std::string());
  return {begin, end};
}

inline bool has_record(const std::vector<std::string>& records, const std::string& record) {
  return std::find(records.begin(), records.end(), record) != records.end();
}

// Record by record, so that a failure names the record that differs.
inline void expect_same_records(const std::vector<std::string>& actual,
                                const std::vector<std::string>& expected) {
  const std::size_t n = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(actual[i], expected[i]) << "record " << i + 1;
  EXPECT_EQ(actual.size(), expected.size());
}

// Ten blanks: most echo records begin in column 11.
inline const std::string kIndent(10, ' ');

}  // namespace varno::testing
