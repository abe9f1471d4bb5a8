/*
 * Binds the parts of a State into the bundle of references that a method reads; the State must
 * outlive it, while pass number and row count are copied at the call.
 */
#include "capacity/method_interface.h"

#include "capacity/tip_capacity.h"
#include "common/errors.h"

namespace varno {

MethodInputs method_inputs(const State& state) {
  // Unit system 0 counts as factors not made; factors of another system than the run's would
  // mis-scale lengths and stresses.
  if (state.units.unit_system == 0 || state.units.unit_system != state.run.unit_system) {
    throw InternalError("the unit factors of the run are not made");
  }
  return MethodInputs{state.run,
                      state.pile,
                      state.soil,
                      state.cpt,
                      state.seg,
                      state.units,
                      state.analysis.pass_number,
                      tip_row_count(state.pile)};
}

}  // namespace varno
