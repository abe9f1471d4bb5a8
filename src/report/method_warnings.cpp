#include "report/method_warnings.h"

#include "common/errors.h"

namespace varno {

namespace {

const Layout kNoPlasticityIndex("(1X,'ERROR - NO DATA FOUND FOR PLASTIC INDEX.')");
const Layout kHeightAboveTip("(1X,'WARNING - h/R SHOULD BE GREATER THAN 8.')");

const Layout& layout_of(MethodWarningKind kind) {
  switch (kind) {
    case MethodWarningKind::NO_PLASTICITY_INDEX:
      return kNoPlasticityIndex;
    case MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII:
      return kHeightAboveTip;
  }
  throw InternalError("a method warning without a report line");
}

}  // namespace

void write_method_warnings(OutputUnit& report, std::span<const MethodWarning> warnings) {
  for (const MethodWarning& w : warnings) write(report, layout_of(w.kind));
}

}  // namespace varno
