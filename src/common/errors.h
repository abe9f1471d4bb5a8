#pragma once
// The three ways a run can end early. Each is caught where the call turns failures into result
// codes (driver/engine_call.cpp): a stop's message goes where its check writes it, a fatal error
// to standard error and, when the report is open, into the report; the files are closed and the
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

// Why an input check stopped the analysis, with what its message shows. Computing code throws
// the stop (AnalysisStopped); report/ writes its message on the console and in the report where
// the check's message belongs, and the call returns RESULT_NOT_PROCEEDED with nothing in the plot
// data file.
struct StopCause {
  enum class Kind {
    // The soil profile ends above the embedded length plus two pile diameters.
    SOIL_EXTENT,
    // More soil segments than the column holds.
    SEGMENT_LIMIT,
    // Input the analysis cannot use: lines of text, separated by '\n'.
    REFUSED_INPUT,
  };
  Kind kind = Kind::REFUSED_INPUT;
  double deepest_soil_depth = 0.0;  // ft / m (SOIL_EXTENT)
  double required_depth = 0.0;      // ft / m, embedded length plus two diameters (SOIL_EXTENT)
  bool console_warning = false;     // SOIL_EXTENT: the console warning goes with the stop
  double segment_count = 0.0;       // SEGMENT_LIMIT: whole increments, may pass every int
  std::string lines;                // REFUSED_INPUT

  static StopCause soil_extent(double deepest_soil_depth, double required_depth,
                               bool console_warning);
  static StopCause segment_limit(double segment_count);
  static StopCause refused_input(std::string lines);
};

class AnalysisStopped : public std::runtime_error {
 public:
  explicit AnalysisStopped(StopCause cause);
  const StopCause& cause() const { return cause_; }

 private:
  StopCause cause_;
};

// A fault of the engine itself (an index outside an array). Reported like a fatal error so
// that the host's process survives it.
class InternalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace varno
