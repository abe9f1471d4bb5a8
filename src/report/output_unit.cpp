/*
 * Carries the records of write statements to a file descriptor or a C++ stream through one byte
 * buffer per unit. A file takes records only after acquire_file and then start_writing, while
 * attach makes a stream writable at once. Each statement appends to the buffer, and after_append
 * decides whether the bytes leave now or wait for the threshold, a flush or close. The first fatal
 * failure is kept, and later writes and flushes throw the same text until the unit is closed or
 * abandoned.
 */
#include "report/output_unit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>

#include "common/errors.h"

namespace varno {

namespace {

// A file unit writes its buffer once it holds this much (a report of 500 rows and nine
// methods is a few hundred kilobytes) and at its end.
constexpr std::size_t kFlushThreshold = 64 * 1024;
constexpr std::string_view kRecordEnd = "\r\n";

std::string system_message(int error_number) { return std::strerror(error_number); }

}  // namespace

OutputUnit::OutputUnit(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

// A destructor must not throw, so records still buffered are dropped here; close has to be called
// first to keep them.
OutputUnit::~OutputUnit() { abandon(); }

void OutputUnit::acquire_file(const std::string& path) {
  // Runs before the name changes, so an error while finishing the previous file still names that
  // file.
  close();
  file_name_ = path;
  int descriptor = -1;
  do {
    // No O_TRUNC: the lock is not held yet, and emptying here would wipe a file that another run
    // is writing.
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    throw FatalIoError(label() + ": cannot be opened for writing (" + system_message(errno) + ")");
  }
  struct stat status {};
  regular_file_ = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  if (regular_file_) {
    // Two runs whose report or plot data file is the same file must not interleave their
    // records: the second one stops before it changes the file.
    int locked = -1;
    do {
      locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      // Copied at once, because ::close below may overwrite errno.
      const int error_number = errno;
      if (error_number == EWOULDBLOCK) {
        ::close(descriptor);
        throw FatalIoError(label() +
                           ": the file is in use by another analysis; nothing was written to it");
      }
      // A file system without advisory locks: the run goes on unlocked, as the files always
      // were.
      if (error_number != ENOLCK && error_number != EINVAL && error_number != EOPNOTSUPP) {
        ::close(descriptor);
        throw FatalIoError(label() + ": cannot be locked (" + system_message(error_number) + ")");
      }
    }
  }
  // Stored only once the lock question is settled, so a refused file leaves the unit unconnected.
  descriptor_ = descriptor;
}

void OutputUnit::start_writing() {
  if (descriptor_ < 0) throw FatalIoError(label() + ": the file was not opened");
  // Emptied only now, under the lock: a file of another run's records is never cut short.
  if (regular_file_ && ::ftruncate(descriptor_, 0) != 0) {
    fail("cannot be emptied", errno);
  }
  writing_ = true;
}

void OutputUnit::attach(std::ostream& stream, std::string name, OnFailure on_failure) {
  close();
  file_name_ = std::move(name);
  stream_ = &stream;
  on_failure_ = on_failure;
  writing_ = true;
}

void OutputUnit::fail(const std::string& what, int error_number) {
  // Set before the throw, so that close skips its flush and does not report the failure twice.
  failed_ = true;
  buffer_.clear();
  failure_ = label() + ": " + what;
  if (error_number != 0) failure_ += " (" + system_message(error_number) + ")";
  throw FatalIoError(failure_);
}

void OutputUnit::check_writable() const {
  // Tested first because a failure to empty the file leaves writing_ false, and the stored cause
  // says more than "not open".
  if (failed_) throw FatalIoError(failure_);
  if (!writing_) throw FatalIoError(label() + ": write to a unit that is not open");
}

void OutputUnit::check_stream() {
  if (*stream_) return;
  if (on_failure_ == OnFailure::Fatal) fail("write failed", 0);
  // Without this the stream's error state would persist and block every later statement.
  stream_->clear();
}

void OutputUnit::flush() {
  if (failed_) throw FatalIoError(failure_);
  if (!writing_) return;
  if (stream_ != nullptr) {
    stream_->flush();
    check_stream();
    return;
  }
  const char* data = buffer_.data();
  std::size_t left = buffer_.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write failed", errno);
    }
    // The system may accept only part of the data: of 70000 bytes, 65536 written leaves 4464 for
    // the next pass.
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

void OutputUnit::after_append() {
  if (stream_ != nullptr) {
    // One write per statement on a stream.
    stream_->write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    check_stream();
    return;
  }
  // Checked after a whole statement, so the buffer can pass 65536 bytes before it is written.
  if (buffer_.size() >= kFlushThreshold) flush();
}

void OutputUnit::close() {
  if (!is_connected()) return;
  // Held back rather than thrown at once, so the descriptor is closed and the state reset even
  // when the last flush fails.
  std::string error;
  if (writing_ && !failed_) {
    try {
      flush();
    } catch (const FatalIoError& e) {
      error = e.what();
    }
  }
  if (descriptor_ >= 0) {
    // Closing releases the lock. Some file systems report a failed write only here.
    const int closed = ::close(descriptor_);
    const int error_number = errno;
    descriptor_ = -1;
    if (closed != 0 && error_number != EINTR && error.empty() && !failed_) {
      error = label() + ": the file could not be completed (" + system_message(error_number) + ")";
    }
  }
  stream_ = nullptr;
  writing_ = false;
  failed_ = false;
  buffer_.clear();
  if (!error.empty()) throw FatalIoError(error);
}

void OutputUnit::abandon() noexcept {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  stream_ = nullptr;
  writing_ = false;
  failed_ = false;
  buffer_.clear();
}

std::optional<FileIdentity> OutputUnit::identity() const {
  if (descriptor_ < 0) return std::nullopt;
  return identity_of_descriptor(descriptor_);
}

void OutputUnit::write_statement(const Layout& layout, std::span<const FieldValue> values) {
  check_writable();
  // If formatting throws, append_records restores the buffer to its earlier size, so preceding
  // records stay intact.
  append_records(layout, values, buffer_, kRecordEnd);
  after_append();
}

void OutputUnit::write_list_directed(std::span<const std::int32_t> values) {
  check_writable();
  append_list_directed(values, buffer_, kRecordEnd);
  after_append();
}

std::string OutputUnit::label() const {
  return "unit " + std::to_string(number_) + " (" + description_ + " '" + file_name_ + "')";
}

void write(OutputUnit& unit, const Layout& layout, std::span<const FieldValue> values) {
  unit.write_statement(layout, values);
}

void write(OutputUnit& unit, const Layout& layout, std::initializer_list<FieldValue> values) {
  unit.write_statement(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void write_list(OutputUnit& unit, std::initializer_list<std::int32_t> values) {
  unit.write_list_directed(std::span<const std::int32_t>(values.begin(), values.size()));
}

LocalTime system_local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become year 2000, month 1.
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace varno
