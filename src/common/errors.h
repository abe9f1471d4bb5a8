#pragma once
// The three ways a run can end early. Each is caught at the entry point: the message goes to
// standard error and, when the report is open, into the report; the files are closed and the
// call returns RESULT_NOT_PROCEEDED. None of them ends the host's process.

#include <stdexcept>
#include <string>

namespace varno {

// A file that cannot be read as expected, or a record that cannot be written. The message
// names the unit and the file and, for input, the line, the record and what was wrong.
class FatalIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input check of the analysis stopped the run; its message has already been written where
// the check writes it (report, console), so the entry adds nothing.
class RunStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A fault of the engine itself (an index outside an array). Reported like a fatal error so
// that the host's process survives it.
class InternalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace varno
