#pragma once
// Numbered output units: the report (8), the plot data file (6) and the console (0). Each
// record written ends with CR LF. A failing write is a fatal output error naming the unit and
// the file.

#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "report/record_layout.h"

namespace varno {

class OutputUnit {
 public:
  OutputUnit(int number, std::string description);

  // Opens the named file for writing from its beginning; an existing file is emptied.
  void open_file(const std::string& path);
  // Connects the unit to a stream that stays open (the console).
  void attach(std::ostream& stream, std::string name);
  void close();
  bool is_open() const { return stream_ != nullptr; }

  void write_record(std::string_view text);

  int number() const { return number_; }
  const std::string& file_name() const { return file_name_; }
  // "unit 8 (report file 'x.out')": how messages name this unit.
  std::string label() const;

 private:
  int number_;
  std::string description_;
  std::string file_name_;
  std::unique_ptr<std::ofstream> file_;
  std::ostream* stream_ = nullptr;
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
  std::ostream* error_output = nullptr;
  std::function<LocalTime()> clock = system_local_time;
};

}  // namespace varno
