#include "report/record_layout.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "common/errors.h"

namespace varno {

struct Layout::Node {
  enum class Kind { Literal, Skip, Slash, Group, Integer, Fixed, Exponent, Text };
  Kind kind = Kind::Literal;
  int repeat = 1;
  int width = 0;      // -1 for an A field without a width
  int precision = 0;  // m of Iw.m (-1 when absent), d of Fw.d and Ew.d
  std::string text;   // literal text
  std::vector<Node> children;
  // For the outermost node: the top-level group from which the layout is reused when a
  // statement has more values than fields (index into children, or -1 for the beginning).
  int reversion = -1;
};

namespace {

using Node = Layout::Node;

// The layout texts are ASCII; the C library's classification would follow the locale.
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

class LayoutParser {
 public:
  explicit LayoutParser(std::string_view text) : text_(text) {}

  Node parse() {
    skip_blanks();
    expect('(');
    Node root;
    root.kind = Node::Kind::Group;
    root.children = parse_items();
    expect(')');
    skip_blanks();
    if (pos_ != text_.size()) fail("text after the closing parenthesis");
    for (std::size_t i = 0; i < root.children.size(); ++i) {
      if (root.children[i].kind == Node::Kind::Group) root.reversion = static_cast<int>(i);
    }
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw InternalError("malformed layout " + std::string(text_) + " at column " +
                        std::to_string(pos_ + 1) + ": " + what);
  }

  void skip_blanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  bool at(char c) {
    skip_blanks();
    return pos_ < text_.size() && text_[pos_] == c;
  }

  void expect(char c) {
    if (!at(c)) fail(std::string("expected '") + c + "'");
    ++pos_;
  }

  int parse_number() {
    skip_blanks();
    if (pos_ >= text_.size() || !is_ascii_digit(text_[pos_])) {
      fail("expected a number");
    }
    int value = 0;
    while (pos_ < text_.size() && is_ascii_digit(text_[pos_])) {
      value = value * 10 + (text_[pos_] - '0');
      if (value > 100000) fail("number too large");
      ++pos_;
    }
    return value;
  }

  std::vector<Node> parse_items() {
    std::vector<Node> items;
    while (true) {
      skip_blanks();
      if (at(')')) return items;
      if (pos_ >= text_.size()) fail("missing closing parenthesis");
      if (at('/')) {
        ++pos_;
        Node slash;
        slash.kind = Node::Kind::Slash;
        items.push_back(slash);
      } else if (at(',')) {
        ++pos_;  // separators between items
      } else {
        items.push_back(parse_item());
      }
    }
  }

  std::string parse_quoted() {
    expect('\'');
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) fail("unterminated text");
      char c = text_[pos_++];
      if (c == '\'') {
        if (pos_ < text_.size() && text_[pos_] == '\'') {
          out.push_back('\'');
          ++pos_;
          continue;
        }
        return out;
      }
      out.push_back(c);
    }
  }

