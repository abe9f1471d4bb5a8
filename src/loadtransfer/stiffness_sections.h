#pragma once
// The axial stiffness AE of the pile along its length, for the elastic shortening of each
// segment in the load-settlement solution.

#include "common/load_transfer_records.h"
#include "common/records.h"
#include "loadtransfer/curve_units.h"

namespace varno {

// Area option below 2: one section over the whole pile, from the cross-section area when it
// is given (above 1e-5), else the tip area, else the steel ring 0.7854 (OD^2 - ID^2). Area
// option 2 or more: one row per row of the input's area table, at its distance along the
// pile. The stiffness is the area times the elastic modulus (psi x in^2 = lb, kPa x m^2 = kN).
// total_pile_length is the stick-up plus the embedded length in the curve unit.
StiffnessTable build_stiffness_sections(const State& state, const CurveUnits& units,
                                        double total_pile_length);

// AE at distance x from the pile head: linear between the rows around x, held at the first
// row's stiffness before it and at the last row's beyond it; a single row everywhere.
double stiffness_at(const StiffnessTable& table, double x);

}  // namespace varno
