#include "input/input_unit.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/errors.h"

namespace varno {

InputUnit::InputUnit(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

namespace {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, stop - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void InputUnit::open_file(const std::string& path) {
  file_name_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int err = errno;
    throw FatalIoError(label() + ": cannot be opened for reading (" +
                       (err != 0 ? std::string(std::strerror(err)) : std::string("not found")) +
                       ")");
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) throw FatalIoError(label() + ": read failed");
  lines_ = split_lines(contents.str());
  next_ = 0;
  line_number_ = 0;
  open_ = true;
}

void InputUnit::open_text(std::string_view contents, std::string name) {
  file_name_ = std::move(name);
  lines_ = split_lines(contents);
  next_ = 0;
  line_number_ = 0;
  open_ = true;
}

void InputUnit::close() {
  open_ = false;
  lines_.clear();
  next_ = 0;
}

std::optional<std::string_view> InputUnit::next_line() {
  if (!open_ || next_ >= lines_.size()) return std::nullopt;
  line_number_ = static_cast<int>(next_) + 1;
  return std::string_view(lines_[next_++]);
}

std::string InputUnit::read_text_record(std::size_t width, std::string_view record) {
  auto line = next_line();
  if (!line) fail_at_end(record, "the file ends before this record");
  std::string text(line->substr(0, width));
  text.resize(width, ' ');
  return text;
}

std::string InputUnit::label() const {
  return "unit " + std::to_string(number_) + " (" + description_ + " '" + file_name_ + "')";
}

void InputUnit::fail(std::string_view record, std::string_view what) const {
  throw FatalIoError(label() + ", line " + std::to_string(line_number_) + ", " +
                     std::string(record) + ": " + std::string(what));
}

void InputUnit::fail_at_end(std::string_view record, std::string_view what) const {
  throw FatalIoError(label() + ", end of file after line " + std::to_string(lines_.size()) + ", " +
                     std::string(record) + ": " + std::string(what));
}

}  // namespace varno
