#include "report/method_warnings.h"

#include "common/errors.h"

namespace varno {

namespace {

const Layout kNoPlasticityIndex("(1X,'ERROR - NO DATA FOUND FOR PLASTIC INDEX.')");
const Layout kHeightAboveTip("(1X,'WARNING - h/R SHOULD BE GREATER THAN 8.')");
const Layout kNoRemoldedStrength(
    "(1X,'WARNING - REMOLDED STRENGTH NEEDED AT',F8.2,1X,A3,' - NO CLAY FRICTION THERE.')");

struct WarningLine {
  const Layout* layout;
  bool names_depth;  // its fields take the depth and the length label; else it has none
};

WarningLine line_of(MethodWarningKind kind) {
  switch (kind) {
    case MethodWarningKind::NO_PLASTICITY_INDEX:
      return {&kNoPlasticityIndex, false};
    case MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII:
      return {&kHeightAboveTip, false};
    case MethodWarningKind::CLAY_WITHOUT_REMOLDED_STRENGTH:
      return {&kNoRemoldedStrength, true};
  }
  throw InternalError("a method warning without a report line");
}

}  // namespace

void write_method_warnings(OutputUnit& report, std::span<const MethodWarning> warnings,
                           std::string_view length_label) {
  for (const MethodWarning& w : warnings) {
    const WarningLine line = line_of(w.kind);
    // A layout without fields is given no values: extra values would repeat its record.
    if (line.names_depth) {
      write(report, *line.layout, {w.depth, length_label});
    } else {
      write(report, *line.layout);
    }
  }
}

}  // namespace varno
