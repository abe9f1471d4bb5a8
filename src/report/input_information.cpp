#include "report/input_information.h"


namespace varno {

namespace {

const Layout kProceeding("(/,/,9X,'COMPUTATION IS PROCEEDING........')");
const Layout kComputationResultHeading(
    "(/,/,/,'1',/,10X,22('*'),/,10X,'* COMPUTATION RESULT *',/,10X,22('*'))");

}  // namespace

void write_input_information(State& state, RunIo& io) {
  write(io.console, kProceeding);
  // Set for every unit system, so that the label never keeps the text of an earlier run.
  state.texts.modulus_label = state.run.unit_system == unit_system::ENGLISH ? "PSI" : "KPA";
  write(io.report, kComputationResultHeading);
}

}  // namespace varno
