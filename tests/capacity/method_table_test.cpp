// The method table: its order and numbering, what each row says of its method, and the rules
// that every method's computation keeps (the soil column read-only, its own results only).
#include "capacity/method_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "capacity/capacity_steps.h"
#include "capacity/method_run.h"
#include "capacity/methods/api_rp2a.h"
#include "common/codes.h"
#include "common/errors.h"
#include "support/state_builder.h"

namespace varno {
namespace {

TEST(MethodTable, RowsInTheRunOrderOfTheTwoPasses) {
  // Pass 1: the user units behind their gate, FHWA, USACE, Revised Lambda; pass 2: API RP-2A,
  // then the four cone-based methods with the CPT option.
  const int order[] = {method::USER_UNITS, method::FHWA, method::USACE, method::REVISED_LAMBDA,
                       method::API,        method::NGI,  method::ICP,   method::FUGRO,
                       method::UWA};
  const int pass[] = {1, 1, 1, 1, 2, 2, 2, 2, 2};
  for (std::size_t k = 0; k < METHOD_TABLE.size(); ++k) {
    EXPECT_EQ(METHOD_TABLE[k].method, order[k]) << k;
    EXPECT_EQ(METHOD_TABLE[k].pass, pass[k]) << k;
  }
}

TEST(MethodTable, OneDeclaredMappingBetweenMethodsAndTipCodes) {
  // ANALYSIS_METHOD 1..9 against TIP_METHOD: FHWA 1, USACE 2, Revised Lambda 3, API 4, the user
  // units 9 (their tension pass), NGI 5, ICP/MTD 6, Fugro 2004 7, UWA 8.
  const int tip_code_of[] = {0, 1, 2, 3, 4, 9, 5, 6, 7, 8};
  std::set<int> codes;
  for (int m = 1; m <= method::COUNT; ++m) {
    const MethodRow& row = method_row(m);
    EXPECT_EQ(row.method, m);
    EXPECT_EQ(row.tip_code, tip_code_of[m]) << m;
    EXPECT_EQ(&method_row_of_tip_code(row.tip_code), &row) << m;
    codes.insert(row.tip_code);
  }
  EXPECT_EQ(codes.size(), 9u);
  EXPECT_EQ(find_method_row(0), nullptr);
  EXPECT_EQ(find_method_row(10), nullptr);
  EXPECT_THROW(method_row(10), InternalError);
  EXPECT_THROW(method_row_of_tip_code(0), InternalError);
  EXPECT_THROW(method_row_of_tip_code(10), InternalError);
}

TEST(MethodTable, WhatEachRowSaysOfItsMethod) {
  for (const MethodRow& row : METHOD_TABLE) {
    SCOPED_TRACE(row.method);
    // A method is built exactly when its routine exists.
    EXPECT_EQ(row.built, row.side_friction != nullptr);
    EXPECT_NE(row.cohesive_end_bearing, nullptr);
    EXPECT_NE(row.cohesionless_end_bearing, nullptr);
    const bool cone = row.method >= method::NGI;
    EXPECT_EQ(row.gate == MethodGate::CPT_OPTION, cone);
    EXPECT_EQ(row.gate == MethodGate::USER_UNITS_GATE, row.method == method::USER_UNITS);
    EXPECT_EQ(row.table == TableLayout::GENERAL_METHOD_TABLE, row.method == method::USER_UNITS);
    EXPECT_EQ(row.tip_run == TipRun::IN_TENSION_ONLY, row.method == method::USER_UNITS);
    // The tips of the first three codes open every pass.
    EXPECT_EQ(row.tip_at_pass_start, row.tip_code >= 1 && row.tip_code <= 3);
    // Revised Lambda and the user units form their side resistance themselves.
    EXPECT_EQ(!row.accumulation.has_value(),
              row.method == method::REVISED_LAMBDA || row.method == method::USER_UNITS);
    // Tip codes 1, 2 and 5 to 8 read the plug pairs of their side routine; 3, 4 and 9 form
    // theirs, 4 under the API RP-2A limit.
    const bool pairs = row.tip_code != 3 && row.tip_code != 4 && row.tip_code != 9;
    EXPECT_EQ(row.plug_friction.source == PlugFrictionSource::SIDE_ROUTINE_PAIRS, pairs);
    EXPECT_EQ(row.plug_friction.api_friction_limit, row.tip_code == 4);
    // An open pipe bears on its wall with the cone resistance for codes 5 to 9; ICP/MTD alone
    // keeps its plugged tip at least the annulus.
    EXPECT_EQ(row.annulus_from_cone_resistance, row.tip_code >= 5);
    EXPECT_EQ(row.plugged_tip_at_least_annulus, row.method == method::ICP);
  }
  EXPECT_TRUE(method_row(method::API).built);
  EXPECT_EQ(method_row(method::NGI).title.size(), 52u);
}

TEST(MethodRuns, ByTheGateOfTheRow) {
  auto s = testing::StateBuilder().build();
  EXPECT_TRUE(method_runs(*s, method_row(method::API)));
  EXPECT_TRUE(method_runs(*s, method_row(method::FHWA)));
  EXPECT_FALSE(method_runs(*s, method_row(method::USER_UNITS)));
  EXPECT_FALSE(method_runs(*s, method_row(method::NGI)));
  s->user_units_gate = true;
  s->run.cpt_option = 1;
  EXPECT_TRUE(method_runs(*s, method_row(method::USER_UNITS)));
  EXPECT_TRUE(method_runs(*s, method_row(method::UWA)));
  // The user units' tip follows their routine only in tension.
  EXPECT_FALSE(tip_follows_side_friction(method_row(method::USER_UNITS), s->run));
  EXPECT_TRUE(tip_follows_side_friction(method_row(method::API), s->run));
  s->run.loading_type = loading::TENSION;
  EXPECT_TRUE(tip_follows_side_friction(method_row(method::USER_UNITS), s->run));
}

TEST(MethodInputs, RefusedWithoutTheUnitFactorsOfTheRun) {
  // A state whose unit factors were not made (or belong to another unit system) would divide
  // by zero or convert wrongly: a fault of the caller, never a number.
  auto s = testing::StateBuilder().embedded(2.0).increment(1.0).segments(2, 1.0).build();
  EXPECT_NO_THROW(method_inputs(*s));
  s->units = UnitFactors{};
  EXPECT_THROW(method_inputs(*s), InternalError);
  s->units = make_unit_factors(unit_system::SI);
  EXPECT_THROW(method_inputs(*s), InternalError);
}

TEST(LrfdBearingFactor, EachRowTimesItsSegmentsFactorTheTipBeforeItKept) {
  // Three rows over two segments with factors 0.5 and 0.8: rows 1 and 2 take their own
  // segment's, row 3 (the tip at the column's bottom) the last segment's. Applied twice, the
  // factor still acts once.
  auto s = testing::StateBuilder().embedded(2.0).increment(1.0).segments(2, 1.0).build();
  s->seg.seg_lrfd_bearing_factor(1) = 0.5;
  s->seg.seg_lrfd_bearing_factor(2) = 0.8;
  MethodResult& api = s->results.of(method::API);
  for (int j = 1; j <= 3; ++j) api.unfactored_tip_capacity(j) = 10.0 * j;
  apply_lrfd_bearing_factor(*s, method_row(method::API));
  apply_lrfd_bearing_factor(*s, method_row(method::API));
  const double expected[] = {5.0, 16.0, 24.0};  // 10 x 0.5, 20 x 0.8, 30 x 0.8
  for (int j = 1; j <= 3; ++j) {
    EXPECT_DOUBLE_EQ(api.tip_capacity(j), expected[j - 1]) << j;
    EXPECT_DOUBLE_EQ(api.unfactored_tip_capacity(j), 10.0 * j) << j;
  }
  EXPECT_EQ(s->results.of(method::USACE).tip_capacity(1), 0.0);
}

TEST(MethodComputation, NoMethodWritesTheSoilColumnOrAnotherMethodsResults) {
  // A column that meets every write the rules once made: sand with the API default marker and no
  // bearing capacity factor, weightless clay (its bottom stress taken as 1e-10), silt, a shallow
  // water table. The API RP-2A side friction and the tips of every code leave the column and the
  // profile exactly as prepared, and each tip writes only its own method's results.
  auto s = testing::open_pipe_english(24.0, 23.0, 5.0, 8)
               .each_segment([](PileSegments& seg, int i) {
                 seg.seg_soil_type(i) =
                     i <= 3 ? soil_type::SAND : (i <= 6 ? soil_type::CLAY : soil_type::SILT);
                 seg.seg_friction_angle(i) = 32.0;
                 seg.seg_undrained_strength(i) = 1.0;
                 seg.seg_remolded_strength(i) = 0.5;
                 seg.seg_cone_resistance(i) = 40000.0;
                 seg.seg_max_unit_friction(i) = API_DEFAULT_MAX_FRICTION_MARKER;
                 const double p = i <= 3 ? 0.1 : 0.0;  // the clay and silt weigh nothing
                 seg.seg_effective_stress.top(i) = p * (i - 1);
                 seg.seg_effective_stress.bottom(i) = p * i;
               })
               .api_column_defaults()
               .build();
  s->soil.water_table_depth = 0.5;
  // The column's bytes as prepared (the same object is compared afterwards, padding and all).
  std::vector<unsigned char> column(sizeof(PileSegments));
  std::memcpy(column.data(), &s->seg, sizeof(PileSegments));
  testing::compute_side(*s, method::API);
  for (int code = 1; code <= tip_method::COUNT; ++code) {
    SCOPED_TRACE(code);
    const int own = method_row_of_tip_code(code).method;
    for (int m = 1; m <= method::COUNT; ++m) {
      if (m != own) s->results.of(m).tip_capacity(3) = -7.0;
    }
    s->analysis.tip_method_code = code;
    compute_tip_capacity(*s);
    for (int m = 1; m <= method::COUNT; ++m) {
      if (m != own) {
        EXPECT_EQ(s->results.of(m).tip_capacity(3), -7.0) << m;
      }
    }
    EXPECT_TRUE(std::isfinite(s->results.of(own).tip_capacity(6)));
  }
  EXPECT_EQ(std::memcmp(column.data(), &s->seg, sizeof(PileSegments)), 0);
  EXPECT_EQ(s->soil.water_table_depth, 0.5);
  // The grid is the driver's too.
  EXPECT_EQ(s->grid.row_depth(2), 0.0);
}

}  // namespace
}  // namespace varno
