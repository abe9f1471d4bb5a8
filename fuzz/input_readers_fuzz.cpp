// Feeds arbitrary bytes to the input data file and CPT profile file readers. The bytes before
// the first zero byte are the input data file, the bytes after it the CPT profile file. A
// clean refusal (a fatal input error) is the expected answer to bad input; anything else that
// escapes, a crash, a hang or a sanitizer report is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/errors.h"
#include "common/records.h"
#include "input/cpt_profile_file.h"
#include "input/input_data_file.h"
#include "input/input_unit.h"

namespace {

// A fresh state for each reading, copied from an all-zero one: allocating the large record
// anew for every input would slow the fuzzer down several times over.
varno::State& fresh_state() {
  static const auto zero = std::make_unique<varno::State>();
  static const auto state = std::make_unique<varno::State>();
  *state = *zero;
  return *state;
}

void read_input(std::string_view text) {
  varno::State& state = fresh_state();
  varno::InputUnit unit(7, "input data file");
  unit.open_text(text, "fuzz.dat");
  try {
    varno::read_input_data_file(state, unit);
  } catch (const varno::FatalIoError&) {
  }
}

void read_cpt(std::string_view text) {
  varno::State& state = fresh_state();
  varno::InputUnit unit(4, "CPT profile file");
  unit.open_text(text, "fuzz.cpt");
  try {
    varno::read_cpt_profile_file(state, unit);
  } catch (const varno::FatalIoError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  read_input(bytes.substr(0, split));
  read_cpt(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  return 0;
}
