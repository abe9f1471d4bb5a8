#include "report/plot_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "capacity/method_table.h"
#include "report/capacity_tables.h"
#include "report/table_selection.h"
#include "support/state_builder.h"
#include "support/test_support.h"

namespace varno {
namespace {

using Capture = testing::CapturedIo;

int record_count(const std::string& text) {
  int n = 0;
  for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++n;
  return n;
}

std::unique_ptr<State> make_state(int rows, int printing_increment, int printed_row_count) {
  return testing::StateBuilder()
      .with([printed_row_count](State& s) {
        s.run.load_transfer_method = 4;
        s.grid.printed_row_count = printed_row_count;
      })
      .increment(1.0)
      .grid(rows, printing_increment)
      .build();
}

// What the run sequence does with the tables: every method is computed; a table and its plot
// block are written, in the order of the method table, exactly when method_table_written says
// so.
void write_selected_tables(State& s, RunIo& io) {
  for (const MethodRow& row : METHOD_TABLE) {
    s.results.of(row.method).method_computed = 1;
    if (method_table_written(s, row.method)) write_method_table(s, io, row);
  }
}

TEST(PlotHeaderRecord, FourIntegersInTwelveColumnsEach) {
  // One API table, 25 printed rows, SI, load transfer by API: the digits end in columns 12,
  // 24, 36 and 48.
  auto s = make_state(49, 2, 25);
  s->run.unit_system = 2;
  s->run.method_selected(method::API) = 1;
  Capture out;
  write_plot_header_record(*s, out.io.plot);
  EXPECT_EQ(out.plot(), std::string(11, ' ') + "1" + std::string(10, ' ') + "25" +
                            std::string(11, ' ') + "2" + std::string(11, ' ') + "4\r\n");
}

TEST(PlotHeaderRecord, TwoSelectedMethodsWithAPrintingIncrementOfFive) {
  // FHWA and API selected, CPT option off, M = 21, increment 5: header 2, 5, 1, 4, then 5 FHWA
  // and 5 API rows; the report holds two tables of 12 head records and 5 rows each.
  auto s = make_state(21, 5, 5);
  s->run.method_selected(method::FHWA) = 1;
  s->run.method_selected(method::API) = 1;
  EXPECT_TRUE(method_table_written(*s, method::FHWA));
  Capture out;
  write_plot_header_record(*s, out.io.plot);
  EXPECT_EQ(out.plot(), std::string(11, ' ') + "2" + std::string(11, ' ') + "5" +
                            std::string(11, ' ') + "1" + std::string(11, ' ') + "4\r\n");
  write_selected_tables(*s, out.io);
  EXPECT_EQ(record_count(out.plot()), 1 + 2 * 5);
  EXPECT_EQ(record_count(out.report()), 2 * (12 + 5));
}

struct SelectionCase {
  const char* name;
  int flags[method::COUNT];
  int cpt_flag;
  int cpt_option;
  bool user_units_gate;
  int expected_selected;  // tables the input asks for
};

class MethodCount : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(MethodCount, EqualsTheNumberOfBlocksWritten) {
  const SelectionCase& c = GetParam();
  auto s = make_state(3, 1, 3);
  for (int m = 1; m <= method::COUNT; ++m) s->run.method_selected(m) = c.flags[m - 1];
  s->run.cpt_flag = c.cpt_flag;
  s->run.cpt_option = c.cpt_option;
  s->user_units_gate = c.user_units_gate;
  int selected = 0;
  int selected_and_built = 0;
  for (int m = 1; m <= method::COUNT; ++m) {
    if (!method_table_selected(*s, m)) continue;
    ++selected;
    if (method_row(m).built) ++selected_and_built;
  }
  EXPECT_EQ(selected, c.expected_selected);
  // The header counts the tables that are written: those asked for that the engine computes.
  EXPECT_EQ(method_count(*s), selected_and_built);
  Capture out;
  write_plot_header_record(*s, out.io.plot);
  write_selected_tables(*s, out.io);
  EXPECT_EQ(record_count(out.plot()), 1 + method_count(*s) * 3);
}

TEST(MethodBuilt, OnlyTheMethodsTheEngineComputesGetATable) {
  auto s = make_state(3, 1, 3);
  for (int m = 1; m <= method::COUNT; ++m) s->run.method_selected(m) = 1;
  s->run.cpt_option = 1;
  s->user_units_gate = true;
  for (int m = 1; m <= method::COUNT; ++m) {
    EXPECT_EQ(method_table_written(*s, m), method_row(m).built) << m;
  }
  EXPECT_TRUE(method_table_written(*s, method::FHWA));
  EXPECT_TRUE(method_table_written(*s, method::API));
  EXPECT_FALSE(method_table_written(*s, 0));
  EXPECT_FALSE(method_table_written(*s, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Selections, MethodCount,
    ::testing::Values(
        SelectionCase{"NothingSelected", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, false, 0},
        // The user-units flag with every user value zero: the gate is closed, no table.
        SelectionCase{"UserUnitsFlagGateClosed", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0, false, 0},
        SelectionCase{"UserUnitsFlagGateOpen", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0, true, 1},
        // Non-zero user values without the flag: computed, not printed.
        SelectionCase{"UserUnitsGateWithoutFlag", {1, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, true, 1},
        // The CPT flag with no cone-based method: the CPT option stays off.
        SelectionCase{"CptFlagWithoutConeMethod", {1, 0, 0, 1, 0, 0, 0, 0, 0}, 1, 0, false, 2},
        // NGI selected without the CPT flag: not counted.
        SelectionCase{"NgiWithoutCptOption", {0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, 0, false, 0},
        SelectionCase{"ConeMethodsWithCptOption", {0, 0, 0, 0, 0, 1, 0, 1, 1}, 1, 1, false, 3},
        // A flag of 2 (or any value but 1) does not select.
        SelectionCase{"FlagOfTwo", {0, 2, 0, 1, 0, 2, 0, 0, 0}, 1, 1, false, 1},
        SelectionCase{"Everything", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 1, true, 9}),
    [](const ::testing::TestParamInfo<SelectionCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(TableSelection, OutOfRangeMethodIsNeverSelected) {
  auto s = make_state(1, 1, 1);
  EXPECT_FALSE(method_flag_set(*s, 0));
  EXPECT_FALSE(method_flag_set(*s, 10));
  EXPECT_FALSE(method_table_written(*s, -1));
}

TEST(UserUnitsGate, OpenOnAnyNonZeroUserValueOfTheSegmentsInUse) {
  auto s = make_state(1, 1, 1);
  s->seg.segment_count = 3;
  EXPECT_FALSE(evaluate_user_units_gate(*s));
  s->seg.seg_user_unit_friction(4) = 1.0;  // beyond the segments of this pass
  EXPECT_FALSE(evaluate_user_units_gate(*s));
  s->seg.seg_user_unit_bearing(3) = -1.0e-30;  // exact comparison with zero
  EXPECT_TRUE(evaluate_user_units_gate(*s));
  s->seg.seg_user_unit_bearing(3) = 0.0;
  s->seg.seg_user_unit_friction(1) = 0.5;
  EXPECT_TRUE(evaluate_user_units_gate(*s));
}

TEST(PlotCapacityRow, PositionSideTipTotalAndUnitFriction) {
  Capture out;
  // (2X,F7.2,2X,F8.1,2X,F8.1,2X,F9.1,2X,F9.3); the elevation 98.5 below a reference of 100.
  write_plot_capacity_row(out.io.plot, 98.5, 120.04, 35.5, 1.25);
  // 120.04 -> 120.0, 35.5, total 155.54 -> 155.5, 1.25 -> 1.250.
  const std::string expected = std::string(4, ' ') + "98.50" + std::string(5, ' ') + "120.0" +
                               std::string(6, ' ') + "35.5" + std::string(6, ' ') + "155.5" +
                               std::string(6, ' ') + "1.250\r\n";
  EXPECT_EQ(out.plot(), expected);
}

}  // namespace
}  // namespace varno
