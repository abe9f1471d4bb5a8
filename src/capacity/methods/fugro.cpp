// Fugro-05 (Kolk, Baaijens and Senders, 2005, "Design criteria for pipe piles in silica sands",
// Proc. ISFOG, Perth): in sand the unit side friction from the cone resistance, the stress level
// and the distance above the tip, with a formula of its own in tension, and the unit end
// bearing q = 8.5 pa Ar^0.25 sqrt(qc / pa); clay takes the ICP/MTD clay rule.
//
// The unit side friction rule of the method goes in this file, beside its end bearing.
#include "capacity/methods/fugro.h"

#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

constexpr double FUGRO_FACTOR = 8.5;
constexpr double FUGRO_AREA_EXPONENT = 0.25;

}  // namespace

void fugro_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                            PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double pa = in.units.reference_pressure;
  const double ratio = end_bearing_inside_diameter(in.pile) / in.pile.outside_diameter;
  const double area_ratio = 1.0 - ratio * ratio;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    // sqrt(qc / pa) vanishes with the cone resistance; a negative reading bears nothing.
    const double v = qc > 0.0 ? FUGRO_FACTOR * pa * std::pow(area_ratio, FUGRO_AREA_EXPONENT) *
                                    std::sqrt(qc / pa)
                              : 0.0;
    const double capped = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = capped;
    q.bottom(i) = capped;
  }
}

}  // namespace varno
