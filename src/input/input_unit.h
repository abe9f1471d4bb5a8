#pragma once
// Numbered input units: names.dat (2), the input data file (7) and the CPT profile file (4).
// A unit reads its whole file when it is opened (the files are small) and hands out lines in
// order; Windows (CR LF) and Unix (LF) line ends read the same. Opening never creates a file.
// Every failure is a fatal input error whose message names the unit, the file, the line and
// the record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varno {

class InputUnit {
 public:
  InputUnit(int number, std::string description);

  // Reads the named file; a missing or unreadable file is a fatal input error.
  void open_file(const std::string& path);
  // Takes the given text as the file's contents (tests, fuzzing).
  void open_text(std::string_view contents, std::string name);
  void close();
  bool is_open() const { return open_; }

  // The next line without its line end, or nothing at the end of the file.
  std::optional<std::string_view> next_line();
  // Number (from 1) of the line last handed out; 0 before the first.
  int line_number() const { return line_number_; }

  // A fixed-width text record: the first `width` characters of the next line, padded with
  // blanks. The end of the file is a fatal input error.
  std::string read_text_record(std::size_t width, std::string_view record);

  int number() const { return number_; }
  const std::string& file_name() const { return file_name_; }
  // "unit 7 (input data file 'pile.dat')".
  std::string label() const;

  // Throws the fatal input error for `record` at the current line: "<label>, line N, <record>:
  // <what>".
  [[noreturn]] void fail(std::string_view record, std::string_view what) const;
  // The same at the end of the file.
  [[noreturn]] void fail_at_end(std::string_view record, std::string_view what) const;

 private:
  int number_;
  std::string description_;
  std::string file_name_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  int line_number_ = 0;
  bool open_ = false;
};

// Closes a unit when the reading that owns it ends, normally or by a fatal input error.
class InputUnitCloser {
 public:
  explicit InputUnitCloser(InputUnit& unit) : unit_(unit) {}
  ~InputUnitCloser() { unit_.close(); }
  InputUnitCloser(const InputUnitCloser&) = delete;
  InputUnitCloser& operator=(const InputUnitCloser&) = delete;

 private:
  InputUnit& unit_;
};

}  // namespace varno
