#pragma once
// A pile, its soil profile, its options and a CPT profile decoded from fuzzer bytes within the
// ranges of real designs, written out as an input data file and a CPT profile file. The values
// are drawn in English units and converted for an SI file, and what is drawn does not depend
// on the unit system: the same bytes give the same pile in either.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "input/free_format_reader.h"

namespace varno_fuzz {

// Shortest round-trip text of a number, as a user would type it.
inline std::string num(double v) { return varno::shortest_text(v); }

class Pile {
 public:
  // unit_system 1 or 2 writes the pile in that unit system; 0 lets the bytes choose. With
  // `as_typed` lengths and diameters are written to 0.01 ft or in and the batter to 0.1 degree,
  // as a designer types them: then no two depths of the pile lie closer than the engine's
  // tolerances of 1e-6 (ft or m) without being equal, which would give the two unit systems
  // different layers for reasons of rounding alone.
  explicit Pile(FuzzedDataProvider& fdp, int unit_system = 0, bool as_typed = false)
      : fdp_(fdp), unit_system_(unit_system), as_typed_(as_typed) {}

  // Input data file and CPT profile file of one structured pile.
  void write(std::string& dat, std::string& cpt);

 private:
  double real(double lo, double hi) { return fdp_.ConsumeFloatingPointInRange(lo, hi); }
  int integer(int lo, int hi) { return fdp_.ConsumeIntegralInRange(lo, hi); }
  bool chance(double p) { return fdp_.ConsumeProbability<double>() < p; }
  // A value that is 0 (not given) with probability p.
  double or_zero(double p, double lo, double hi) { return chance(p) ? 0.0 : real(lo, hi); }

