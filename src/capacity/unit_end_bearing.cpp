#include "capacity/unit_end_bearing.h"

#include "common/errors.h"

namespace varno {

// Placeholder until the end-bearing rules land; never reached by the run sequence yet.
void compute_unit_end_bearing(State&) { throw InternalError("unit end bearing is not built yet"); }

double interpolate_cpt_profile(const CptProfile&, double) {
  throw InternalError("CPT profile interpolation is not built yet");
}

}  // namespace varno
