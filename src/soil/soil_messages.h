#pragma once
// Pieces of the soil-column and grid messages that refuse input: numbers through the layout
// interpreter, the length unit and the input file's name.

#include <string>
#include <string_view>

#include "common/records.h"

namespace varno::soil_detail {

// The value in fixed-point form with the given decimals, without leading blanks.
std::string fixed_text(double value, int decimals);
std::string integer_text(int value);
// Whether the value prints as asterisks in a layout of one field, such as "(F7.2)".
bool shows_asterisks(std::string_view field_layout, double value);
bool shows_asterisks(std::string_view field_layout, int value);
// "FT." or "M." by the unit system.
std::string length_unit(const State& state);
// "IN." or "MM." by the unit system.
std::string diameter_unit(const State& state);
// "INPUT DATA FILE 'name'" (without trailing blanks of the stored name).
std::string input_file_text(const State& state);

}  // namespace varno::soil_detail
