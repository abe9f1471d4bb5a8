#include "report/input_information.h"

#include "input/completion.h"

namespace varno {

namespace {

const Layout kProceeding("(/,/,9X,'COMPUTATION IS PROCEEDING........')");
const Layout kComputationResultHeading(
    "(/,/,/,'1',/,10X,22('*'),/,10X,'* COMPUTATION RESULT *',/,10X,22('*'))");

}  // namespace

void write_input_information(State& state, RunIo& io) {
  write(io.console, kProceeding);
  // Set for every unit system, so that the label never keeps the text of an earlier run.
  state.texts.modulus_label = state.units.english ? "PSI" : "KPA";
  // The completions happen where the echo prints the values as read: the area with the
  // axial-stiffness data, then the embedded length, then the batter with the soil tables.
  compute_cross_section_area(state);
  convert_to_embedded_length(state);
  convert_batter_to_radians(state);
  write(io.report, kComputationResultHeading);
}

}  // namespace varno
