#pragma once
#include <span>
#include <string_view>

#include "common/method_warning.h"
#include "report/output_unit.h"

namespace varno {

// The report lines a method produced while it computed, one record each, in their order; a line
// that names a depth gives it in the run's length unit (`length_label`, "FT." or "M. ").
void write_method_warnings(OutputUnit& report, std::span<const MethodWarning> warnings,
                           std::string_view length_label);

}  // namespace varno
