/*
 * Holds the table that describes each design method as data and the lookups that turn a method
 * number or a tip code into its row. A row joins the side friction rule, the accumulation variant,
 * the plug friction source and the two end bearing rules, so the common routines can run a method
 * without branching on its number. Control enters by method number for side friction and results,
 * and can return by tip code once only that code is at hand. The table is constant and shared, so
 * lookups hand out pointers or references into it, never copies.
 */
#include "capacity/method_table.h"

#include <string>

#include "capacity/methods/api_rp2a.h"
#include "capacity/methods/fhwa.h"
#include "capacity/methods/fugro.h"
#include "capacity/methods/icp.h"
#include "capacity/methods/ngi.h"
#include "capacity/methods/revised_lambda.h"
#include "capacity/methods/usace.h"
#include "capacity/methods/user_units.h"
#include "capacity/methods/uwa.h"
#include "capacity/unit_end_bearing.h"
#include "common/codes.h"
#include "common/errors.h"

namespace varno {

namespace {

// The soil plug of the tips whose side routine writes the pairs (codes 1, 2, 5 to 8), and of
// those that form them from the soil (3 and 9 under the soil's own maximum, 4 also under the
// API RP-2A limit and with its default maximum).
constexpr PlugFrictionRule PLUG_FROM_SIDE_PAIRS{PlugFrictionSource::SIDE_ROUTINE_PAIRS, false,
                                                &PileSegments::seg_max_unit_friction};
// Serves the user unit and Revised Lambda rows, the same two that have no accumulation variant.
// The last member is a pointer to a PileSegments member, so the limit is read from whichever
// column is being computed.
constexpr PlugFrictionRule PLUG_FORMED{PlugFrictionSource::FORMED_FROM_THE_SOIL, false,
                                       &PileSegments::seg_max_unit_friction};
// Differs from the rule above in both the flag and the maximum it points to. The API row uses it
// although its side routine also runs, so its plug friction does not come from that routine's
// pairs.
constexpr PlugFrictionRule PLUG_FORMED_API{PlugFrictionSource::FORMED_FROM_THE_SOIL, true,
                                           &PileSegments::seg_api_max_unit_friction};

}  // namespace

// Constant initialization makes the table ready before any dynamic initializer runs. The array
// size is fixed by METHOD_ROW_COUNT: an extra row does not compile until the count is raised,
// while a missing one would leave a zeroed row with null rules that a search for method 0 would
// match. Fields left out of a row are zeroed too, so a forgotten side_friction becomes nullptr and
// makes compute_side_friction throw. An empty accumulation is a choice, not a gap: that step is
// then skipped, and the side routine must produce the resistance itself.
constinit const std::array<MethodRow, METHOD_ROW_COUNT> METHOD_TABLE{{
    {.method = method::USER_UNITS,
     .tip_code = tip_method::USER_UNITS_TENSION,
     .pass = 1,
     .gate = MethodGate::USER_UNITS_GATE,
     .tip_run = TipRun::IN_TENSION_ONLY,
     .tip_at_pass_start = false,
     .title = "* GENERAL METHOD *",
     .table = TableLayout::GENERAL_METHOD_TABLE,
     .side_friction = compute_user_units_capacity,
     .accumulation = std::nullopt,
     .plug_friction = PLUG_FORMED,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = user_units_tension_end_bearing,
     .annulus_from_cone_resistance = true,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::FHWA,
     .tip_code = tip_method::FHWA,
     .pass = 1,
     .gate = MethodGate::ALWAYS,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = true,
     .title = "*  FED. HWY. METHOD  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_fhwa_side_friction,
     .accumulation = FHWA_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = fhwa_unit_end_bearing,
     .annulus_from_cone_resistance = false,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::USACE,
     .tip_code = tip_method::USACE,
     .pass = 1,
     .gate = MethodGate::ALWAYS,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = true,
     .title = "* ARMY CORPS METHOD  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_usace_side_friction,
     .accumulation = USACE_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = usace_unit_end_bearing,
     .annulus_from_cone_resistance = false,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::REVISED_LAMBDA,
     .tip_code = tip_method::REVISED_LAMBDA,
     .pass = 1,
     .gate = MethodGate::ALWAYS,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = true,
     .title = "*  LAMBDA 2 METHOD   *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_revised_lambda_side_friction,
     .accumulation = std::nullopt,
     .plug_friction = PLUG_FORMED,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = api_unit_end_bearing,
     .annulus_from_cone_resistance = false,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::API,
     .tip_code = tip_method::API,
     .pass = 2,
     .gate = MethodGate::ALWAYS,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = false,
     .title = "*  API RP-2A (2010)  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_api_side_friction,
     .accumulation = API_SIDE_VARIANT,
     .plug_friction = PLUG_FORMED_API,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = api_unit_end_bearing,
     .annulus_from_cone_resistance = false,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::NGI,
     .tip_code = tip_method::NGI,
     .pass = 2,
     .gate = MethodGate::CPT_OPTION,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = false,
     .title = "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_ngi_side_friction,
     .accumulation = CONE_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = nine_cu_end_bearing,
     .cohesionless_end_bearing = ngi_unit_end_bearing,
     .annulus_from_cone_resistance = true,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::ICP,
     .tip_code = tip_method::ICP,
     .pass = 2,
     .gate = MethodGate::CPT_OPTION,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = false,
     .title = "*  IMPERIAL COLLEGE (MTD) METHOD  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_icp_side_friction,
     .accumulation = CONE_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = icp_clay_end_bearing,
     .cohesionless_end_bearing = icp_unit_end_bearing,
     .annulus_from_cone_resistance = true,
     .plugged_tip_at_least_annulus = true,
     .built = true},
    {.method = method::FUGRO,
     .tip_code = tip_method::FUGRO,
     .pass = 2,
     .gate = MethodGate::CPT_OPTION,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = false,
     .title = "*    FUGRO 2004 (FUGRO) METHOD    *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_fugro_side_friction,
     .accumulation = CONE_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = icp_clay_end_bearing,
     .cohesionless_end_bearing = fugro_unit_end_bearing,
     .annulus_from_cone_resistance = true,
     .plugged_tip_at_least_annulus = false,
     .built = true},
    {.method = method::UWA,
     .tip_code = tip_method::UWA,
     .pass = 2,
     .gate = MethodGate::CPT_OPTION,
     .tip_run = TipRun::ALWAYS,
     .tip_at_pass_start = false,
     .title = "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *",
     .table = TableLayout::CAPACITY_TABLE,
     .side_friction = compute_uwa_side_friction,
     .accumulation = CONE_SIDE_VARIANT,
     .plug_friction = PLUG_FROM_SIDE_PAIRS,
     .cohesive_end_bearing = icp_clay_end_bearing,
     .cohesionless_end_bearing = uwa_unit_end_bearing,
     .annulus_from_cone_resistance = true,
     .plugged_tip_at_least_annulus = false,
     .built = true},
}};

// Searches by the stored number instead of indexing, so row order is free to follow the run order
// and need not match the method numbers. The first match wins, so a second row with the same
// number would never be found. The pointer stays valid for the whole program, and callers must
// test it for nullptr.
const MethodRow* find_method_row(int method) {
  for (const MethodRow& row : METHOD_TABLE) {
    if (row.method == method) return &row;
  }
  return nullptr;
}

// For callers that hold a number they know to be a method: it turns the nullptr of the search into
// an exception, so the returned reference always names a real row.
const MethodRow& method_row(int method) {
  const MethodRow* row = find_method_row(method);
  if (row == nullptr) throw InternalError("no design method " + std::to_string(method));
  return *row;
}

// Method numbers and tip codes are separate numberings, so passing one where the other is expected
// can silently select a different method's row. Since compute_method_tip stores only the tip code
// in the state, this search is the way back from that code to the plug and end bearing rules. Tip
// codes must therefore be unique in the table: with a duplicate, the earlier row's rules would be
// used for both methods.
const MethodRow& method_row_of_tip_code(int code) {
  for (const MethodRow& row : METHOD_TABLE) {
    if (row.tip_code == code) return row;
  }
  // There is no fallback row, because a tip computed with another method's rules would look like a
  // valid result.
  throw InternalError("tip capacity asked for tip method code " + std::to_string(code));
}

}  // namespace varno
