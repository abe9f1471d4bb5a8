// ICP-05 (Jardine, Chow, Foray and Overy, 2005, ICP Design Methods for Driven Piles in Sands and
// Clays, Thomas Telford): in sand the stationary radial stress from the cone resistance, the
// distance above the tip and the dilation increment; in clay the Kc rule with the interface
// friction angle from the plasticity index; the end bearing as a fraction of the cone
// resistance by the pile diameter.
//
// The unit side friction rule of the method goes in this file, beside its end bearing, with its
// clay rule and report lines (which Fugro 2004 and UWA call) and its interface-angle chart.
#include "capacity/methods/icp.h"

#include <algorithm>
#include <cmath>

#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// The diameter in millimetres: English diameters are held in inches.
constexpr PerUnitSystem MM_PER_DIAMETER_UNIT{MM_PER_INCH, 1.0};

// Sand: q/qc = 1 - 0.5 log10(D/36 mm) closed, half of it open.
constexpr double ICP_REFERENCE_DIAMETER_MM = 36.0;
constexpr double ICP_LARGE_DIAMETER_MM = 900.0;
constexpr double ICP_CLOSED_BASE = 1.0;
constexpr double ICP_CLOSED_SLOPE = 0.5;
constexpr double ICP_OPEN_BASE = 0.5;
constexpr double ICP_OPEN_SLOPE = 0.25;
constexpr double ICP_CLOSED_FLOOR = sp(0.3f);
constexpr double ICP_OPEN_FLOOR = sp(0.15f);

// Clay: q as a multiple of qc by the end condition and the drainage.
constexpr double CLAY_CLOSED_END_THRESHOLD = TOL_1E_6;  // in / mm
constexpr double CLAY_CLOSED_DRAINED = sp(1.3f);
constexpr double CLAY_CLOSED_UNDRAINED = sp(0.8f);
constexpr double CLAY_PLUGGED_DRAINED = sp(0.65f);
constexpr double CLAY_PLUGGED_UNDRAINED = sp(0.4f);
constexpr double CLAY_OPEN_DRAINED = sp(1.6f);
constexpr double CLAY_OPEN_UNDRAINED = 1.0;

}  // namespace

void icp_unit_end_bearing(const MethodInputs& in, const MethodResult& /*own*/,
                          PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  const double dmm = in.pile.outside_diameter * in.units.of(MM_PER_DIAMETER_UNIT);
  const double size = std::log10(dmm / ICP_REFERENCE_DIAMETER_MM);
  const bool closed = closed_end_for_bearing(in.pile, CONE_OPEN_END_THRESHOLD);
  for (int i = 1; i <= column.segment_count; ++i) {
    if (!is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    const double qc = segment_cone_resistance(in, i);
    double v = 0.0;
    if (closed) {
      v = qc * (ICP_CLOSED_BASE - ICP_CLOSED_SLOPE * size);
      if (dmm > ICP_LARGE_DIAMETER_MM) v = std::max(v, ICP_CLOSED_FLOOR * qc);
    } else {
      v = qc * (ICP_OPEN_BASE - ICP_OPEN_SLOPE * size);
      if (dmm > ICP_LARGE_DIAMETER_MM) v = std::max(v, ICP_OPEN_FLOOR * qc);
      if (in.run.plug_condition == plug_condition::UNPLUGGED) v = qc;
    }
    v = cap_cohesionless(v, column.seg_max_unit_bearing(i));
    q.top(i) = v;
    q.bottom(i) = v;
  }
}

double icp_clay_end_bearing(const MethodInputs& in, int i) {
  const double nine_cu = nine_cu_end_bearing(in, i);
  const int drained = in.run.icp_clay_drained;
  // Any other drainage code keeps 9 cu.
  if (drained != 0 && drained != 1) return nine_cu;
  const double qc = segment_cone_resistance(in, i);
  const int plug = in.run.plug_condition;
  if (plug == plug_condition::PLUGGED) {
    return (drained == 1 ? CLAY_PLUGGED_DRAINED : CLAY_PLUGGED_UNDRAINED) * qc;
  }
  if (closed_end_for_bearing(in.pile, CLAY_CLOSED_END_THRESHOLD)) {
    return (drained == 1 ? CLAY_CLOSED_DRAINED : CLAY_CLOSED_UNDRAINED) * qc;
  }
  if (plug == plug_condition::UNPLUGGED) {
    return (drained == 1 ? CLAY_OPEN_DRAINED : CLAY_OPEN_UNDRAINED) * qc;
  }
  // An open end with the plug computed keeps 9 cu.
  return nine_cu;
}

}  // namespace varno
