#include "input/input_unit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/errors.h"
#include "common/file_identity.h"

namespace varno {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

const char* kind_of(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "neither a file nor a directory";
}

}  // namespace

InputUnit::InputUnit(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

InputUnit::~InputUnit() { close(); }

void InputUnit::open_file(const std::string& path) {
  close();
  file_name_ = path;
  // Without O_NONBLOCK the open of a FIFO would wait for a writer for ever; what the name
  // reaches is known only once it is open (a name may be replaced between a look and the open).
  int descriptor = -1;
  do {
    descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) {
    throw FatalIoError(label() + ": cannot be opened for reading (" + std::strerror(errno) + ")");
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    const int error_number = errno;
    ::close(descriptor);
    throw FatalIoError(label() + ": cannot be examined (" + std::strerror(error_number) + ")");
  }
  if (S_ISDIR(status.st_mode)) {
    ::close(descriptor);
    throw FatalIoError(label() + ": is a directory, not a file");
  }
  // A FIFO, a device or a socket has no end that the reader can count on.
  if (!S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw FatalIoError(label() + ": is not a regular file (" + kind_of(status.st_mode) +
                       "); an input is read from a file of records");
  }
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  descriptor_ = descriptor;
  buffer_.clear();
  position_ = 0;
  at_end_of_file_ = false;
  bytes_read_ = 0;
  line_number_ = 0;
  open_ = true;
}

void InputUnit::open_text(std::string_view contents, std::string name) {
  close();
  file_name_ = std::move(name);
  buffer_.assign(contents);
  position_ = 0;
  at_end_of_file_ = true;
  bytes_read_ = contents.size();
  line_number_ = 0;
  open_ = true;
}

// May be called repeatedly: the descriptor is set to -1 after its release. The line number is
// kept, so messages can still give it.
void InputUnit::close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  open_ = false;
  buffer_.clear();
  buffer_.shrink_to_fit();
  position_ = 0;
  at_end_of_file_ = true;
}

bool InputUnit::refill() {
  if (at_end_of_file_) return false;
  // next_line has consumed the whole buffer when it calls, so nothing is kept then; any unread
  // rest would move to the front.
  buffer_.erase(0, position_);
  position_ = 0;
  const std::size_t kept = buffer_.size();
  buffer_.resize(kept + kReadChunk);
  ssize_t got = -1;
  do {
    got = ::read(descriptor_, buffer_.data() + kept, kReadChunk);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    // Saved first, because the calls that build the message may change errno.
    const int error_number = errno;
    buffer_.resize(kept);
    throw FatalIoError(label() + ", line " + std::to_string(line_number_ + 1) + ": read failed (" +
                       std::strerror(error_number) + ")");
  }
  buffer_.resize(kept + static_cast<std::size_t>(got));
  if (got == 0) {
    at_end_of_file_ = true;
    return false;
  }
  bytes_read_ += static_cast<std::uint64_t>(got);
  // Checked after each chunk: a file of exactly 64 MiB passes, one byte more is refused.
  if (bytes_read_ > MAX_INPUT_FILE_BYTES) {
    throw FatalIoError(label() + ": the file goes on past " +
                       std::to_string(MAX_INPUT_FILE_BYTES / (1024 * 1024)) +
                       " MiB, far beyond any input file; it is not a file of input records");
  }
  return true;
}

std::optional<std::string_view> InputUnit::next_line() {
  if (!open_) return std::nullopt;
  line_.clear();
  // Tells an empty line from the end of the file: "a", LF, LF gives "a" and an empty line, then
  // nothing. A last line without a line end still counts.
  bool found_any = false;
  while (true) {
    const std::size_t end = buffer_.find('\n', position_);
    const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
    if (stop > position_) found_any = true;
    line_.append(buffer_, position_, stop - position_);
    // One character more for the CR of a CR LF line end.
    if (line_.size() > MAX_INPUT_LINE_LENGTH + 1) refuse_long_line();
    if (end != std::string::npos) {
      position_ = end + 1;
      found_any = true;
      break;
    }
    position_ = buffer_.size();
    if (!refill()) break;
  }
  if (!found_any) return std::nullopt;
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  // The check in the loop lets 65537 characters through for a possible CR; without a CR such a
  // line is refused here.
  if (line_.size() > MAX_INPUT_LINE_LENGTH) refuse_long_line();
  ++line_number_;
  return std::string_view(line_);
}

void InputUnit::refuse_long_line() const {
  // The refused line has not been counted yet, hence the + 1.
  throw FatalIoError(label() + ", line " + std::to_string(line_number_ + 1) +
                     ": the line is longer than " + std::to_string(MAX_INPUT_LINE_LENGTH) +
                     " characters; an input record is a line of text");
}

std::string InputUnit::read_text_record(std::size_t width, std::string_view record) {
  auto line = next_line();
  if (!line) fail_at_end(record, "the file ends before this record");
  // The copy detaches the record from line_, which the next call overwrites. With width 5, "ab"
  // becomes "ab" and three blanks.
  std::string text(line->substr(0, width));
  text.resize(width, ' ');
  return text;
}

std::optional<FileIdentity> InputUnit::identity() const {
  if (descriptor_ < 0) return std::nullopt;
  return identity_of_descriptor(descriptor_);
}

std::string InputUnit::label() const {
  return "unit " + std::to_string(number_) + " (" + description_ + " '" + file_name_ + "')";
}

void InputUnit::fail(std::string_view record, std::string_view what) const {
  throw FatalIoError(label() + ", line " + std::to_string(line_number_) + ", " +
                     std::string(record) + ": " + std::string(what));
}

void InputUnit::fail_at_end(std::string_view record, std::string_view what) const {
  throw FatalIoError(label() + ", end of file after line " + std::to_string(line_number_) + ", " +
                     std::string(record) + ": " + std::string(what));
}

}  // namespace varno
