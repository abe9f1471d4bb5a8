#include "driver/engine_call.h"

#include <exception>
#include <memory>
#include <ostream>

#include "common/errors.h"
#include "driver/run_sequence.h"
#include "report/stop_messages.h"

namespace varno {

namespace {

void report_failure(RunIo& io, const std::string& message) {
  if (io.error_output) *io.error_output << "varno: " << message << '\n';
  if (io.report.is_open()) {
    try {
      static const Layout kFatal(
          "(/,/,1X,'*** ERROR: ',A,/,1X,'*** THE ANALYSIS DID NOT PROCEED.')");
      write(io.report, kFatal, {std::string_view(message)});
    } catch (const std::exception&) {
      // The report itself failed; standard error already has the message.
    }
  }
}

void close_quietly(OutputUnit& unit, RunIo& io) {
  try {
    unit.close();
  } catch (const std::exception& e) {
    if (io.error_output) *io.error_output << "varno: " << e.what() << '\n';
  }
}

}  // namespace

int analyse_one_pile(State& state, RunIo& io) {
  int result = result_code::COMPLETED;
  try {
    run_axial_pile_analysis(state, io);
  } catch (const AnalysisStopped& stop) {
    result = result_code::NOT_PROCEEDED;
    try {
      write_stop_message(io, stop.cause(), state.texts);
    } catch (const std::exception& e) {
      report_failure(io, e.what());
    }
  } catch (const FatalIoError& e) {
    report_failure(io, e.what());
    result = result_code::NOT_PROCEEDED;
  } catch (const std::exception& e) {
    report_failure(io, std::string("internal error: ") + e.what());
    result = result_code::NOT_PROCEEDED;
  }
  // The report first, then the plot data file.
  close_quietly(io.report, io);
  close_quietly(io.plot, io);
  return result;
}

int analyse_one_pile(RunIo& io) {
  auto state = std::make_unique<State>();
  return analyse_one_pile(*state, io);
}

}  // namespace varno
