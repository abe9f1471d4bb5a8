#pragma once
// The capacity records of the plot data file: the header record that tells a reader how many
// capacity blocks follow and how long each is, and the capacity row written with every
// printed row of a capacity table. The file has no titles or separators; a reader counts
// records.

#include "common/records.h"
#include "report/output_unit.h"

namespace varno {

// List-directed, four integers: the number of capacity tables written (method_count), the
// printed-row count, the unit system and the load-transfer method. Written once, in pass 1.
void write_plot_header_record(const State& state, OutputUnit& plot);

// One capacity row: position, cumulative side resistance, tip value, their total, and the
// method's unit side friction, values as held in the input's unit system.
void write_plot_capacity_row(OutputUnit& plot, double position, double side, double tip,
                             double unit_friction);

}  // namespace varno
