#pragma once
// Numbered input units: names.dat (2), the input data file (7) and the CPT profile file (4).
// A unit hands out the lines of its file in order, reading the file as they are asked for;
// Windows (CR LF) and Unix (LF) line ends read the same. A unit only ever reads: opening
// never creates or changes a file. No read grows without bound: a line longer than
// MAX_INPUT_LINE_LENGTH characters, or a file that goes on past MAX_INPUT_FILE_BYTES, is
// refused. Every failure is a fatal input error whose message names the unit, the file, the
// line and the record.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_identity.h"

namespace varno {

// Far longer than any record of the input files (the pile record line keeps 1000 characters).
inline constexpr std::size_t MAX_INPUT_LINE_LENGTH = 64 * 1024;
// Far larger than any input data file or CPT profile file.
inline constexpr std::uint64_t MAX_INPUT_FILE_BYTES = 64ull * 1024 * 1024;

class InputUnit {
 public:
  InputUnit(int number, std::string description);
  ~InputUnit();
  InputUnit(const InputUnit&) = delete;
  InputUnit& operator=(const InputUnit&) = delete;

  // Opens the named file for reading; a missing or unreadable name, a directory, and anything
  // that is not a regular file (a FIFO, a device, a socket) is a fatal input error. The open
  // never waits (a FIFO without a writer is refused at once).
  void open_file(const std::string& path);
  // Takes the given text as the file's contents (tests, fuzzing).
  void open_text(std::string_view contents, std::string name);
  void close();
  bool is_open() const { return open_; }

  // The next line without its line end, or nothing at the end of the file. The view is valid
  // until the next call.
  std::optional<std::string_view> next_line();
  // Number (from 1) of the line last handed out; 0 before the first.
  int line_number() const { return line_number_; }

  // A fixed-width text record: the first `width` characters of the next line, padded with
  // blanks. The end of the file is a fatal input error.
  std::string read_text_record(std::size_t width, std::string_view record);

  int number() const { return number_; }
  const std::string& file_name() const { return file_name_; }
  // The open file's identity (nothing for a text or a closed unit).
  std::optional<FileIdentity> identity() const;
  // "unit 7 (input data file 'pile.dat')".
  std::string label() const;

  // Throws the fatal input error for `record` at the current line: "<label>, line N, <record>:
  // <what>".
  [[noreturn]] void fail(std::string_view record, std::string_view what) const;
  // The same at the end of the file.
  [[noreturn]] void fail_at_end(std::string_view record, std::string_view what) const;

 private:
  // Reads more of the file into the buffer; false at its end.
  bool refill();
  [[noreturn]] void refuse_long_line() const;

  int number_;
  std::string description_;
  std::string file_name_;
  int descriptor_ = -1;
  std::string buffer_;  // read and not yet handed out from `position_` on
  std::size_t position_ = 0;
  bool at_end_of_file_ = true;
  std::uint64_t bytes_read_ = 0;
  std::string line_;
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
