#pragma once
// The one layout interpreter of the engine. Every report, plot and console record is written
// from a layout in the classic fixed-field notation:
//   nX  'text'  k('text')  /  Iw  Iw.m  Fw.d  Ew.d  kFw.d  kEw.d  Aw  A  k(group)
// Values are taken in order; a value too wide for its field prints as asterisks; a layout with
// fewer values than fields stops at the first field without a value; extra values reuse the
// layout from its last top-level group (or its beginning), each reuse starting a new record.
// Records hold exactly the characters written (blank moves add nothing at the end).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace varno {

// One value of a write statement: a 32-bit integer, an 8-byte real or a fixed-length text.
using FieldValue = std::variant<std::int32_t, double, std::string_view>;

class Layout {
 public:
  // Parses a layout such as "(5X,73('='),/,/,20X,A12)". A malformed layout is a fault of the
  // engine and throws InternalError.
  explicit Layout(std::string_view text);
  ~Layout();
  Layout(const Layout&);
  Layout& operator=(const Layout&);

  struct Node;
  const Node& root() const { return *root_; }

 private:
  std::shared_ptr<const Node> root_;
};

// Appends the records that one write statement produces to `out`, each followed by
// `record_end`; the numbers are formatted without the C library and independently of the
// locale. A statement that fails (an engine fault) appends nothing.
void append_records(const Layout& layout, std::span<const FieldValue> values, std::string& out,
                    std::string_view record_end);

// The records that one write statement produces, without line ends.
std::vector<std::string> format_records(const Layout& layout, std::span<const FieldValue> values);
std::vector<std::string> format_records(const Layout& layout,
                                        std::initializer_list<FieldValue> values);

// A list-directed record: each integer right-aligned in 12 columns, all in one record. With
// no values it is one empty record.
void append_list_directed(std::span<const std::int32_t> values, std::string& out,
                          std::string_view record_end);
std::string format_list_directed(std::span<const std::int32_t> values);

}  // namespace varno
