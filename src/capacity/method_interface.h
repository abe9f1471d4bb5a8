#pragma once
// What every design method shares: the inputs it reads and the shapes of its rules. A method
// reads the run's inputs and the soil column as prepared for the pass, and never writes them;
// it writes only its own results (MethodResult) and the working rows of the computation that
// runs (SideFrictionWork, TipCapacityWork).

#include "common/method_warning.h"
#include "common/records.h"

namespace varno {

struct MethodInputs {
  const RunOptions& run;
  const PileProperties& pile;
  const SoilProfile& soil;
  const CptProfile& cpt;
  const PileSegments& column;
  const UnitFactors& units;
  int pass_number;
  int row_count;  // M, the rows of the penetration grid (1 ..  MAX_ROWS)
};

// The inputs of a method in this state. Unit factors not made, a row count beyond the grid's
// capacity, or an increment that is not positive, is a fault of the caller (InternalError).
MethodInputs method_inputs(const State& state);

// A method's unit side friction rule: the unit side friction at the top and at the bottom of
// every segment into work.segment_friction, the pairs of its soil plug into
// own.plug_segment_friction, and whatever else of its own its tip reads. It returns the report
// lines it produced. The common accumulation along the pile follows it (capacity/method_run).
using SideFrictionRule = MethodWarnings (*)(const MethodInputs& in, SideFrictionWork& work,
                                            MethodResult& own);

// A method's unit end bearing of a cohesive segment i, one value for both of its points (ksf /
// kPa), before the user's maximum unit bearing.
using CohesiveBearingRule = double (*)(const MethodInputs& in, int i);

// A method's unit end bearing of the cohesionless segments: the top and bottom points of every
// segment that is_cohesionless_for_bearing, from the ground surface down (ksf / kPa), its own
// and the user's limits applied. Cohesive points are left as they are.
using CohesionlessBearingRule = void (*)(const MethodInputs& in, const MethodResult& own,
                                         PointPairs<MAX_COLUMN_SEGMENTS>& q);

}  // namespace varno