  FuzzedDataProvider& fdp_;
  int unit_system_;
  bool as_typed_;
  bool si_ = false;
  double typed(double v, double step) const { return as_typed_ ? std::round(v / step) * step : v; }
  // English to the file's unit system.
  double ft(double v) const { return si_ ? typed(v, 0.01) * 0.3048 : typed(v, 0.01); }
  double in(double v) const { return si_ ? typed(v, 0.01) * 25.4 : typed(v, 0.01); }
  double psf(double v) const { return si_ ? v * 0.04788026 : v; }
  double pcf(double v) const { return si_ ? v * 0.1570875 : v; }
  double psi(double v) const { return si_ ? v * 6.894757 : v; }
  double in2(double v) const { return si_ ? v * 0.00064516 : v; }  // in2 or m2
};

inline void Pile::write(std::string& dat, std::string& cpt) {
  std::ostringstream f;
  si_ = fdp_.ConsumeBool();
  if (unit_system_ != 0) si_ = unit_system_ == 2;
  const int printing_increment = integer(1, 8);
  const int layers = chance(0.1) ? integer(1, 40) : integer(1, 8);
  const int closed_end = fdp_.ConsumeBool() ? 1 : 0;
  const int pile_type = integer(1, 7);
  // Section: a pipe (type 1, circular precast) with a wall; a noncircular section by its
  // perimeter (H-pile, square precast); solid otherwise.
  double perimeter = 0.0;
  double tip_area_in2 = 0.0;
  const double od = real(8.0, 72.0);
  double id = 0.0;
  if ((pile_type == 6 || pile_type == 3) && chance(0.6)) {
    perimeter = real(30.0, 200.0);
    tip_area_in2 = real(10.0, 600.0);
  } else if (pile_type == 1 || (pile_type == 3 && chance(0.5))) {
    id = chance(0.1) ? 0.0 : od - real(0.25, std::min(6.0, od / 3.0));
  }
  if (perimeter == 0.0 && chance(0.15)) tip_area_in2 = real(10.0, 0.7 * od * od);
  const double modulus =
      pile_type == 2 ? 1.6e6 : (pile_type == 3 ? 4.0e6 : (chance(0.9) ? 29.0e6 : real(1e5, 4e7)));
  const double embedded = chance(0.1) ? real(0.5, 10.0) : real(10.0, 150.0);
  const double stickup = or_zero(0.6, 0.1, 15.0);
  const double total = embedded + stickup;
  const double batter = chance(0.7) ? 0.0 : typed(real(-30.0, 45.0), 0.1);
  const double cosb = std::cos(batter * 3.14159265358979 / 180.0);

  // The increment: at most 500 rows along the pile and 500 increments of soil.
  // A margin over the required depth, so that its conversion to SI cannot turn equality into a
  // soil profile short by a rounding.
  const double soil_extra = real(0.05, 40.0);
  const double required = embedded * cosb + 2.0 * od / 12.0;
  const double deepest = required + soil_extra;
  const double min_increment = std::max({0.05, embedded / 499.0, deepest / 499.0});
  double increment = chance(0.3) ? (chance(0.5) ? 1.0 : 0.5) : real(min_increment, 5.0);
  if (increment < min_increment) increment = min_increment;
  // The soil column holds at least one increment (a shallow pile in a thin profile).
  if (increment > deepest) increment = deepest;

  f << "FUZZED PILE " << num(od) << " IN, TYPE " << pile_type << "\nDESIGNER\nJOB\n";
  f << (si_ ? 2 : 1) << ' ' << printing_increment << ' ' << 2 * layers << ' ' << closed_end << '\n';
  // The pile record line: 7 numbers, the two position items, and the averaging option.
  const int line_items = integer(7, 11);
  f << num(in(perimeter)) << ' ' << num(in2(tip_area_in2)) << ' ' << num(in(od)) << ' '
    << num(in(id)) << ' ' << num(psi(modulus)) << ' ' << num(ft(total)) << ' ' << num(ft(stickup));
  if (line_items >= 8) f << ' ' << (chance(0.2) ? 1 : 0);
  if (line_items >= 9) f << ' ' << num(ft(real(-200.0, 500.0)));
  if (line_items >= 10) f << ' ' << integer(0, 2);
  if (line_items >= 11) f << ' ' << 0;
  f << '\n';
  // Enhanced end section and batter.
  double end_length = 0.0;
  double end_id = 0.0;
  if (chance(0.25)) {
    end_length = real(0.5, std::max(0.6, 0.5 * embedded));
    end_id = chance(0.4) ? 0.0 : real(0.0, std::max(0.0, id));
  }
  f << num(ft(end_length)) << ' ' << num(in(end_id)) << ' ' << num(batter) << '\n';
  // Increments, pile type, taper, methods.
  const double zero_friction = or_zero(0.7, 0.1, std::min(10.0, embedded));
  const bool tapered = pile_type == 2 || pile_type == 4 || pile_type == 5 || pile_type == 7;
  // A taper that keeps the tip diameter positive.
  const double max_taper =
      std::atan(0.45 * (od / 12.0) / std::max(total, 1.0)) * 180.0 / 3.14159265358979;
  const double taper = tapered && chance(0.5) ? real(0.0, std::min(1.5, max_taper)) : 0.0;
  const int cpt_flag = chance(0.7) ? 1 : 0;
  std::vector<int> selected(9, 1);
  if (chance(0.4)) {
    for (int& s : selected) s = chance(0.6) ? 1 : (chance(0.5) ? 0 : 2);
  }
  const bool user_values = chance(0.5);
  const int cone_selected =
      selected[5] == 1 || selected[6] == 1 || selected[7] == 1 || selected[8] == 1;
  // A method for unit load transfers that the run computes, mostly; sometimes any.
  int lt_method = integer(1, 9);
  if (!chance(0.05)) {
    for (int tries = 0; tries < 9; ++tries) {
      const bool computed =
          (lt_method != 5 || user_values) && (lt_method < 6 || (cpt_flag == 1 && cone_selected));
      if (computed && selected[static_cast<std::size_t>(lt_method - 1)] == 1) break;
      lt_method = lt_method % 9 + 1;
    }
  }
  f << num(ft(zero_friction)) << ' ' << num(ft(increment)) << ' ' << pile_type << ' ' << num(taper)
    << ' ' << lt_method << ' ' << cpt_flag << ' ' << (chance(0.3) ? 1 : 0) << '\n';
  for (int s : selected) f << s << ' ';
  f << '\n';
  const double deepest_given = chance(0.1) ? deepest + real(0.0, 20.0) : deepest;
  const double area_given = or_zero(0.7, 1.0, 1000.0);
  f << num(ft(deepest_given)) << ' ' << num(in2(area_given)) << '\n';

  // The soil profile: layers from the ground surface to at least the required depth, each a
  // top and a bottom point; now and then a thin layer, a gap, or a first point below 0.
  std::vector<double> tops;
  std::vector<double> bottoms;
  double depth = chance(0.05) ? real(0.0, 1.0) : 0.0;
  for (int l = 0; l < layers; ++l) {
    const bool last = l == layers - 1;
    double thickness =
        chance(0.1) ? real(0.01, 1.5) : real(1.0, std::max(2.0, 1.3 * deepest / layers));
    double top = depth;
    if (l > 0 && chance(0.05)) top += real(0.0, 2.0);  // a gap between layers
    double bottom = top + thickness;
    if (last && bottom < deepest) bottom = deepest + (chance(0.1) ? 0.0 : real(0.0, 5.0));
    tops.push_back(top);
    bottoms.push_back(bottom);
    depth = bottom;
  }
  for (int l = 0; l < layers; ++l) {
    // One soil per layer. A value that a layer does not give (0) is not given at either of
    // its points, as a designer writes a profile; its given values vary from top to bottom.
    // Now and then a fractional code, which the computation takes by its class.
    const double type = chance(0.03) ? real(1.01, 2.99) : static_cast<double>(integer(1, 3));
    const bool sand = type == 1.0;
    const bool k_given = chance(0.5);
    const bool phi_given = sand ? chance(0.8) : chance(0.2);
    const bool nq_given = chance(0.3);
    const bool max_friction_given = chance(0.2);
    const bool max_bearing_given = chance(0.2);
    const bool cu_given = sand ? chance(0.1) : chance(0.9);
    const bool col9_given = chance(0.7);
    const bool ysr_given = !sand && chance(0.7);
    const bool pi_missing = !sand && chance(0.05);  // coded -1
    const bool pi_given = !sand && chance(0.8);
    const bool qc_given = chance(0.6);
    const bool user_f_given = user_values && chance(0.7);
    const bool user_q_given = user_values && chance(0.7);
    const bool zpeak_given = chance(0.4);
    const bool residual_given = chance(0.4);
    const double col17_clay = chance(0.7) ? 0.0 : integer(0, 4);
    const bool col17_given = chance(0.3);
    for (int end = 0; end < 2; ++end) {
      const double d =
          end == 0 ? tops[static_cast<std::size_t>(l)] : bottoms[static_cast<std::size_t>(l)];
      auto given = [&](bool g, double lo, double hi) { return g ? real(lo, hi) : 0.0; };
      const double k = given(k_given, 0.3, 2.0);
      const double gamma = real(30.0, 130.0);
      const double phi = given(phi_given, sand ? 20.0 : 5.0, sand ? 45.0 : 35.0);
      const double nq = given(nq_given, 5.0, 60.0);
      f << num(ft(d)) << ' ' << num(type) << ' ' << num(k) << ' ' << num(pcf(gamma)) << ' '
        << num(phi) << ' ' << num(nq) << '\n';
      const double max_friction = given(max_friction_given, 100.0, 5000.0);
      const double max_bearing = given(max_bearing_given, 1000.0, 400000.0);
      const double cu = given(cu_given, sand ? 10.0 : 50.0, sand ? 500.0 : 8000.0);
      // Sand: the blow count in column 9; clay and silt: the remolded strength.
      const double col9 =
          sand ? given(col9_given, 1.0, 80.0) : given(col9_given, 10.0, std::max(20.0, cu));
      const double ysr = given(ysr_given, 1.0, 20.0);
      const double pi = pi_missing ? -1.0 : given(pi_given, 5.0, 80.0);
      const double qc = given(qc_given, 2000.0, 600000.0);
      const double user_f = given(user_f_given, 50.0, 3000.0);
      const double user_q = given(user_q_given, 500.0, 200000.0);
      const double lrfd_f = chance(0.7) ? 1.0 : real(0.2, 1.0);
      const double lrfd_q = chance(0.7) ? 1.0 : real(0.2, 1.0);
      // Column 17: the reference tip movement of sand (in / m), the adhesion case of clay. A silt
      // (or a fractional code) reads it as both, which no one pile can give alike in both unit
      // systems: 0 for them.
      const double col17 = sand ? given(col17_given, 0.1, 3.0) : (type == 2.0 ? col17_clay : 0.0);
      const double zpeak = given(zpeak_given, 0.05, 2.0);
      const double residual = given(residual_given, 0.2, 1.0);
      f << num(psf(max_friction)) << ' ' << num(psf(max_bearing)) << ' ' << num(psf(cu)) << ' '
        << num(sand ? col9 : psf(col9)) << ' ' << num(ysr) << ' ' << num(pi) << ' ' << num(psf(qc))
        << ' ' << num(psf(user_f)) << ' ' << num(psf(user_q)) << ' ' << num(lrfd_f) << ' '
        << num(lrfd_q) << ' ' << num(sand ? in(col17) / (si_ ? 1000.0 : 1.0) : col17) << ' '
        << num(in(zpeak)) << ' ' << num(residual) << '\n';
    }
  }
  // Verification depths.
  if (chance(0.3)) {
    const int count = integer(0, 6);
    f << "1\n" << count << '\n';
    for (int k = 0; k < count; ++k) f << num(ft(real(-5.0, deepest + 20.0))) << '\n';
  } else {
    f << "0\n";
  }
  f << (chance(0.4) ? 1 : 2) << ' ' << num(chance(0.5) ? 1.0 : real(0.3, 1.0)) << '\n';
  f << (chance(0.5) ? 1 : 0) << ' ' << integer(0, 2) << ' ' << (chance(0.3) ? 1 : 0) << '\n';
  // The area table.
  const int area_option = integer(0, 2);
  const int sections = area_option == 2 ? integer(1, 5) : (chance(0.2) ? integer(0, 3) : 0);
  f << sections << ' ' << area_option << '\n';
  double distance = chance(0.5) ? 0.0 : real(0.0, 10.0);
  for (int k = 0; k < sections; ++k) {
    f << num(ft(distance)) << ' ' << num(in2(real(5.0, 800.0))) << '\n';
    distance += real(1.0, std::max(2.0, total));
  }
  const int critical_option = integer(0, 2);
  f << critical_option << ' ' << num(ft(critical_option == 2 ? real(0.0, deepest) : 0.0)) << '\n';
  // t-z multipliers.
  if (chance(0.2)) {
    const int rows = integer(1, 5);
    f << "1\n" << rows << '\n';
    if (rows >= 2) {
      double d = real(0.0, 10.0);
      for (int k = 0; k < rows; ++k) {
        f << num(ft(d)) << ' ' << num(real(0.1, 3.0)) << ' ' << num(real(0.1, 3.0)) << '\n';
        d += real(0.0, 40.0);
      }
    }
  } else {
    f << "0\n";
  }
  // Assumed tip movements.
  if (chance(0.2)) {
    const int count = integer(0, 20);
    f << "1\n" << count << '\n';
    for (int k = 0; k < count; ++k) f << num(in(real(0.0, 3.0)) / (si_ ? 1000.0 : 1.0)) << '\n';
  } else {
    f << "0\n";
  }
  // Tip curve multipliers.
  if (chance(0.2)) {
    f << "1\n" << num(real(0.1, 3.0)) << ' ' << num(real(0.1, 3.0)) << '\n';
  } else {
    f << "0\n";
  }
  dat = f.str();

  // The CPT profile: none, or points of ascending depth.
  std::ostringstream c;
  const int points = chance(0.4) ? 0 : integer(1, 60);
  c << "1 " << points << '\n';
  double z = chance(0.3) ? real(0.0, 5.0) : 0.0;
  for (int k = 0; k < points; ++k) {
    c << num(ft(z)) << ' ' << num(psf(real(0.0, 600000.0))) << '\n';
    z += chance(0.05) ? 0.0 : real(0.1, deepest / 5.0 + 1.0);
  }
  cpt = c.str();
}

}  // namespace varno_fuzz
