#include "driver/run_sequence.h"

namespace varno {

void run_axial_pile_analysis(State&, RunIo&) {}

}  // namespace varno