  Node parse_item() {
    skip_blanks();
    Node node;
    if (at('\'')) {
      node.kind = Node::Kind::Literal;
      node.text = parse_quoted();
      return node;
    }
    int count = 1;
    bool has_count = false;
    if (is_ascii_digit(text_[pos_])) {
      count = parse_number();
      has_count = true;
    }
    skip_blanks();
    if (pos_ >= text_.size()) fail("unexpected end");
    char c = ascii_upper(text_[pos_]);
    if (c == 'X') {
      ++pos_;
      node.kind = Node::Kind::Skip;
      node.width = has_count ? count : 1;
      return node;
    }
    if (c == '(') {
      ++pos_;
      node.kind = Node::Kind::Group;
      node.repeat = count;
      node.children = parse_items();
      expect(')');
      return node;
    }
    node.repeat = count;
    ++pos_;
    switch (c) {
      case 'I':
        node.kind = Node::Kind::Integer;
        node.width = parse_number();
        node.precision = -1;
        if (at('.')) {
          ++pos_;
          node.precision = parse_number();
        }
        break;
      case 'F':
      case 'E':
        node.kind = c == 'F' ? Node::Kind::Fixed : Node::Kind::Exponent;
        node.width = parse_number();
        expect('.');
        node.precision = parse_number();
        if (node.kind == Node::Kind::Exponent && node.precision < 1) fail("E field without digits");
        break;
      case 'A':
        node.kind = Node::Kind::Text;
        node.width = -1;
        skip_blanks();
        if (pos_ < text_.size() && is_ascii_digit(text_[pos_])) {
          node.width = parse_number();
        }
        break;
      default:
        fail(std::string("unknown item '") + c + "'");
    }
    if (node.width == 0) fail("field of width 0");
    return node;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool has_value_fields(const Node& node) {
  switch (node.kind) {
    case Node::Kind::Integer:
    case Node::Kind::Fixed:
    case Node::Kind::Exponent:
    case Node::Kind::Text:
      return true;
    case Node::Kind::Group:
      for (const Node& child : node.children) {
        if (has_value_fields(child)) return true;
      }
      return false;
    default:
      return false;
  }
}

// Every field is formatted into a buffer on the stack and appended to the statement's one
// output buffer; numbers go through std::to_chars, which is independent of the locale (a host
// that sets a comma-decimal locale still gets 0.50, which the plot file's readers need).

// Room for the digits of any finite double in fixed or exponent form with the precisions the
// layouts use; a field that would need more is wider than any field and prints asterisks.
constexpr std::size_t kNumberBuffer = 400;

void append_asterisks(std::string& out, int width) {
  out.append(static_cast<std::size_t>(width), '*');
}

// The field's digits right-aligned in `width` columns, a minus sign before them for a negative
// value, or asterisks when they do not fit.
void append_right_aligned(std::string& out, std::string_view digits, int width,
                          bool negative = false) {
  const std::size_t size = digits.size() + (negative ? 1 : 0);
  const auto w = static_cast<std::size_t>(width);
  if (size > w) {
    append_asterisks(out, width);
    return;
  }
  out.append(w - size, ' ');
  if (negative) out.push_back('-');
  out.append(digits);
}

void append_integer(std::string& out, std::int64_t value, int width, int min_digits) {
  char buffer[32];
  const std::uint64_t magnitude =
      value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
  char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  std::string padded;
  if (min_digits > 0 && static_cast<int>(text.size()) < min_digits) {
    padded.assign(static_cast<std::size_t>(min_digits) - text.size(), '0');
    padded.append(text);
    text = padded;
  }
  append_right_aligned(out, text, width, value < 0);
}

bool has_nonzero_digit(std::string_view s) {
  for (char c : s) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// Fw.d: rounded to d decimals; a value below one in magnitude keeps its leading zero only
// when the field has room; a value that rounds to zero is written without a minus sign.
void append_fixed(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) {
    append_asterisks(out, width);
    return;
  }
  char buffer[kNumberBuffer];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                       std::chars_format::fixed, decimals);
  if (ec != std::errc()) {
    append_asterisks(out, width);
    return;
  }
  char* last = end;
  if (decimals == 0) *last++ = '.';  // the point is written even without decimals
  std::string_view digits(buffer, static_cast<std::size_t>(last - buffer));
  const bool negative = std::signbit(value) && has_nonzero_digit(digits);
  const int sign = negative ? 1 : 0;
  if (static_cast<int>(digits.size()) + sign > width && digits.size() > 1 && digits[0] == '0' &&
      digits[1] == '.') {
    digits.remove_prefix(1);
  }
  append_right_aligned(out, digits, width, negative);
}

// Ew.d: 0.<d digits>E+xx, with a three-digit exponent written as its sign and three digits
// without the letter; the leading zero is left out when the field has no room for it.
void append_exponent(std::string& out, double value, int width, int digits) {
  if (!std::isfinite(value)) {
    append_asterisks(out, width);
    return;
  }
  const auto d = static_cast<std::size_t>(digits);
  if (d + 8 > kNumberBuffer) {
    append_asterisks(out, width);
    return;
  }
  // "0." then the d digits, the exponent letter, its sign and its digits.
  char body[kNumberBuffer];
  std::size_t size = 0;
  int exponent = 0;
  body[size++] = '0';
  body[size++] = '.';
  if (value == 0.0) {
    std::memset(body + size, '0', d);
    size += d;
  } else {
    // d.ddde+xx: d significant digits, rounded as the decimal form of the value rounds.
    char scientific[kNumberBuffer];
    const auto [end, ec] =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                      std::chars_format::scientific, digits - 1);
    if (ec != std::errc()) {
      append_asterisks(out, width);
      return;
    }
    const char* p = scientific;
    for (; p < end && *p != 'e'; ++p) {
      if (*p != '.') body[size++] = *p;
    }
    ++p;  // the letter
    const bool below = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    int magnitude = 0;
    std::from_chars(p, end, magnitude);
    exponent = (below ? -magnitude : magnitude) + 1;
  }
  const std::string_view mantissa(body + 2, size - 2);
  const bool negative = std::signbit(value) && has_nonzero_digit(mantissa);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude <= 99) body[size++] = 'E';
  body[size++] = exponent < 0 ? '-' : '+';
  const int exponent_width = magnitude <= 99 ? 2 : 3;
  for (int k = exponent_width - 1, rest = magnitude; k >= 0; --k, rest /= 10) {
    body[size + static_cast<std::size_t>(k)] = static_cast<char>('0' + rest % 10);
  }
  size += static_cast<std::size_t>(exponent_width);

  std::string_view text(body, size);
  const int sign = negative ? 1 : 0;
  if (static_cast<int>(text.size()) + sign > width) text.remove_prefix(1);
  append_right_aligned(out, text, width, negative);
}

