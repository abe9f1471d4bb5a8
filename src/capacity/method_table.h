#pragma once
// The design methods, one row each, in the order in which the run computes them: pass 1 the
// user unit load transfers (behind their gate), FHWA, USACE and Revised Lambda; pass 2 API RP-2A,
// then NGI, ICP/MTD, Fugro 2004 and UWA (with the CPT option). The driver's passes, the decision
// which methods run and which get a table, the plot header's method count, the capacity tables,
// the LRFD bearing factor on the tips and the load-transfer hand-over all read this table; a
// method is its file under capacity/methods, its row here and its test.

#include <array>
#include <optional>
#include <string_view>

#include "capacity/method_interface.h"
#include "capacity/side_resistance.h"
#include "capacity/tip_capacity.h"

namespace varno {

// When a method runs in its pass.
enum class MethodGate {
  ALWAYS,
  USER_UNITS_GATE,  // some segment carries a non-zero user unit value
  CPT_OPTION,       // the CPT flag is 1 and a cone-based method is selected
};

// When its tip is computed after its side routine.
enum class TipRun {
  ALWAYS,
  IN_TENSION_ONLY,  // the user units: their end bearing is their own, in tension the self weight
};

enum class TableLayout { CAPACITY_TABLE, GENERAL_METHOD_TABLE };

struct MethodRow {
  int method;    // ANALYSIS_METHOD: its flag, its results, the load-transfer method
  int tip_code;  // TIP_METHOD of its tip computation
  int pass;      // 1 or 2
  MethodGate gate;
  TipRun tip_run;
  // Its tip is also computed at the start of every pass, before any side routine (the FHWA side
  // friction reads the plug state that the one of code 1 leaves).
  bool tip_at_pass_start;
  std::string_view title;  // the boxed title of its capacity table
  TableLayout table;
  SideFrictionRule side_friction;  // its unit side friction rule (nullptr until built)
  // Its variant of the common accumulation; none when it forms its side resistance itself.
  std::optional<SideResistanceVariant> accumulation;
  PlugFrictionRule plug_friction;  // the unit friction of its soil plug at the tip
  CohesiveBearingRule cohesive_end_bearing;
  CohesionlessBearingRule cohesionless_end_bearing;
  // An open pipe bears on its wall with the cone resistance rather than the unit end bearing.
  bool annulus_from_cone_resistance;
  // The plugged tip at a point is never below the annulus tip there.
  bool plugged_tip_at_least_annulus;
  bool built;  // the engine computes it: its routine exists
};

inline constexpr int METHOD_ROW_COUNT = 9;
extern const std::array<MethodRow, METHOD_ROW_COUNT> METHOD_TABLE;

// The row of a method (ANALYSIS_METHOD 1..9), or nullptr for any other number.
const MethodRow* find_method_row(int method);
// The row of a method; another number is a fault of the caller (InternalError).
const MethodRow& method_row(int method);
// The one mapping between the two numberings: the row whose tip code is `code` (TIP_METHOD
// 1..9); another code is a fault of the caller (InternalError).
const MethodRow& method_row_of_tip_code(int code);

}  // namespace varno
