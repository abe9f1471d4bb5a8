#pragma once
// A line that a design method's computation asks the report to carry where the method computes
// (the report lines of the ICP/MTD clay rule that Fugro 2004 and UWA share). Computing code
// returns them in the order it meets them; report/method_warnings writes them in their layouts.

#include <vector>

namespace varno {

enum class MethodWarningKind {
  // A clay segment without a plasticity index (a negative value).
  NO_PLASTICITY_INDEX,
  // A clay segment less than eight equivalent radii above the pile tip (or below it).
  HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII,
  // A clay segment without a remolded strength: its sensitivity, and with it the clay rule,
  // has no value there. The line names the depth of the segment's top.
  CLAY_WITHOUT_REMOLDED_STRENGTH,
};

struct MethodWarning {
  MethodWarningKind kind;
  double depth = 0.0;  // ft / m, where the line names a depth
};

using MethodWarnings = std::vector<MethodWarning>;

}  // namespace varno
