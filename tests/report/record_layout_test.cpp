#include "report/record_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "report/output_unit.h"

namespace varno {
namespace {

using Records = std::vector<std::string>;

struct Case {
  const char* layout;
  std::vector<FieldValue> values;
  Records expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.layout; }

class LayoutCases : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutCases, WritesExactRecords) {
  const Case& c = GetParam();
  EXPECT_EQ(format_records(Layout(c.layout), c.values), c.expected) << c.layout;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LayoutCases,
    ::testing::Values(
        // Fixed point: a magnitude below one keeps its zero when the field has room.
        Case{"(F7.2)", {0.5}, {"   0.50"}}, Case{"(F10.2)", {0.004}, {"      0.00"}},
        Case{"(F3.2)", {0.5}, {".50"}},  // no room for the zero: ".50"
        Case{"(F4.2)", {-0.5}, {"-.50"}}, Case{"(F8.3)", {-12.3456}, {" -12.346"}},
        Case{"(F6.1)", {0.0}, {"   0.0"}},
        // A value that rounds to zero is written without a minus sign.
        Case{"(F6.2)", {-0.001}, {"  0.00"}},
        // Rounding that carries into a new digit.
        Case{"(F6.2)", {9.996}, {" 10.00"}},
        Case{"(F5.2)", {99.996}, {"*****"}},  // 100.00 needs six columns
        // Overflow: a million in F8.1 needs 9 columns; -999.999 rounds to -1000.00 (8 > 7).
        Case{"(F8.1)", {1000000.0}, {"********"}}, Case{"(F7.2)", {10000.0}, {"*******"}},
        Case{"(F7.2)", {-999.999}, {"*******"}}, Case{"(F5.0)", {3.0}, {"   3."}},
        // Exponent form: 0.<digits>E<sign><two digits>.
        Case{"(E10.3)", {29000000.0}, {" 0.290E+08"}}, Case{"(E9.2)", {9999999.0}, {" 0.10E+08"}},
        Case{"(E10.3)", {0.0}, {" 0.000E+00"}}, Case{"(E10.3)", {-0.00012345}, {"-0.123E-03"}},
        // Rounding that carries into the exponent: 9.9996 is 0.100E+02.
        Case{"(E10.3)", {9.9996}, {" 0.100E+02"}},
        // No room for the leading zero: it is left out; still too wide: asterisks.
        Case{"(E9.3)", {-0.5}, {"-.500E+00"}}, Case{"(E8.3)", {-0.5}, {"********"}},
        // A three-digit exponent drops the letter E.
        Case{"(E10.3)", {1.5e120}, {" 0.150+121"}}, Case{"(E10.3)", {2.5e-150}, {" 0.250-149"}},
        // Integers.
        Case{"(I5)", {std::int32_t{42}}, {"   42"}}, Case{"(I5)", {std::int32_t{-42}}, {"  -42"}},
        Case{"(I2.2)", {std::int32_t{7}}, {"07"}}, Case{"(I4)", {std::int32_t{501}}, {" 501"}},
        Case{"(I3)", {std::int32_t{-100}}, {"***"}},
        Case{"(I10)", {std::int32_t{-2147483647 - 1}}, {"**********"}},
        // Texts.
        Case{"(A4)", {std::string_view("SAND")}, {"SAND"}},
        Case{"(A6)", {std::string_view("SAND")}, {"  SAND"}},
        Case{"(A2)", {std::string_view("SAND")}, {"SA"}},
        Case{"(A)", {std::string_view("M. ")}, {"M. "}}));

INSTANTIATE_TEST_SUITE_P(
    Records, LayoutCases,
    ::testing::Values(
        // Leading slashes write empty records; blanks moves at the end add nothing.
        Case{"(/,10X,'* DEFAULT VALUE = 0.01 D')", {}, {"", "          * DEFAULT VALUE = 0.01 D"}},
        Case{"(/,/,/)", {}, {"", "", "", ""}}, Case{"('AB',5X)", {}, {"AB"}},
        // Trailing blanks inside a literal are kept.
        Case{"(10X,'- TENSION  ')", {}, {"          - TENSION  "}},
        // k consecutive slashes inside a layout leave k - 1 empty records.
        Case{"('A',/,/,'B')", {}, {"A", "", "B"}}, Case{"(5X,3('='))", {}, {"     ==="}},
        Case{"(3F5.1)", {1.0, 2.0, 3.0}, {"  1.0  2.0  3.0"}},
        Case{"(2(I3,'x'))", {std::int32_t{1}, std::int32_t{2}}, {"  1x  2x"}},
        // Fewer values than fields: literals before the first unfilled field are written.
        Case{"('A=',F5.1,' B=',F5.1,' C')", {1.0}, {"A=  1.0 B="}},
        Case{"(I3,/,I3)", {std::int32_t{1}}, {"  1", ""}},
        // More values than fields: the layout is used again, each reuse a new record.
        Case{"(10X,F10.2,10X,F10.2)",
             {1.0, 2.0, 3.0, 4.0},
             {"                1.00                2.00",
              "                3.00                4.00"}},
        // Reuse from the last top-level group.
        Case{"('H',2(I2))",
             {std::int32_t{1}, std::int32_t{2}, std::int32_t{3}, std::int32_t{4}},
             {"H 1 2", " 3 4"}},
        // The page eject: three empty records, then the digit 1 in column 1.
        Case{"(/,/,/,'1',/,10X,21('*'),/,10X,'* INPUT INFORMATION *',/,10X,21('*'))",
             {},
             {"", "", "", "1", "          *********************", "          * INPUT INFORMATION *",
              "          *********************"}}));

TEST(ListDirected, IntegersInTwelveColumns) {
  const std::vector<std::int32_t> header{3, 25, 1, 4};
  const std::string record = format_list_directed(header);
  // The digits 3, 25, 1 and 4 end in columns 12, 24, 36 and 48.
  EXPECT_EQ(record, std::string(11, ' ') + "3" + std::string(10, ' ') + "25" +
                        std::string(11, ' ') + "1" + std::string(11, ' ') + "4");
  EXPECT_EQ(record.size(), 48u);
  EXPECT_EQ(format_list_directed({}), "");
}

TEST(OutputUnitRecords, EveryRecordEndsWithCrLf) {
  std::ostringstream out;
  OutputUnit unit(8, "report file");
  unit.attach(out, "memory");
  write(unit, Layout("(/,1X,'A',I3)"), {std::int32_t{5}});
  write_list(unit, {7});
  write_list(unit);
  EXPECT_EQ(out.str(), "\r\n A  5\r\n           7\r\n\r\n");
}

TEST(LayoutErrors, MalformedLayoutsAndMismatchedValuesAreEngineFaults) {
  EXPECT_THROW(Layout("(F7)"), InternalError);
  EXPECT_THROW(Layout("(I5"), InternalError);
  EXPECT_THROW(Layout("('abc)"), InternalError);
  EXPECT_THROW(format_records(Layout("(I5)"), {1.5}), InternalError);
  EXPECT_THROW(format_records(Layout("(A5)"), {2.0}), InternalError);
  // A layout without value fields cannot take values.
  EXPECT_THROW(format_records(Layout("('X')"), {1.0}), InternalError);
}

}  // namespace
}  // namespace varno
