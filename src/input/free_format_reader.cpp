#include "input/free_format_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace varno {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// The star is not a delimiter, so "3*1.5" stays one token and can be reported as a repeat count.
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

// The parts of a number written as [sign] digits [. digits] [E|D [sign] digits].
struct NumberForm {
  // Becomes true only when the whole token has been consumed; the other fields may already be
  // filled when it is false.
  bool valid = false;
  bool has_point = false;
  bool has_exponent = false;
  std::string_view mantissa;  // without the sign
  std::string_view exponent;  // with its sign, without the letter
};

// Splits "-1.5D+03" into mantissa "1.5" and exponent "+03". Words such as "inf" and "nan" have no
// digits here and stay invalid, although std::from_chars would take them.
NumberForm scan_number_form(std::string_view t) {
  NumberForm form;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t mantissa_start = i;
  std::size_t digits = 0;
  while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    form.has_point = true;
    ++i;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
  }
  // Digits on either side of the point count, so "5." and ".5" pass while "." alone does not.
  if (digits == 0) return form;
  form.mantissa = t.substr(mantissa_start, i - mantissa_start);
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    form.has_exponent = true;
    ++i;
    const std::size_t exponent_start = i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return form;
    form.exponent = t.substr(exponent_start, i - exponent_start);
  }
  // Leftover characters, as in "12abc", make the form invalid.
  form.valid = i == t.size();
  return form;
}

// Consulted only after the number form has failed, to choose a more helpful message: "3*1.5" and
// "3*" qualify, "*5" does not.
bool is_repeat_count(std::string_view t) {
  const std::size_t star = t.find('*');
  if (star == std::string_view::npos || star == 0) return false;
  for (std::size_t i = 0; i < star; ++i)
    if (!is_digit(t[i])) return false;
  return true;
}

// Whether a number form that a double cannot hold is too small (it then reads as zero) rather
// than too large: the decimal exponent of its first non-zero digit is negative.
bool underflows(const NumberForm& form) {
  // Digits before the point fix the place value of the first one: 3 for "123", 1 for "0.001".
  long long integer_digits = 0;
  for (char c : form.mantissa) {
    if (c == '.') break;
    ++integer_digits;
  }
  long long magnitude = 0;
  long long digit_index = 0;
  for (char c : form.mantissa) {
    if (c == '.') continue;
    if (c != '0') {
      // For "0.001" the first non-zero digit has index 3, giving 1 - 1 - 3 = -3; with exponent
      // -400 the sum is -403, an underflow. "123E400" gives 2 + 400, an overflow.
      magnitude = integer_digits - 1 - digit_index;
      break;
    }
    ++digit_index;
  }
  long long exponent = 0;
  std::size_t i = 0;
  bool negative = false;
  if (i < form.exponent.size() && (form.exponent[i] == '+' || form.exponent[i] == '-')) {
    negative = form.exponent[i] == '-';
    ++i;
  }
  for (; i < form.exponent.size(); ++i) {
    exponent = exponent * 10 + (form.exponent[i] - '0');
    // Stopping here also keeps a very long exponent from overflowing the long long.
    if (exponent > 1000000000LL) break;  // far beyond either end of the range
  }
  if (negative) exponent = -exponent;
  return magnitude + exponent < 0;
}

std::string item_prefix(const FreeFormatItem& item) {
  return "item '" + std::string(item.name()) + "': ";
}

void read_items(InputUnit& unit, std::string_view record, const FreeFormatItem* items,
                std::size_t count) {
  std::size_t index = 0;
  // A comma before any value, or right after another comma, stands for an empty value.
  bool comma_opens_empty_value = true;
  while (index < count) {
    auto line = unit.next_line();
    if (!line) {
      unit.fail_at_end(
          record, "the file ends before item '" + std::string(items[index].name()) + "' is read");
    }
    FreeFormatScanner scanner(*line);
    while (index < count) {
      const FreeFormatToken token = scanner.next();
      if (token.kind == FreeFormatToken::Kind::End) break;
      const FreeFormatItem& item = items[index];
      if (token.kind == FreeFormatToken::Kind::Comma) {
        if (comma_opens_empty_value) {
          unit.fail(record, item_prefix(item) +
                                "an empty value (a comma with no value before it) is not "
                                "accepted; every item must be written out");
        }
        comma_opens_empty_value = true;
        continue;
      }
      if (token.kind == FreeFormatToken::Kind::Slash) {
        unit.fail(record, item_prefix(item) +
                              "a slash ends the record before this item is read; every item "
                              "must be written out");
      }
      const NumberStatus status = item.is_integer()
                                      ? parse_integer(token.text, *item.integer_target())
                                      : parse_real(token.text, *item.real_target());
      if (status != NumberStatus::Ok) {
        unit.fail(record, item_prefix(item) + describe_number_problem(status, token.text));
      }
      if (auto problem = item.value_problem()) unit.fail(record, item_prefix(item) + *problem);
      comma_opens_empty_value = false;
      ++index;
    }
  }
}

}  // namespace

