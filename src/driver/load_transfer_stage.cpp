/*
 * Moves the computed curves and settlement into the state before the writer runs, because the
 * writer is handed only the state and the files.
 */
#include "driver/load_transfer_stage.h"

#include <utility>

#include "loadtransfer/curve_sets.h"
#include "loadtransfer/load_settlement.h"
#include "report/load_transfer_section.h"

namespace varno {

void run_load_transfer_stage(State& state, RunIo& io) {
  LoadTransferAnalysis analysis = compute_load_settlement(state);
  state.tz = std::move(analysis.curves);
  state.settlement = std::move(analysis.settlement);
  write_load_settlement_section(state, io);

  const LoadTransferOptions& lt = state.load_transfer;
  if (lt.verification_option == 1 && lt.verification_depth_count > 0) {
    // Must follow the assignment of state.tz above, which would overwrite curves stored earlier.
    state.tz.verification_curves = build_verification_tz_curves(TzCurveInputs(state));
    write_verification_tz_curves(state, io);
  }
}

}  // namespace varno
