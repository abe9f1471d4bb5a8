#pragma once
// The one free-format reader of the engine's input files, and the one number parser.
//
// A read statement starts at the beginning of a new line, takes its values from as many lines
// as it needs (blank lines are passed over) and skips whatever is left on the line where its
// last value was found, so trailing comments and extra numbers are ignored. Values are
// separated by blanks, tabs or commas. An empty value between two commas, a slash that ends
// the record early and a repeat count (3*0.5) are refused: each would leave an item unfilled
// or shift the values that follow.
//
// Integers are an optional sign and digits within 32 bits; a decimal point or an exponent in
// an integer item is an error. Reals take the usual decimal and exponent forms, with E or D as
// the exponent letter; a value beyond the range of a double is refused (one too small to
// represent reads as zero). Every real item carries the range of values that the analysis can
// use (InputRange); a value outside it is refused with the item's name, the value and why.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/unit_factors.h"
#include "input/input_unit.h"

namespace varno {

// One value of a line: a token, a comma, a slash, or the end of the line.
struct FreeFormatToken {
  enum class Kind { Value, Comma, Slash, End };
  Kind kind = Kind::End;
  std::string_view text;
};

// Splits a line into values and separators.
class FreeFormatScanner {
 public:
  explicit FreeFormatScanner(std::string_view line) : line_(line) {}
  FreeFormatToken next();

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

enum class NumberStatus {
  Ok,
  NotANumber,    // not a number of any form
  NotAnInteger,  // a number with a decimal point or an exponent where an integer is expected
  OutOfRange,    // beyond a 32-bit integer or a double
  RepeatCount,   // r*v
};

NumberStatus parse_real(std::string_view token, double& value);
NumberStatus parse_integer(std::string_view token, int& value);

// "'abc' is not a number" and the like, for a message; the token is quoted, cut when long and
// with unprintable bytes shown as \xNN.
std::string describe_number_problem(NumberStatus status, std::string_view token);
std::string quote_token(std::string_view token);
// A value read from a file in the shortest form that reads back as the same number, for a
// message.
std::string shortest_text(double value);

// A number for a message rounded to six significant digits, in fixed notation: to the nearest,
// or toward the lower or the upper side (so that a bound shown rounded still holds every value
// it refuses on the side it refuses them). Magnitudes beyond 1e15 or below 1e-12 are written in
// their shortest form.
enum class TextRounding { NEAREST, DOWN, UP };
std::string six_digit_text(double value, TextRounding rounding = TextRounding::NEAREST);

// The names of a unit in the two unit systems, as a message writes them.
struct UnitName {
  std::string_view english;
  std::string_view si;
  std::string_view of(const UnitFactors& units) const { return units.english ? english : si; }
};

// The values of a real item that the analysis can use, as read in the file's unit system. Each
// bound is one physical value given in both unit systems (read through the run's unit
// factors), so that one pile is never accepted in one unit system and refused in the other.
// A value outside is refused with the phrase that follows it in the message: `below` or
// `above`, where "{bound}" stands for the bound passed, with its unit.
struct InputRange {
  PerUnitSystem least{};
  bool least_accepted = true;  // false: the value must lie above `least`
  PerUnitSystem greatest{};
  bool greatest_accepted = true;  // false: the value must lie below `greatest`
  UnitName unit{};
  std::string_view below{};
  std::string_view above{};
  // A value outside the bounds that has a meaning of its own (the "no limit" marker).
  bool has_marker = false;
  PerUnitSystem marker{};
};

// What is wrong with `value` for `range` in the run's unit system, written after the value
// ("-1 is negative; ..."); nothing when the value is one that the range accepts.
std::optional<std::string> range_problem(double value, const InputRange& range,
                                         const UnitFactors& units);

// One item of a read statement: where the value goes, its type, its name for messages and, for
// a real, the range of values that the analysis can use.
class FreeFormatItem {
 public:
  static FreeFormatItem integer(std::string_view name, int& target) {
    return FreeFormatItem(name, &target, nullptr, nullptr, nullptr);
  }
  static FreeFormatItem real(std::string_view name, double& target, const InputRange& range,
                             const UnitFactors& units) {
    return FreeFormatItem(name, nullptr, &target, &range, &units);
  }
  std::string_view name() const { return name_; }
  bool is_integer() const { return integer_ != nullptr; }
  int* integer_target() const { return integer_; }
  double* real_target() const { return real_; }
  // What is wrong with the value just read, after the value; nothing when it is in range.
  std::optional<std::string> value_problem() const;

 private:
  FreeFormatItem(std::string_view name, int* i, double* r, const InputRange* range,
                 const UnitFactors* units)
      : name_(name), integer_(i), real_(r), range_(range), units_(units) {}
  std::string_view name_;
  int* integer_;
  double* real_;
  const InputRange* range_;
  const UnitFactors* units_;
};

// One read statement of `items` from `unit`. `record` names the record in messages
// ("soil point 3, second record"). Any failure, a value outside its item's range included, is a
// fatal input error naming the unit, the file, the line, the record and the item.
void read_free_format(InputUnit& unit, std::string_view record,
                      std::initializer_list<FreeFormatItem> items);
void read_free_format(InputUnit& unit, std::string_view record,
                      const std::vector<FreeFormatItem>& items);

// A count of table rows just read as item `name` of `record`: at most the table's `capacity`,
// and never negative (a negative count would read no rows and then be taken for the size of
// the table). `what` names the rows in the message ("area table rows").
void check_count(InputUnit& unit, std::string_view record, std::string_view name, int count,
                 int capacity, std::string_view what);

// The depth just read as item `name` of point `point` (from 2): not above the depth of the
// point before it. Profiles are looked up by depth from the top down, which takes the points
// in this order.
void check_depth_order(InputUnit& unit, std::string_view record, std::string_view name, int point,
                       double depth, double previous_depth);

// The numbers of one line read as one free-format record, at most `max_count` of them (any
// after that are not looked at). `list` is replaced by exactly the numbers found, possibly
// none. Returns what was wrong with the line when a value is not a number or a separator is
// refused; the list then holds the numbers before it.
std::optional<std::string> parse_real_list(std::string_view line, std::vector<double>& list,
                                           std::size_t max_count);

// Element k (from 1) of `list` when the list holds at least k elements, else `fallback`.
double get_element_or_default(const std::vector<double>& list, std::size_t k, double fallback);

}  // namespace varno
