#pragma once
#include "common/records.h"

namespace varno {

// The six unit labels of the report texts: English for unit system 1, SI for every other
// value. The modulus label is not touched (the input echo sets it).
void set_unit_labels(ReportTexts& texts, int unit_system);

}  // namespace varno
