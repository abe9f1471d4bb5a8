#include "driver/run_sequence.h"

namespace varno {

void run_axial_pile_analysis(State& state, RunIo& io, int& result_code) {
  (void)state;
  (void)io;
  (void)result_code;
}

}  // namespace varno
