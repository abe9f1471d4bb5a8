/*
 * Builds a stop cause through one factory per kind, each setting the fields its kind uses and
 * leaving the others at their defaults, and derives the exception's what() text from it.
 */
#include "common/errors.h"

#include <utility>

namespace varno {

StopCause StopCause::soil_extent(double deepest_soil_depth, double required_depth,
                                 bool console_warning) {
  StopCause c;
  c.kind = Kind::SOIL_EXTENT;
  c.deepest_soil_depth = deepest_soil_depth;
  c.required_depth = required_depth;
  c.console_warning = console_warning;
  return c;
}

StopCause StopCause::segment_limit(double segment_count) {
  StopCause c;
  c.kind = Kind::SEGMENT_LIMIT;
  c.segment_count = segment_count;
  return c;
}

StopCause StopCause::refused_input(std::string lines) {
  StopCause c;
  c.kind = Kind::REFUSED_INPUT;
  c.lines = std::move(lines);
  return c;
}

namespace {

std::string summary(const StopCause& c) {
  switch (c.kind) {
    case StopCause::Kind::SOIL_EXTENT:
      return "the soil profile ends above the pile tip plus two diameters";
    case StopCause::Kind::SEGMENT_LIMIT:
      return "more pile segments than the soil column holds";
    case StopCause::Kind::REFUSED_INPUT:
      break;
  }
  // REFUSED_INPUT lands here: its own lines, newlines included, become the text.
  return c.lines;
}

}  // namespace

// The base is initialised before cause_, so summary reads the cause while its lines are intact;
// moving first could leave a refused input with an empty what().
AnalysisStopped::AnalysisStopped(StopCause cause)
    : std::runtime_error(summary(cause)), cause_(std::move(cause)) {}

}  // namespace varno
