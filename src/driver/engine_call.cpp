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

// Writes out and closes the report and the plot data file. A failure here is a failure of
// the run: a report or plot data file that could not be written completely is never taken for
// a result. The plot data file is written out first, so that its failure can still be told in
// the report; then the report is closed, then the plot data file.
bool finish_outputs(RunIo& io) {
  bool completed = true;
  try {
    io.plot.flush();
  } catch (const FatalIoError& e) {
    report_failure(io, e.what());
    completed = false;
  }
  for (OutputUnit* unit : {&io.report, &io.plot}) {
    try {
      unit->close();
    } catch (const FatalIoError& e) {
      if (io.error_output) *io.error_output << "varno: " << e.what() << '\n';
      completed = false;
    }
  }
  return completed;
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
  if (!finish_outputs(io)) result = result_code::NOT_PROCEEDED;
  return result;
}

int analyse_one_pile(RunIo& io) {
  auto state = std::make_unique<State>();
  return analyse_one_pile(*state, io);
}

}  // namespace varno
