#pragma once
#include "common/records.h"

namespace varno {

// The six unit labels of the report texts, English or SI by the run's unit factors. The modulus
// label is not touched (the input echo sets it).
void set_unit_labels(ReportTexts& texts, const UnitFactors& units);

}  // namespace varno
