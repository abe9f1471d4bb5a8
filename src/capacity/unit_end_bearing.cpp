#include "capacity/unit_end_bearing.h"

#include <algorithm>

#include "capacity/method_table.h"
#include "common/chart.h"
#include "common/codes.h"
#include "common/constants.h"

namespace varno {

namespace {

// Above this soil type code (silt) or within 1e-6 of sand the soil is cohesionless.
constexpr double COHESIONLESS_TYPE_ABOVE = 2.5;

// Skempton's bearing factor of a deep foundation in clay.
constexpr double COHESIVE_BEARING_FACTOR = 9.0;

// A user maximum unit bearing at or below this is ignored by the cohesionless rules other
// than FHWA and API RP-2A.
constexpr double USER_MAX_IGNORED_AT_OR_BELOW = 0.0010000000474974513;  // 0.001

}  // namespace

bool is_cohesionless_for_bearing(double soil_type_code) {
  // Clay (2.0) fails both tests, while silt (3.0) passes the first and sand (1.0) the second.
  return soil_type_code > COHESIONLESS_TYPE_ABOVE || soil_type_code - soil_type::SAND <= TOL_1E_6;
}

double nine_cu_end_bearing(const MethodInputs& in, int i) {
  return COHESIVE_BEARING_FACTOR * in.column.seg_undrained_strength(i);
}

double cap_cohesionless(double q, double user_max) {
  // A maximum of 150 cuts q = 200 to 150, but a maximum of 0 leaves it at 200, so a zero entry
  // does not remove the bearing.
  if (user_max != NO_USER_LIMIT && !(user_max <= USER_MAX_IGNORED_AT_OR_BELOW)) {
    return std::min(q, user_max);
  }
  return q;
}

double segment_cone_resistance(const MethodInputs& in, int i) {
  return segment_cone_resistance(in, i, in.units.reference_pressure);
}

double segment_cone_resistance(const MethodInputs& in, int i, double reference_pressure) {
  const PileSegments& column = in.column;
  const CptProfile& cpt = in.cpt;
  const double to_stress = 1.0 / in.units.psf_per_stress;
  const double own = column.seg_cone_resistance(i);
  if (own >= TOL_1E_5) return own * to_stress;
  if (cpt.cpt_point_count >= 1) {
    return interpolate_cpt_profile(cpt, column.seg_top_depth(i)) * to_stress;
  }
  // This estimate is already in the unit of reference_pressure, so to_stress must not be applied:
  // pa = 100 kPa and a blow count of 10 give about 2800 kPa.
  if (cpt.cpt_point_count == 0) {
    return CONE_FROM_BLOW_COUNT * reference_pressure * column.seg_strength_ratio_or_blow_count(i);
  }
  return own * to_stress;
}

bool closed_end_for_bearing(const PileProperties& pile, double threshold, ClosedEndTest test) {
  if (pile.closed_end == pile_end::CLOSED) return true;
  const double di = pile.end_section_inside_diameter;
  return test == ClosedEndTest::AT_OR_BELOW ? di <= threshold : di < threshold;
}

double end_bearing_inside_diameter(const PileProperties& pile) {
  return pile.closed_end == pile_end::CLOSED ? 0.0 : pile.end_section_inside_diameter;
}

void compute_unit_end_bearing(const MethodInputs& in, const MethodRow& row, const MethodResult& own,
                              PointPairs<MAX_COLUMN_SEGMENTS>& q) {
  const PileSegments& column = in.column;
  for (int i = 1; i <= column.segment_count; ++i) {
    if (is_cohesionless_for_bearing(column.seg_soil_type(i))) continue;
    double v = row.cohesive_end_bearing(in, i);
    const double user_max = column.seg_max_unit_bearing(i);
    if (user_max != NO_USER_LIMIT) v = std::min(v, user_max);
    q.top(i) = v;
    q.bottom(i) = v;
  }
  // The loop leaves cohesionless segments unset and applies no user maximum to them, so both are
  // up to this rule.
  row.cohesionless_end_bearing(in, own, q);
}

double interpolate_cpt_profile(const CptProfile& cpt, double depth) {
  const int n = cpt.cpt_point_count;
  if (n < 1) return 0.0;
  if (depth <= cpt.cpt_depth(1)) return cpt.cpt_cone_resistance(1);
  // The pair ends at the first point k >= 2 at or below the depth. The reader refuses a depth
  // above the one before it, so the points above the depth form a leading run, whose end
  // bisection finds: a segment's look-up costs log2 of the profile's length, not a walk down
  // from the first point. On a run of equal depths it ends at the run's first point, as a
  // walk from the top would.
  int first = 2;
  int last = n + 1;  // one past the points; the answer lies in [first, last]
  while (first < last) {
    const int mid = first + (last - first) / 2;
    if (depth <= cpt.cpt_depth(mid)) {
      last = mid;
    } else {
      first = mid + 1;
    }
  }
  if (first > n) return cpt.cpt_cone_resistance(n);
  const int k = first;
  const double d = cpt.cpt_depth(k);
  const double q = cpt.cpt_cone_resistance(k);
  const double q_above = cpt.cpt_cone_resistance(k - 1);
  // Held between the pair's values: a hair below a point of no cone resistance the line's two
  // terms nearly cancel, and their rounding must not give a cone resistance below zero.
  return held_between(q - (d - depth) * (q - q_above) / (d - cpt.cpt_depth(k - 1)), q_above, q);
}

}  // namespace varno
