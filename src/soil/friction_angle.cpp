#include "soil/friction_angle.h"

#include <algorithm>
#include <array>

#include "common/chart.h"

namespace varno {

namespace {

// Friction angle of a cohesionless soil against the SPT blow count, digitised for effective
// overburden stresses of 0, 20 and 40 psi (the overburden effect on N found by Gibbs and
// Holtz, 1957), blended linearly in the stress.
constexpr std::array<double, 7> kC0N{0.0, 2.0, 4.0, 6.0, 10.0, 15.0, 20.0};
constexpr std::array<double, 7> kC0Phi{0.0, 32.0, 34.0, 36.0, 38.0, 42.0, 45.0};

constexpr std::array<double, 11> kC20N{6.0,  10.0, 15.0, 20.0, 25.0, 30.0,
                                       35.0, 40.0, 45.0, 50.0, 55.0};
constexpr std::array<double, 11> kC20Phi{30.0, 32.0, 34.0, 36.0, 37.0, 39.0,
                                         40.0, 41.0, 42.0, 44.0, 45.0};

constexpr std::array<double, 17> kC40N{10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0, 50.0,
                                       55.0, 60.0, 65.0, 70.0, 75.0, 80.0, 85.0, 90.0};
constexpr std::array<double, 17> kC40Phi{31.0, 32.0, 34.0, 35.0, 36.0, 36.0, 37.0, 38.0, 39.0,
                                         39.0, 40.0, 41.0, 42.0, 42.0, 43.0, 44.0, 44.0};

// Upper bound of the angle by the blow count alone, at 0 psi and at 40 psi or more.
constexpr std::array<double, 5> kLimitN{3.0, 4.0, 10.0, 30.0, 60.0};
constexpr std::array<double, 5> kLimit0Phi{30.0, 32.0, 35.0, 40.0, 43.0};
constexpr std::array<double, 5> kLimit40Phi{25.0, 27.0, 30.0, 35.0, 38.0};

constexpr double kLowStress = 20.0;   // psi, curve C20
constexpr double kHighStress = 40.0;  // psi, curve C40 and the limit L40
constexpr double kC0Top = 45.0;       // C0 above its last breakpoint, and C20 above N = 55

double c0(double n) { return interpolate_chart({kC0N, kC0Phi}, n); }
double c20(double n) { return interpolate_chart({kC20N, kC20Phi}, n); }
double c40(double n) { return interpolate_chart({kC40N, kC40Phi}, n); }

// The blow-count limit blended linearly in the stress between 0 and 40 psi.
double limit_angle(double n, double stress_psi) {
  const double l0 = interpolate_chart({kLimitN, kLimit0Phi}, n);
  const double l40 = interpolate_chart({kLimitN, kLimit40Phi}, n);
  if (stress_psi <= 0.0) return l0;
  if (stress_psi < kHighStress) return l0 + (stress_psi / kHighStress) * (l40 - l0);
  return l40;
}

// The angle read from the three curves; false where the chart has no curve (high blow counts
// at 20 psi and more, low blow counts at 40 psi and more).
bool chart_angle(double n, double s, double& phi) {
  if (s <= kLowStress) {
    phi = c0(n) + (s / kLowStress) * (c20(n) - c0(n));
    return true;
  }
  if (s < kHighStress) {
    if (n < 10.0) {
      phi = c20(n);  // 30 up to N = 6, then the C20 line alone
      return true;
    }
    if (n <= 55.0) {
      phi = c20(n) + ((s - kLowStress) / kLowStress) * (c40(n) - c20(n));
      return true;
    }
    if (n < 90.0) {
      phi = c40(n) + ((kHighStress - s) / kLowStress) * (kC0Top - c40(n));
      return true;
    }
    return false;
  }
  if (n > 10.0 && n < 90.0) {
    phi = c40(n);
    return true;
  }
  return false;
}

}  // namespace

double estimate_friction_angle_from_spt(double blow_count, double stress_psi) {
  const double limit = limit_angle(blow_count, stress_psi);
  double phi = 0.0;
  // Where the chart has no curve the limit governs: it is what the neighbouring parts of the
  // chart tend to, and it keeps the estimate defined for every blow count and stress.
  if (!chart_angle(blow_count, stress_psi, phi)) return limit;
  return std::min(phi, limit);
}

}  // namespace varno