// Commas and slashes come back as tokens of their own, and the position steps past them. A value
// token is never empty, because its first character is already known not to be a delimiter.
FreeFormatToken FreeFormatScanner::next() {
  while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
  if (pos_ >= line_.size()) return {FreeFormatToken::Kind::End, {}};
  const char c = line_[pos_];
  if (c == ',') return {FreeFormatToken::Kind::Comma, line_.substr(pos_++, 1)};
  if (c == '/') return {FreeFormatToken::Kind::Slash, line_.substr(pos_++, 1)};
  const std::size_t start = pos_;
  while (pos_ < line_.size() && !ends_value(line_[pos_])) ++pos_;
  return {FreeFormatToken::Kind::Value, line_.substr(start, pos_ - start)};
}

// Accepts the D exponent of Fortran-style numbers as well as E. The target is assigned only at the
// end, after every check has passed.
NumberStatus parse_real(std::string_view token, double& value) {
  const NumberForm form = scan_number_form(token);
  if (!form.valid)
    return is_repeat_count(token) ? NumberStatus::RepeatCount : NumberStatus::NotANumber;
  // std::from_chars is independent of the locale; it takes E only and no plus sign.
  std::string text(token);
  // Reading text[0] is valid because an accepted form has at least one digit.
  if (text[0] == '+') text.erase(0, 1);
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'e';
  double result = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // std::from_chars reports the same error for too large and too small, so the form decides:
    // "1E400" is refused, "1E-400" reads as zero and "-1E-400" as negative zero.
    if (!underflows(form)) return NumberStatus::OutOfRange;
    result = text[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) {
    return NumberStatus::NotANumber;
  }
  value = result;
  return NumberStatus::Ok;
}

// Refuses any point or exponent, even where the value is whole: "3.0" and "3E2" are both
// NotAnInteger.
NumberStatus parse_integer(std::string_view token, int& value) {
  const NumberForm form = scan_number_form(token);
  if (!form.valid)
    return is_repeat_count(token) ? NumberStatus::RepeatCount : NumberStatus::NotANumber;
  if (form.has_point || form.has_exponent) return NumberStatus::NotAnInteger;
  std::string_view digits = token;
  // std::from_chars takes a minus sign but no plus sign.
  if (digits[0] == '+') digits.remove_prefix(1);
  int result = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
  if (ec == std::errc::result_out_of_range) return NumberStatus::OutOfRange;
  if (ec != std::errc() || end != digits.data() + digits.size()) return NumberStatus::NotANumber;
  value = result;
  return NumberStatus::Ok;
}

