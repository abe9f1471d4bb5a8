#include "report/method_warnings.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace varno {
namespace {

TEST(MethodWarnings, OneRecordPerLineInTheirLayoutsAndOrder) {
  testing::CapturedIo out;
  const MethodWarnings warnings{{MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 20.0},
                                {MethodWarningKind::NO_PLASTICITY_INDEX, 21.0},
                                {MethodWarningKind::HEIGHT_ABOVE_TIP_BELOW_EIGHT_RADII, 21.0}};
  write_method_warnings(out.io.report, warnings);
  EXPECT_EQ(out.report(),
            " WARNING - h/R SHOULD BE GREATER THAN 8.\r\n"
            " ERROR - NO DATA FOUND FOR PLASTIC INDEX.\r\n"
            " WARNING - h/R SHOULD BE GREATER THAN 8.\r\n");
  testing::CapturedIo none;
  write_method_warnings(none.io.report, {});
  EXPECT_EQ(none.report(), "");
}

}  // namespace
}  // namespace varno
