#include "report/output_unit.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>

#include "common/errors.h"

namespace varno {

OutputUnit::OutputUnit(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

void OutputUnit::open_file(const std::string& path) {
  close();
  file_name_ = path;
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) {
    const int err = errno;
    throw FatalIoError(label() + ": cannot be opened for writing (" +
                       (err != 0 ? std::string(std::strerror(err)) : std::string("unknown")) + ")");
  }
  file_ = std::move(file);
  stream_ = file_.get();
}

void OutputUnit::attach(std::ostream& stream, std::string name) {
  close();
  file_name_ = std::move(name);
  stream_ = &stream;
}

void OutputUnit::close() {
  if (file_) {
    file_->close();
    const bool failed = file_->fail();
    file_.reset();
    stream_ = nullptr;
    if (failed) throw FatalIoError(label() + ": the file could not be completed");
  }
  if (stream_) stream_->flush();
  stream_ = nullptr;
}

void OutputUnit::write_record(std::string_view text) {
  if (!stream_) throw FatalIoError(label() + ": write to a unit that is not open");
  stream_->write(text.data(), static_cast<std::streamsize>(text.size()));
  stream_->write("\r\n", 2);
  if (!*stream_) throw FatalIoError(label() + ": write failed");
}

std::string OutputUnit::label() const {
  return "unit " + std::to_string(number_) + " (" + description_ + " '" + file_name_ + "')";
}

void write(OutputUnit& unit, const Layout& layout, std::span<const FieldValue> values) {
  for (const std::string& record : format_records(layout, values)) unit.write_record(record);
}

void write(OutputUnit& unit, const Layout& layout, std::initializer_list<FieldValue> values) {
  write(unit, layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void write_list(OutputUnit& unit, std::initializer_list<std::int32_t> values) {
  unit.write_record(
      format_list_directed(std::span<const std::int32_t>(values.begin(), values.size())));
}

LocalTime system_local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace varno
