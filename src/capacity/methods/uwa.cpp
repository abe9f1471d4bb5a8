// UWA-05 (Lehane, Schneider and Xu, 2005, "The UWA-05 method for prediction of axial capacity of
// driven piles in sand", Proc. ISFOG, Perth): the effective area ratio Are = 1 - IFR (Di / D)^2
// with the incremental filling ratio IFR = min(1, (Di / 1.5 m)^0.2), the stationary radial
// stress and dilation in sand, and q = qc (0.15 + 0.45 Are); clay takes the ICP/MTD clay rule.
//
// The unit side friction rule of the method goes in this file, beside its end bearing.
#include "capacity/methods/uwa.h"

#include <algorithm>
#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// The inside diameter in metres, from inches or millimetres.
constexpr PerUnitSystem METRES_PER_DIAMETER_UNIT{M_PER_INCH, M_PER_MM};
constexpr double UWA_FILLING_DIAMETER_M = 1.5;
constexpr double UWA_FILLING_EXPONENT = sp(0.2f);
constexpr double UWA_BASE = sp(0.15f);
constexpr double UWA_AREA_FACTOR = sp(0.45f);
constexpr double UWA_CLOSED_FLOOR = sp(0.3f);
constexpr double UWA_OPEN_FLOOR = sp(0.15f);

}  // namespace

void uwa_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double di = end_bearing_inside_diameter(in.pile);
  const double di_m = di * in.units.of(METRES_PER_DIAMETER_UNIT);
  const double ifr = std::min(1.0, std::pow(di_m / UWA_FILLING_DIAMETER_M, UWA_FILLING_EXPONENT));
  const double ratio = di / in.pile.outside_diameter;
  const double are = 1.0 - ifr * ratio * ratio;
  const bool closed_or_plugged = closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD) ||
                                 in.run.plug_condition == plug_condition::PLUGGED;
  const double floor = closed_or_plugged ? UWA_CLOSED_FLOOR : UWA_OPEN_FLOOR;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    const double v = std::max(qc * (UWA_BASE + UWA_AREA_FACTOR * are), floor * qc);
    const double capped = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = capped;
    q.bottom(i) = capped;
  }
}

}  // namespace varno
