// NGI-05 (Clausen, Aas and Karlsrud, 2005, "Bearing capacity of driven piles in sand, the NGI
// approach", Proc. ISFOG, Perth): the relative density Dr = 0.4 ln(qc / (22 sqrt(pa p'))) drives
// both the unit side friction in sand and the unit end bearing.
//
// The unit side friction rule of the method (clay from the plasticity index and cu / p', sand
// from Dr with the stress, tip, loading and material factors) goes in this file, beside its end
// bearing.
#include "capacity/methods/ngi.h"

#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr double NGI_DENSITY_FACTOR = sp(0.4f);
constexpr double NGI_CONE_NORMALISER = 22.0;
constexpr double NGI_CLOSED_FACTOR = sp(0.8f);
constexpr double NGI_OPEN_FACTOR = sp(0.7f);
constexpr double NGI_OPEN_DENSITY_WEIGHT = 3.0;

}  // namespace

void ngi_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double pa = in.units.reference_pressure;
  const bool closed =
      closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD, ClosedEndTest::AT_OR_BELOW);
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    auto at = [&](double p) {
      // With no cone resistance or no effective stress the relative density is unbounded and
      // the bearing vanishes; taken as its limit 0 rather than formed as 0/0.
      if (!(qc > 0.0) || !(p > 0.0)) return 0.0;
      const double dr =
          NGI_DENSITY_FACTOR * std::log(qc / (NGI_CONE_NORMALISER * std::sqrt(pa * p)));
      return closed ? NGI_CLOSED_FACTOR * qc / (1.0 + dr * dr)
                    : NGI_OPEN_FACTOR * qc / (1.0 + NGI_OPEN_DENSITY_WEIGHT * dr * dr);
    };
    const double user_max = column.seg_max_unit_bearing(i);
    q.top(i) = cap_cohesionless(at(column.seg_effective_stress.top(i)), user_max);
    q.bottom(i) = cap_cohesionless(at(column.seg_effective_stress.bottom(i)), user_max);
  }
}

}  // namespace varno
