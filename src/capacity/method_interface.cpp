#include "capacity/method_interface.h"

#include "capacity/tip_capacity.h"

namespace varno {

MethodInputs method_inputs(const State& state) {
  return MethodInputs{state.run,
                      state.pile,
                      state.soil,
                      state.cpt,
                      state.seg,
                      state.analysis.pass_number,
                      tip_row_count(state.pile)};
}

}  // namespace varno
