#include "report/record_layout.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      fail("expected a number");
    }
    int value = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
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
    if (std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      count = parse_number();
      has_count = true;
    }
    skip_blanks();
    if (pos_ >= text_.size()) fail("unexpected end");
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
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
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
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

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

std::string right_align(const std::string& body, int width) {
  if (static_cast<int>(body.size()) > width) return asterisks(width);
  return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

std::string format_integer(std::int64_t value, int width, int min_digits) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (min_digits > 0 && static_cast<int>(digits.size()) < min_digits) {
    digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
  }
  if (negative) digits.insert(0, 1, '-');
  return right_align(digits, width);
}

bool has_nonzero_digit(const std::string& s) {
  for (char c : s) {
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// Fw.d: rounded to d decimals; a value below one in magnitude keeps its leading zero only
// when the field has room; a value that rounds to zero is written without a minus sign.
std::string format_fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return asterisks(width);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%#.*f", decimals, std::fabs(value));
  std::string body(buffer);
  const bool negative = std::signbit(value) && has_nonzero_digit(body);
  const int sign = negative ? 1 : 0;
  if (static_cast<int>(body.size()) + sign > width && body.size() > 1 && body[0] == '0' &&
      body[1] == '.') {
    body.erase(0, 1);
  }
  if (negative) body.insert(0, 1, '-');
  return right_align(body, width);
}

// Ew.d: 0.<d digits>E+xx, with a three-digit exponent written as its sign and three digits
// without the letter; the leading zero is left out when the field has no room for it.
std::string format_exponent(double value, int width, int digits) {
  if (!std::isfinite(value)) return asterisks(width);
  std::string mantissa;
  int exponent = 0;
  if (value == 0.0) {
    mantissa.assign(static_cast<std::size_t>(digits), '0');
  } else {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", digits - 1, std::fabs(value));
    std::string s(buffer);
    const std::size_t e = s.find('E');
    for (std::size_t i = 0; i < e; ++i) {
      if (s[i] != '.') mantissa.push_back(s[i]);
    }
    exponent = std::atoi(s.c_str() + e + 1) + 1;
  }
  const bool negative = std::signbit(value) && has_nonzero_digit(mantissa);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  std::string exp_text = magnitude <= 99 ? "E" : "";
  exp_text.push_back(exponent < 0 ? '-' : '+');
  std::string exp_digits = std::to_string(magnitude);
  const std::size_t exp_width = magnitude <= 99 ? 2 : 3;
  if (exp_digits.size() < exp_width) exp_digits.insert(0, exp_width - exp_digits.size(), '0');
  exp_text += exp_digits;
  std::string body = "0." + mantissa + exp_text;
  const int sign = negative ? 1 : 0;
  if (static_cast<int>(body.size()) + sign > width) body.erase(0, 1);
  if (negative) body.insert(0, 1, '-');
  return right_align(body, width);
}

std::string format_text(std::string_view text, int width) {
  if (width < 0) return std::string(text);
  const auto w = static_cast<std::size_t>(width);
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

class Executor {
 public:
  explicit Executor(std::span<const FieldValue> values) : values_(values) {}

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
    records_.push_back(std::move(current_));
    current_.clear();
    column_ = 0;
  }

  std::vector<std::string> take() { return std::move(records_); }

 private:
  void put(const std::string& text) {
    if (current_.size() < column_) current_.resize(column_, ' ');
    current_.replace(column_, std::min(text.size(), current_.size() - column_), text);
    column_ += text.size();
  }

  void run_item(const Node& item) {
    switch (item.kind) {
      case Node::Kind::Literal:
        put(item.text);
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
      put(format_value(item, values_[next_++]));
    }
  }

  std::string format_value(const Node& item, const FieldValue& value) {
    switch (item.kind) {
      case Node::Kind::Integer:
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
          return format_integer(*i, item.width, item.precision);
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
        return item.kind == Node::Kind::Fixed ? format_fixed(v, item.width, item.precision)
                                              : format_exponent(v, item.width, item.precision);
      }
      case Node::Kind::Text:
        if (const auto* s = std::get_if<std::string_view>(&value)) {
          return format_text(*s, item.width);
        }
        throw InternalError("a text field was given a number");
      default:
        throw InternalError("not a value field");
    }
  }

  std::span<const FieldValue> values_;
  std::size_t next_ = 0;
  bool stopped_ = false;
  std::string current_;
  std::size_t column_ = 0;
  std::vector<std::string> records_;
};

}  // namespace

Layout::Layout(std::string_view text)
    : root_(std::make_shared<const Node>(LayoutParser(text).parse())) {}
Layout::~Layout() = default;
Layout::Layout(const Layout&) = default;
Layout& Layout::operator=(const Layout&) = default;

std::vector<std::string> format_records(const Layout& layout, std::span<const FieldValue> values) {
  const Node& root = *layout.root_;
  Executor exec(values);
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
  return exec.take();
}

std::vector<std::string> format_records(const Layout& layout,
                                        std::initializer_list<FieldValue> values) {
  return format_records(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

std::string format_list_directed(std::span<const std::int32_t> values) {
  std::string record;
  for (std::int32_t v : values) record += format_integer(v, 12, -1);
  return record;
}

}  // namespace varno