void append_text(std::string& out, std::string_view text, int width) {
  if (width < 0) {
    out.append(text);
    return;
  }
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) {
    out.append(text.substr(0, w));
    return;
  }
  out.append(w - text.size(), ' ');
  out.append(text);
}

// Runs a layout over the values, appending the records to one buffer: each record is the
// characters written into it, followed by the record end.
class Executor {
 public:
  Executor(std::span<const FieldValue> values, std::string& out, std::string_view record_end,
           std::vector<std::size_t>* record_ends)
      : values_(values),
        out_(out),
        record_end_(record_end),
        record_ends_(record_ends),
        record_start_(out.size()) {}

  void run(const Node& group) {
    for (int r = 0; r < group.repeat && !stopped_; ++r) {
      for (const Node& item : group.children) {
        if (stopped_) return;
        run_item(item);
      }
    }
  }

  void run_items(const std::vector<Node>& items) {
    for (const Node& item : items) {
      if (stopped_) return;
      run_item(item);
    }
  }

  bool values_left() const { return next_ < values_.size(); }
  bool stopped() const { return stopped_; }

  void end_record() {
    if (record_ends_ != nullptr) record_ends_->push_back(out_.size());
    out_.append(record_end_);
    record_start_ = out_.size();
    column_ = 0;
  }

 private:
  // Blank moves become blanks only when a later character of the record is written.
  void move_to_column() {
    const std::size_t written = out_.size() - record_start_;
    if (column_ > written) out_.append(column_ - written, ' ');
  }

  void put_literal(std::string_view text) {
    move_to_column();
    out_.append(text);
    column_ = out_.size() - record_start_;
  }

