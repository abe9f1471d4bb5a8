/*
 * Pins how text from an input file becomes numbers, and how refusals are worded. The first tests
 * feed single tokens to the parsers and check a status plus the stored value. The next ones check
 * the pieces that messages are built from: quoted tokens, rounded limits and range verdicts. The
 * record tests then drive an InputUnit through read_free_format, where a refusal arrives as a
 * FatalIoError whose full text is compared, so rewording a message breaks them. The last tests
 * cover parse_real_list, which returns its problem instead of throwing, and the lookup of an
 * element by position.
 */
#include "input/free_format_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/codes.h"
#include "common/errors.h"
#include "input/input_ranges.h"

namespace varno {
namespace {

// Rows with a status other than Ok carry 0.0 as filler; the loop does not compare it.
struct RealCase {
  const char* token;
  NumberStatus status;
  double value;  // when Ok
};

// Range is judged on the whole number, not on the exponent alone. 123456e305 is 1.23456e310, above
// the largest double (about 1.8e308), although 1e305 would fit; 0.000001e-320 is 1e-326, below the
// smallest subnormal, although 1e-320 can be held. A digits-star prefix such as 3* has its own
// status, while a star with no count before it is plain NotANumber.
TEST(ParseReal, AcceptsTheUsualFormsAndRefusesTheRest) {
  const RealCase cases[] = {
      {"25", NumberStatus::Ok, 25.0},
      {"-1.5", NumberStatus::Ok, -1.5},
      {"+.5", NumberStatus::Ok, 0.5},
      {"5.", NumberStatus::Ok, 5.0},
      {"1e3", NumberStatus::Ok, 1000.0},
      {"1E+03", NumberStatus::Ok, 1000.0},
      {"1.5D-2", NumberStatus::Ok, 0.015},
      {"2d3", NumberStatus::Ok, 2000.0},
      {"0.0000", NumberStatus::Ok, 0.0},
      {"1e-400", NumberStatus::Ok, 0.0},  // too small to hold: zero
      {"0.000001e-320", NumberStatus::Ok, 0.0},
      {"1e400", NumberStatus::OutOfRange, 0.0},  // would be infinite
      {"123456e305", NumberStatus::OutOfRange, 0.0},
      {"abc", NumberStatus::NotANumber, 0.0},
      {"1.2.3", NumberStatus::NotANumber, 0.0},
      {"e5", NumberStatus::NotANumber, 0.0},
      {".", NumberStatus::NotANumber, 0.0},
      {"-", NumberStatus::NotANumber, 0.0},
      {"1e", NumberStatus::NotANumber, 0.0},
      {"1e+", NumberStatus::NotANumber, 0.0},
      {"1.0+3", NumberStatus::NotANumber, 0.0},
      {"inf", NumberStatus::NotANumber, 0.0},
      {"NaN", NumberStatus::NotANumber, 0.0},
      {"0x10", NumberStatus::NotANumber, 0.0},
      {"12ft", NumberStatus::NotANumber, 0.0},
      {"3*0.5", NumberStatus::RepeatCount, 0.0},
      {"*5", NumberStatus::NotANumber, 0.0},
  };
  for (const auto& c : cases) {
    // No row expects -99, so finding it afterwards shows that the parser wrote nothing.
    double value = -99.0;
    EXPECT_EQ(parse_real(c.token, value), c.status) << c.token;
    if (c.status == NumberStatus::Ok) {
      EXPECT_EQ(value, c.value) << c.token;
    } else {
      EXPECT_EQ(value, -99.0) << c.token << ": a refused value leaves the item untouched";
    }
  }
}

// A token that would pass as a real but has a point or exponent gives NotAnInteger, even when its
// value is whole, as with 1e2. 12a is not a real either, so it gives NotANumber. The lowest int is
// written as -2147483647 - 1 because the literal 2147483648 does not fit in an int before the
// minus is applied.
TEST(ParseInteger, SignAndDigitsOnlyWithin32Bits) {
  struct Case {
    const char* token;
    NumberStatus status;
    int value;
  };
  const Case cases[] = {
      {"12", NumberStatus::Ok, 12},
      {"+7", NumberStatus::Ok, 7},
      {"-3", NumberStatus::Ok, -3},
      {"007", NumberStatus::Ok, 7},
      {"2147483647", NumberStatus::Ok, 2147483647},
      {"-2147483648", NumberStatus::Ok, -2147483647 - 1},
      {"2147483648", NumberStatus::OutOfRange, 0},
      {"1.0", NumberStatus::NotAnInteger, 0},
      {"1.", NumberStatus::NotAnInteger, 0},
      {"1e2", NumberStatus::NotAnInteger, 0},
      {"2D0", NumberStatus::NotAnInteger, 0},
      {"12a", NumberStatus::NotANumber, 0},
      {"2*1", NumberStatus::RepeatCount, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(parse_integer(c.token, value), c.status) << c.token;
    EXPECT_EQ(value, c.status == NumberStatus::Ok ? c.value : -99) << c.token;
  }
}

TEST(QuoteToken, CutsLongTokensAndShowsUnprintableBytes) {
  EXPECT_EQ(quote_token("abc"), "'abc'");
  // The explicit length 3 fixes the bytes taken. Each unprintable byte becomes a backslash, an x
  // and two uppercase hex digits.
  EXPECT_EQ(quote_token(std::string("a\x01\xff", 3)), "'a\\x01\\xFF'");
  // 40 characters are cut to 32, and the dots that mark the cut stand inside the closing quote.
  EXPECT_EQ(quote_token(std::string(40, 'x')), "'" + std::string(32, 'x') + "...'");
}

// DOWN and UP follow the number line, not the magnitude: -9842.5196 rounded UP is -9842.51, which
// is nearer to zero. Digits before the point are kept even beyond six, so 20885434.23315 loses
// just its fraction. For 1.5500031e-5 the six digits are 1.55000, and the remainder pushes UP to
// 1.55001.
TEST(SixDigitText, RoundsToSixSignificantDigitsTowardTheSideAsked) {
  struct Case {
    double value;
    TextRounding rounding;
    const char* text;
  };
  const Case cases[] = {
      // 3000 m in ft: 3000 / 0.3048 = 9842.519685...
      {3000.0 / 0.3048, TextRounding::DOWN, "9842.51"},
      {3000.0 / 0.3048, TextRounding::UP, "9842.52"},
      {3000.0 / 0.3048, TextRounding::NEAREST, "9842.52"},
      {-3000.0 / 0.3048, TextRounding::UP, "-9842.51"},
      {20885434.23315, TextRounding::DOWN, "20885434"},  // no digits after the point
      {1.5500031e-5, TextRounding::UP, "0.0000155001"},
      {2000.0, TextRounding::DOWN, "2000"},
      {-1e-9, TextRounding::UP, "-0.000000001"},
      {1e308, TextRounding::DOWN, "1e+308"},  // beyond fixed notation: the shortest form
  };
  for (const auto& c : cases) EXPECT_EQ(six_digit_text(c.value, c.rounding), c.text) << c.text;
}

// An empty optional means the value is accepted; otherwise the result is the message tail. The
// same typed number can be judged differently by unit system: 9999999 is an ordinary limit in psf,
// but in kPa it lies above the 1000000 bound and passes as the marker.
TEST(RangeProblem, BoundsMarkersAndExcludedEnds) {
  const UnitFactors english = make_unit_factors(unit_system::ENGLISH);
  const UnitFactors si = make_unit_factors(unit_system::SI);
  const InputRange& friction = input_range::MAX_UNIT_FRICTION;
  EXPECT_EQ(range_problem(0.0, friction, english), std::nullopt);
  EXPECT_EQ(range_problem(9999999.0, friction, english), std::nullopt);  // 9999.999 ksf
  EXPECT_EQ(range_problem(9999999.0, friction, si), std::nullopt);       // the marker
  // Passes although it is far above 20885434 psf: divided by 1000 it is 9999999 ksf, the marker
  // value after conversion.
  EXPECT_EQ(range_problem(9999999000.0, friction, english), std::nullopt);
  // 1 GPa = 1e6 kPa = 1e6 / 0.04788026 psf = 20885434 psf.
  EXPECT_EQ(range_problem(2.1e7, friction, english),
            "2.1e+07 is above 20885434 psf, far beyond any stress in soil or rock");
  // The refused value keeps all seven digits. Cut to six it would read as 1000000 is above
  // 1000000.
  EXPECT_EQ(range_problem(1000001.0, friction, si),
            "1000001 is above 1000000 kPa, far beyond any stress in soil or rock");
  EXPECT_EQ(range_problem(-1.0, friction, si),
            "-1 is negative; a maximum unit side friction is 0 (no limit of the user's) or more");
  const InputRange& increment = input_range::LENGTH_INCREMENT;
  // Zero itself is excluded, with no tolerance around it, so even 1e-300 is accepted.
  EXPECT_NE(range_problem(0.0, increment, english), std::nullopt);
  EXPECT_EQ(range_problem(1e-300, increment, english), std::nullopt);
  const InputRange& phi = input_range::FRICTION_ANGLE;
  // Here the upper end is the excluded one.
  EXPECT_EQ(range_problem(89.999, phi, si), std::nullopt);
  EXPECT_EQ(range_problem(90.0, phi, si),
            "90 degrees is outside 0 (not given) to below 90 degrees");
}

// Reads `items` reals from `text` in one read statement, then one more read of one real.
struct ReadResult {
  std::vector<double> first;
  double next = 0.0;
};

// The second statement shows where the first left the unit. With 3 4 5 on the last line of the
// record, next must be 9 from the following line; a 4 would mean the rest of the line was not
// skipped. The unit number, its description and t.dat reappear in the expected error texts.
ReadResult read_two_statements(const std::string& text, int first_count) {
  InputUnit unit(7, "input data file");
  unit.open_text(text, "t.dat");
  ReadResult r;
  // Sized in full before the items are built, because each item writes its value into an element
  // of this vector. Growing it afterwards could move the elements away from under the items.
  r.first.assign(static_cast<std::size_t>(first_count), 0.0);
  const UnitFactors units = make_unit_factors(unit_system::ENGLISH);
  const InputRange& any = input_range::ANY_FINITE_VALUE;
  std::vector<FreeFormatItem> items;
  for (auto& v : r.first) items.push_back(FreeFormatItem::real("v", v, any, units));
  read_free_format(unit, "record", items);
  read_free_format(unit, "next record", {FreeFormatItem::real("next", r.next, any, units)});
  return r;
}

TEST(ReadFreeFormat, SeparatorsLinesAndTheRestOfTheLastLine) {
  struct Case {
    const char* text;
    int count;
    std::vector<double> values;
    double next;
  };
  const Case cases[] = {
      {"1 2 3\n9\n", 3, {1, 2, 3}, 9},
      {"1,2,3\n9\n", 3, {1, 2, 3}, 9},
      {" 1 , 2\t,\t3 \n9\n", 3, {1, 2, 3}, 9},
      // The record spans lines; blank lines are passed over; the rest of the last line is
      // skipped, comment and extra numbers alike.
      {"1 2\n\n   \n3 4 5 ! comment, with / and *\n9\n", 3, {1, 2, 3}, 9},
      {"1, 2,\n3\n9\n", 3, {1, 2, 3}, 9},
      // A line end is a blank: a comma that opens the next line follows the value before it.
      {"1 2\n , 3\n9\n", 3, {1, 2, 3}, 9},
      // A trailing comma or slash after the last value is part of the skipped rest.
      {"1 2 3,,/\n9\n", 3, {1, 2, 3}, 9},
      {"1 2 3/\n9\n", 3, {1, 2, 3}, 9},
  };
  for (const auto& c : cases) {
    const ReadResult r = read_two_statements(c.text, c.count);
    EXPECT_EQ(r.first, c.values) << c.text;
    EXPECT_EQ(r.next, c.next) << c.text;
  }
}

TEST(ReadFreeFormat, RefusesWhatWouldLeaveAnItemUnfilled) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1,,3\n",
       "unit 7 (input data file 't.dat'), line 1, record: item 'v': an empty value (a comma "
       "with no value before it) is not accepted; every item must be written out"},
      {", 1 2 3\n",
       "unit 7 (input data file 't.dat'), line 1, record: item 'v': an empty value (a comma "
       "with no value before it) is not accepted; every item must be written out"},
      {"1,\n , 3\n",
       "unit 7 (input data file 't.dat'), line 2, record: item 'v': an empty value (a comma "
       "with no value before it) is not accepted; every item must be written out"},
      {"1 2 /\n",
       "unit 7 (input data file 't.dat'), line 1, record: item 'v': a slash ends the record "
       "before this item is read; every item must be written out"},
      {"3*1\n",
       "unit 7 (input data file 't.dat'), line 1, record: item 'v': '3*1' is a repeat count; "
       "write each value out"},
      {"1\n2\n\n",
       "unit 7 (input data file 't.dat'), end of file after line 3, record: the file ends "
       "before item 'v' is read"},
      {"1 2 x3\n",
       "unit 7 (input data file 't.dat'), line 1, record: item 'v': 'x3' is not a number"},
  };
  for (const auto& c : cases) {
    try {
      read_two_statements(c.text, 3);
      // Reached only if both statements succeed. These texts hold no second record, so a wrongly
      // accepted first one would normally still throw from the second read, and the comparison
      // below would fail on the words next record.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const FatalIoError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

// 2. is a valid real, so it is the integer kind of the item that refuses it. The record label and
// item name appear in the message exactly as passed.
TEST(ReadFreeFormat, IntegerItemRefusesADecimalPoint) {
  InputUnit unit(7, "input data file");
  unit.open_text("2.\n", "t.dat");
  int value = 0;
  try {
    read_free_format(unit, "record 4 (units and counts)",
                     {FreeFormatItem::integer("unit_system", value)});
    FAIL();
  } catch (const FatalIoError& e) {
    EXPECT_STREQ(e.what(),
                 "unit 7 (input data file 't.dat'), line 1, record 4 (units and counts): item "
                 "'unit_system': '2.' has a decimal point or an exponent; an integer is "
                 "expected");
  }
}

TEST(ParseRealList, CountsNumbersUpToTheCapacity) {
  // Starts with old values to show that an empty line clears the list instead of leaving them in
  // place.
  std::vector<double> list{7.0, 7.0};
  EXPECT_FALSE(parse_real_list("", list, 50));
  EXPECT_TRUE(list.empty());
  // The comma at the end closes -3e1 and does not open an empty fourth value.
  EXPECT_FALSE(parse_real_list(" 1, 2.5  -3e1,", list, 50));
  EXPECT_EQ(list, (std::vector<double>{1.0, 2.5, -30.0}));
  // After the capacity nothing more is looked at, not even a token that is not a number.
  std::string line;
  for (int i = 1; i <= 50; ++i) line += std::to_string(i) + " ";
  line += "51 abc";
  EXPECT_FALSE(parse_real_list(line, list, 50));
  // Must stop the test on failure, since back() on an empty vector is undefined.
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list.back(), 50.0);
}

// Positions count from 1, and an empty value takes up a position: in 1,,2 the gap is number 2.
TEST(ParseRealList, ReportsTheFirstValueThatIsNotANumber) {
  std::vector<double> list;
  auto problem = parse_real_list("1 2 abc 4", list, 50);
  // Guards the dereference that follows.
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem, "number 3 of the line: 'abc' is not a number");
  problem = parse_real_list("1,,2", list, 50);
  ASSERT_TRUE(problem);
  EXPECT_EQ(*problem,
            "number 2 of the line: an empty value (a comma with no value before it) is not "
            "accepted; every number must be written out");
}

// The position is counted from 1, so 3 is the last of three elements and 4 is the first to give
// the default. An empty list gives the default already at position 1.
TEST(GetElementOrDefault, ElementWhenPresentElseTheDefault) {
  const std::vector<double> list{1.0, 2.0, 3.0};
  EXPECT_EQ(get_element_or_default(list, 3, -1.0), 3.0);
  EXPECT_EQ(get_element_or_default(list, 4, -1.0), -1.0);
  EXPECT_EQ(get_element_or_default({}, 1, 0.5), 0.5);
}

}  // namespace
}  // namespace varno
