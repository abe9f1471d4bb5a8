/*
 * Lays out the plot file's capacity records and passes them to the unit, which buffers them.
 */
#include "report/plot_file.h"

#include "report/table_selection.h"

namespace varno {

void write_plot_header_record(const State& state, OutputUnit& plot) {
  write_list(plot, {method_count(state), state.grid.printed_row_count, state.run.unit_system,
                    state.run.load_transfer_method});
}

void write_plot_capacity_row(OutputUnit& plot, double position, double side, double tip,
                             double unit_friction) {
  static const Layout row("(2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3)");
  // The total is summed before rounding: 10.04 and 10.04 print as 10.0, 10.0 and 20.1.
  write(plot, row, {position, side, tip, side + tip, unit_friction});
}

}  // namespace varno