  void run_item(const Node& item) {
    switch (item.kind) {
      case Node::Kind::Literal:
        put_literal(item.text);
        return;
      case Node::Kind::Skip:
        column_ += static_cast<std::size_t>(item.width);
        return;
      case Node::Kind::Slash:
        end_record();
        return;
      case Node::Kind::Group:
        run(item);
        return;
      default:
        break;
    }
    for (int r = 0; r < item.repeat; ++r) {
      if (!values_left()) {
        stopped_ = true;
        return;
      }
      move_to_column();
      append_value(item, values_[next_++]);
      column_ = out_.size() - record_start_;
    }
  }

  void append_value(const Node& item, const FieldValue& value) {
    switch (item.kind) {
      case Node::Kind::Integer:
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
          append_integer(out_, *i, item.width, item.precision);
          return;
        }
        throw InternalError("an integer field was given a value that is not an integer");
      case Node::Kind::Fixed:
      case Node::Kind::Exponent: {
        double v = 0.0;
        if (const auto* d = std::get_if<double>(&value)) {
          v = *d;
        } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
          v = *i;
        } else {
          throw InternalError("a numeric field was given a text");
        }
        if (item.kind == Node::Kind::Fixed) {
          append_fixed(out_, v, item.width, item.precision);
        } else {
          append_exponent(out_, v, item.width, item.precision);
        }
        return;
      }
      case Node::Kind::Text:
        if (const auto* s = std::get_if<std::string_view>(&value)) {
          append_text(out_, *s, item.width);
          return;
        }
        throw InternalError("a text field was given a number");
      default:
        throw InternalError("not a value field");
    }
  }

  std::span<const FieldValue> values_;
  std::size_t next_ = 0;
  bool stopped_ = false;
  std::string& out_;
  std::string_view record_end_;
  std::vector<std::size_t>* record_ends_;
  std::size_t record_start_;
  std::size_t column_ = 0;
};

void run_layout(const Layout::Node& root, std::span<const FieldValue> values, std::string& out,
                std::string_view record_end, std::vector<std::size_t>* record_ends) {
  const std::size_t size_before = out.size();
  try {
    Executor exec(values, out, record_end, record_ends);
    exec.run_items(root.children);
    if (!exec.stopped() && exec.values_left()) {
      const Node* reuse =
          root.reversion >= 0 ? &root.children[static_cast<std::size_t>(root.reversion)] : &root;
      if (!has_value_fields(*reuse)) {
        throw InternalError("a write has more values than its layout can take");
      }
      while (!exec.stopped() && exec.values_left()) {
        exec.end_record();
        if (reuse == &root) {
          exec.run_items(root.children);
        } else {
          exec.run(*reuse);
        }
      }
    }
    exec.end_record();
  } catch (...) {
    // A statement that fails writes nothing: no half record is left in the buffer.
    out.resize(size_before);
    throw;
  }
}

}  // namespace

Layout::Layout(std::string_view text)
    : root_(std::make_shared<const Node>(LayoutParser(text).parse())) {}
Layout::~Layout() = default;
Layout::Layout(const Layout&) = default;
Layout& Layout::operator=(const Layout&) = default;

void append_records(const Layout& layout, std::span<const FieldValue> values, std::string& out,
                    std::string_view record_end) {
  run_layout(layout.root(), values, out, record_end, nullptr);
}

std::vector<std::string> format_records(const Layout& layout, std::span<const FieldValue> values) {
  std::string text;
  std::vector<std::size_t> ends;
  run_layout(layout.root(), values, text, {}, &ends);
  std::vector<std::string> records;
  records.reserve(ends.size());
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    records.emplace_back(text, start, end - start);
    start = end;
  }
  return records;
}

std::vector<std::string> format_records(const Layout& layout,
                                        std::initializer_list<FieldValue> values) {
  return format_records(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void append_list_directed(std::span<const std::int32_t> values, std::string& out,
                          std::string_view record_end) {
  for (std::int32_t v : values) append_integer(out, v, 12, -1);
  out.append(record_end);
}

std::string format_list_directed(std::span<const std::int32_t> values) {
  std::string record;
  append_list_directed(values, record, {});
  return record;
}

}  // namespace varno
