#pragma once
// Numbered output units: the report (8), the plot data file (6) and the console (0). Each
// record written ends with CR LF. The records of a write statement are formatted into one
// buffer; a file unit writes its buffer when it grows large and when the unit is flushed or
// closed. Every write, flush and close of a file is checked: the first failure is a fatal
// output error naming the unit, the file and what the system said, and the unit writes
// nothing after it.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/file_identity.h"
#include "report/record_layout.h"

namespace varno {

class OutputUnit {
 public:
  OutputUnit(int number, std::string description);
  ~OutputUnit();
  OutputUnit(const OutputUnit&) = delete;
  OutputUnit& operator=(const OutputUnit&) = delete;

  // Connects the unit to the named file without changing it: a missing file is created, an
  // existing one is neither emptied nor written yet. A regular file is locked for this run
  // (an exclusive advisory lock, held until the unit is closed); a file that another run has
  // locked is a fatal output error, and the file is left as it was.
  void acquire_file(const std::string& path);
  // Empties the acquired file; records are written to it from now on.
  void start_writing();

  // How a stream unit treats a failing write: the console is a courtesy (a desktop host may
  // have none), a captured report or plot file is checked like a file.
  enum class OnFailure { Fatal, Ignore };
  // Connects the unit to a stream that stays open (the console, or a test's capture).
  void attach(std::ostream& stream, std::string name, OnFailure on_failure = OnFailure::Fatal);

  // Writes what is buffered.
  void flush();
  // Flushes and closes (releasing the lock); a failure is a fatal output error. A unit that
  // has already failed is closed without a second error.
  void close();
  // Closes without writing what is buffered and without raising an error.
  void abandon() noexcept;

  // Records can be written: the unit is connected, writing has started, and nothing failed.
  bool is_open() const { return writing_ && !failed_; }
  // Connected to a file or a stream (writing may not have started yet).
  bool is_connected() const { return descriptor_ >= 0 || stream_ != nullptr; }
  // The connected file's identity (nothing for a stream).
  std::optional<FileIdentity> identity() const;

  void write_statement(const Layout& layout, std::span<const FieldValue> values);
  void write_list_directed(std::span<const std::int32_t> values);

  int number() const { return number_; }
  const std::string& file_name() const { return file_name_; }
  // "unit 8 (report file 'x.out')": how messages name this unit.
  std::string label() const;

 private:
  void check_writable() const;
  // Writes the buffer out when it is full (files) or at once (streams).
  void after_append();
  // After a write to a stream: a failure is fatal, or passed over for a courtesy stream.
  void check_stream();
  [[noreturn]] void fail(const std::string& what, int error_number);

  int number_;
  std::string description_;
  std::string file_name_;
  int descriptor_ = -1;
  bool regular_file_ = false;
  std::ostream* stream_ = nullptr;
  OnFailure on_failure_ = OnFailure::Fatal;
  bool writing_ = false;
  bool failed_ = false;
  std::string failure_;
  std::string buffer_;
};

// Writes one statement's records through a layout.
void write(OutputUnit& unit, const Layout& layout, std::span<const FieldValue> values);
void write(OutputUnit& unit, const Layout& layout, std::initializer_list<FieldValue> values = {});
// A list-directed record of integers (one empty record without values).
void write_list(OutputUnit& unit, std::initializer_list<std::int32_t> values = {});

// Local date and time of day.
struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minutes = 0;
  int seconds = 0;
};

LocalTime system_local_time();

// What a run writes to and asks of the outside: the two output files, the console, the
// console input for the file-name prompts, and the clock (replaceable in a test).
struct RunIo {
  OutputUnit report{8, "report file"};
  OutputUnit plot{6, "plot data file"};
  OutputUnit console{0, "console"};
  std::istream* console_input = nullptr;
  // Whether a person answers on the console input. The file names are asked for only then:
  // a pipe or a file there holds other lines (a shell loop's next names), not answers.
  bool console_input_is_terminal = false;
  std::ostream* error_output = nullptr;
  std::function<LocalTime()> clock = system_local_time;
};

}  // namespace varno