// Without a precision, std::to_chars gives the shortest text that reads back as the same double,
// at most 24 characters, so the buffer suffices. It adds no terminator, hence the explicit end.
std::string shortest_text(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string six_digit_text(double value, TextRounding rounding) {
  constexpr int kSignificantDigits = 6;
  // Beyond these magnitudes fixed notation is no help: the shortest form is written instead.
  constexpr int kLargestExponent = 15;
  constexpr int kSmallestExponent = -12;
  if (value == 0.0 || !std::isfinite(value)) return shortest_text(value);
  const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
  if (exponent > kLargestExponent || exponent < kSmallestExponent) return shortest_text(value);
  const int decimals = std::max(kSignificantDigits - 1 - exponent, 0);
  const double scale = std::pow(10.0, decimals);
  double scaled = value * scale;
  switch (rounding) {
    case TextRounding::NEAREST:
      scaled = std::round(scaled);
      break;
    case TextRounding::DOWN:
      scaled = std::floor(scaled);
      break;
    case TextRounding::UP:
      scaled = std::ceil(scaled);
      break;
  }
  const double rounded = scaled / scale;
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

namespace {

// The phrase of a range with "{bound}" replaced by the bound and its unit.
std::string with_bound(std::string_view phrase, double bound, TextRounding rounding,
                       std::string_view unit) {
  constexpr std::string_view kPlaceholder = "{bound}";
  std::string text(phrase);
  const std::size_t at = text.find(kPlaceholder);
  if (at != std::string::npos) {
    std::string shown = six_digit_text(bound, rounding);
    if (!unit.empty()) shown += " " + std::string(unit);
    text.replace(at, kPlaceholder.size(), shown);
  }
  return text;
}

}  // namespace

std::optional<std::string> range_problem(double value, const InputRange& range,
                                         const UnitFactors& units) {
  if (range.has_marker && value == units.of(range.marker)) return std::nullopt;
  const std::string_view unit = range.unit.of(units);
  const double least = units.of(range.least);
  const double greatest = units.of(range.greatest);
  // A bound is shown rounded toward the values it accepts.
  if (range.least_accepted ? value < least : !(value > least)) {
    return shortest_text(value) + with_bound(range.below, least, TextRounding::UP, unit);
  }
  if (range.greatest_accepted ? value > greatest : !(value < greatest)) {
    return shortest_text(value) + with_bound(range.above, greatest, TextRounding::DOWN, unit);
  }
  return std::nullopt;
}

std::optional<std::string> FreeFormatItem::value_problem() const {
  if (real_ == nullptr || range_ == nullptr) return std::nullopt;
  return range_problem(*real_, *range_, *units_);
}

// Makes a token fit for a message: at most 32 bytes are shown, and bytes outside printable ASCII
// become hexadecimal, a carriage return for instance \x0D.
std::string quote_token(std::string_view token) {
  constexpr std::size_t kShown = 32;
  static const char* const kHex = "0123456789ABCDEF";
  std::string out = "'";
  for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
    // The unsigned type matters: a negative char would index kHex out of bounds below.
    const auto c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (token.size() > kShown) out += "...";
  out += "'";
  return out;
}

std::string describe_number_problem(NumberStatus status, std::string_view token) {
  const std::string quoted = quote_token(token);
  switch (status) {
    case NumberStatus::Ok:
      return quoted + " is a number";
    case NumberStatus::NotANumber:
      return quoted + " is not a number";
    case NumberStatus::NotAnInteger:
      return quoted + " has a decimal point or an exponent; an integer is expected";
    case NumberStatus::OutOfRange:
      return quoted + " is outside the range of numbers that can be held";
    case NumberStatus::RepeatCount:
      return quoted + " is a repeat count; write each value out";
  }
  return quoted + " cannot be read";
}

void read_free_format(InputUnit& unit, std::string_view record,
                      std::initializer_list<FreeFormatItem> items) {
  read_items(unit, record, items.begin(), items.size());
}

void read_free_format(InputUnit& unit, std::string_view record,
                      const std::vector<FreeFormatItem>& items) {
  read_items(unit, record, items.data(), items.size());
}

// Both 0 and the capacity itself pass. Call it before the count is used as a loop bound over fixed
// storage.
void check_count(InputUnit& unit, std::string_view record, std::string_view name, int count,
                 int capacity, std::string_view what) {
  const std::string item = "item '" + std::string(name) + "': ";
  if (count > capacity) {
    unit.fail(record, item + std::to_string(count) + " exceeds the capacity of " +
                          std::to_string(capacity) + " " + std::string(what));
  }
  if (count < 0) {
    unit.fail(record, item + std::to_string(count) + " is negative; a count of " +
                          std::string(what) + " is 0 or more");
  }
}

// Equal depths pass. The message names point - 1 as the earlier one, so calls start at the second
// point: 4.5 after 5 at point 3 is reported against point 2.
void check_depth_order(InputUnit& unit, std::string_view record, std::string_view name, int point,
                       double depth, double previous_depth) {
  if (depth < previous_depth) {
    unit.fail(record, "item '" + std::string(name) + "': " + shortest_text(depth) +
                          " is above the depth " + shortest_text(previous_depth) + " of point " +
                          std::to_string(point - 1) + "; the depths must not decrease");
  }
}

// An empty result means success, also for a blank line, which gives an empty list. After a failure
// the list still holds the numbers before the bad one. Once max_count numbers are stored, the rest
// of the line is not examined.
std::optional<std::string> parse_real_list(std::string_view line, std::vector<double>& list,
                                           std::size_t max_count) {
  list.clear();
  FreeFormatScanner scanner(line);
  bool comma_opens_empty_value = true;
  while (list.size() < max_count) {
    const FreeFormatToken token = scanner.next();
    // Counts from the values stored so far: with two in the list, a problem is reported at number
    // 3.
    const std::string position = "number " + std::to_string(list.size() + 1) + " of the line: ";
    switch (token.kind) {
      case FreeFormatToken::Kind::End:
        return std::nullopt;
      case FreeFormatToken::Kind::Comma:
        if (comma_opens_empty_value) {
          return position +
                 "an empty value (a comma with no value before it) is not accepted; every "
                 "number must be written out";
        }
        comma_opens_empty_value = true;
        break;
      case FreeFormatToken::Kind::Slash:
        return position + "a slash is not accepted on this line";
      case FreeFormatToken::Kind::Value: {
        double value = 0.0;
        const NumberStatus status = parse_real(token.text, value);
        if (status != NumberStatus::Ok)
          return position + describe_number_problem(status, token.text);
        list.push_back(value);
        comma_opens_empty_value = false;
        break;
      }
    }
  }
  return std::nullopt;
}

double get_element_or_default(const std::vector<double>& list, std::size_t k, double fallback) {
  // k counts from 1, and testing that first keeps k - 1 from wrapping round at 0. For a list of 4
  // and 5, k = 2 gives 5, while 0 and 3 give the fallback.
  return k >= 1 && list.size() >= k ? list[k - 1] : fallback;
}

}  // namespace varno
