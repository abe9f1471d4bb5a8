#pragma once
#include <span>

#include "common/method_warning.h"
#include "report/output_unit.h"

namespace varno {

// The report lines a method produced while it computed, one record each, in their order.
void write_method_warnings(OutputUnit& report, std::span<const MethodWarning> warnings);

}  // namespace varno
