/*
 * Pins the exact report text of a list of method warnings: one CR LF record per entry, in list
 * order, with the depth unit label supplied by the caller.
 */
#include "report/method_warnings.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace varno {
namespace {

TEST(MethodWarnings, OneRecordPerLineInTheirLayoutsAndOrder) {
  testing::CapturedIo out;
  // The h/R kind comes twice and the smallest depth last, so merging repeats or sorting by depth
  // would fail the test; only the remolded-strength record shows its depth.
  const MethodWarnings warnings{{MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 20.0},
                                {MethodWarningKind::NO_PLASTICITY_INDEX, 21.0},
                                {MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 21.0},
                                {MethodWarningKind::CLAY_WITHOUT_REMOLDED_STRENGTH, 12.5}};
  write_method_warnings(out.io.report, warnings, "FT.");
  EXPECT_EQ(out.report(),
            " WARNING - h/R SHOULD BE GREATER THAN 8.\r\n"
            " ERROR - NO DATA FOUND FOR PLASTIC INDEX.\r\n"
            " WARNING - h/R SHOULD BE GREATER THAN 8.\r\n"
            " WARNING - REMOLDED STRENGTH NEEDED AT   12.50 FT. - NO CLAY FRICTION THERE.\r\n");
  // The depth in metres in SI.
  testing::CapturedIo si;
  const MethodWarnings in_metres{{MethodWarningKind::CLAY_WITHOUT_REMOLDED_STRENGTH, 3.81}};
  write_method_warnings(si.io.report, in_metres, "M. ");
  // The label's own trailing blank gives two blanks before the dash, and 3.81 is printed
  // unconverted.
  EXPECT_EQ(si.report(),
            " WARNING - REMOLDED STRENGTH NEEDED AT    3.81 M.  - NO CLAY FRICTION THERE.\r\n");
  testing::CapturedIo none;
  // An empty list adds no record, not even a blank one.
  write_method_warnings(none.io.report, {}, "FT.");
  EXPECT_EQ(none.report(), "");
}

}  // namespace
}  // namespace varno
