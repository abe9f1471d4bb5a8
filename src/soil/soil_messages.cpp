/*
 * Turns numbers, units and the input file name into text pieces for messages, and tells whether a
 * number overflows its report field. Numbers pass through the layout interpreter; the text
 * functions then trim the first record, while the overflow checks read it untrimmed.
 */
#include "soil/soil_messages.h"

#include <cstdint>
#include <vector>

#include "common/codes.h"
#include "report/record_layout.h"

namespace varno::soil_detail {

namespace {

// Only the space character counts as blank. Text of blanks alone comes back empty, which
// input_file_text needs for its fallback wording.
std::string strip_blanks(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string fixed_text(double value, int decimals) {
  const Layout layout("(F24." + std::to_string(decimals) + ")");
  const auto records = format_records(layout, {value});
  return records.empty() ? std::string() : strip_blanks(records.front());
}

std::string integer_text(int value) {
  // Twelve columns hold any 32-bit value, since -2147483648 takes 11.
  static const Layout layout("(I12)");
  const auto records = format_records(layout, {static_cast<std::int32_t>(value)});
  return records.empty() ? std::string() : strip_blanks(records.front());
}

namespace {

// A number too wide for its field fills it with asterisks, so in a one-field layout the first
// character decides: F7.2 holds 9999.99 but not 10000.00.
bool starts_with_asterisk(const std::vector<std::string>& records) {
  return !records.empty() && !records.front().empty() && records.front().front() == '*';
}

}  // namespace

bool shows_asterisks(std::string_view field_layout, double value) {
  return starts_with_asterisk(format_records(Layout(field_layout), {value}));
}

bool shows_asterisks(std::string_view field_layout, int value) {
  return starts_with_asterisk(
      format_records(Layout(field_layout), {static_cast<std::int32_t>(value)}));
}

std::string length_unit(const State& state) { return state.units.english ? "FT." : "M."; }

std::string diameter_unit(const State& state) { return state.units.english ? "IN." : "MM."; }

std::string input_file_text(const State& state) {
  const std::string name = strip_blanks(state.files.input_file_name);
  return name.empty() ? std::string("INPUT DATA FILE") : "INPUT DATA FILE '" + name + "'";
}

}  // namespace varno::soil_detail
