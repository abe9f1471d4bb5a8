/*
 * Throws the index error out of line, so the array header need not include errors.h.
 */
#include "common/indexed_array.h"

#include "common/errors.h"

namespace varno {

void throw_index_error(int index, int capacity) {
  throw InternalError("array index " + std::to_string(index) + " outside 1.." +
                      std::to_string(capacity));
}

}  // namespace varno
