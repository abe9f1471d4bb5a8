/*
 * Sizes a set of t-z curves and looks them up by number, with the range checked first in both
 * steps.
 */
#include "common/load_transfer_records.h"

#include <string>

#include "common/errors.h"
#include "common/indexed_array.h"

namespace varno {

void TzCurveSet::resize(int count) {
  if (count < 0 || count > MAX_TZ_CURVES) {
    throw InternalError("t-z curve set of " + std::to_string(count) + " curves, beyond 0.." +
                        std::to_string(MAX_TZ_CURVES));
  }
  // Replaces every curve, so values and references from before the call are gone; a count of 0
  // leaves the set empty.
  curves_.assign(static_cast<std::size_t>(count), TzCurve{});
}

TzCurve& TzCurveSet::curve(int k) {
  if (k < 1 || k > curve_count()) throw_index_error(k, curve_count());
  return curves_[static_cast<std::size_t>(k - 1)];
}

const TzCurve& TzCurveSet::curve(int k) const {
  if (k < 1 || k > curve_count()) throw_index_error(k, curve_count());
  return curves_[static_cast<std::size_t>(k - 1)];
}

}  // namespace varno
