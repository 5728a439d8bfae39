/*
 * Checks the number readers and writers as pure text conversions, with no dialog or screen behind
 * them. The larger tests walk a table in which accepted and refused spellings stand side by side,
 * an empty optional marking a refusal. A trace naming the row's input goes with each step through
 * a table, so a failure points to its row. The expected values are exact, for doubles as well as
 * for text, so a change in rounding shows up here.
 */
#include "dialog/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace veldor {
namespace {

struct RealCase {
  std::string text;
  std::optional<double> value;  // nothing: malformed
};

// The rows around 1e63 separate the two limits. "1e63" passes the power check (63) and fails on
// kRealMax, while "1e-63" passes it too and then reads as 0 because it is below kRealMin.
// "0.5e-63" is refused earlier: -63 less one decimal is -64. An exponent's leading zeros do no
// harm, and a very long exponent is capped at 1000000, still far outside the range.
TEST(ParseRealNumber, Syntax) {
  const std::vector<RealCase> cases = {
      {"1.5", 1.5},         {"+1.5", 1.5},       {"-1.5", -1.5},     {"15e-1", 1.5},
      {".15E1", 1.5},       {"15E-1", 1.5},      {"0.15e+1", 1.5},   {"5.", 5.0},
      {".", 0.0},           {"+.", 0.0},         {"-.", 0.0},        {".5", 0.5},
      {"-.5", -0.5},        {"0.1", 0.1},        {"007", 7.0},       {"0", 0.0},
      {"1e63", std::nullopt}, {"1e-63", 0.0},      {"1.5e63", std::nullopt},
      {"1e37", 1e37},       {"1.7e38", 1.7e38},  {"1.8e38", std::nullopt},
      {"-1.8e38", std::nullopt},                 {"3e-39", 3e-39},   {"2e-39", 0.0},
      {"1e64", std::nullopt},                    {"1e-64", std::nullopt},
      {"0.5e-63", std::nullopt},                 {"12345678901234567890", 12345678901234567890.0},
      {"1e0000000000000000000000001", 10.0},     {"1e99999999999999999999", std::nullopt},
      {"1,5", std::nullopt},  {"12abc", std::nullopt}, {"", std::nullopt},
      {"+", std::nullopt},    {"-", std::nullopt},     {"e5", std::nullopt},
      {"1e", std::nullopt},   {"1e+", std::nullopt},   {"1e5.5", std::nullopt},
      {"1.2.3", std::nullopt}, {"--1", std::nullopt},  {"+-1", std::nullopt},
      {" 1.5", std::nullopt}, {"1.5 ", std::nullopt},  {"1H5", std::nullopt},
      {"inf", std::nullopt},  {"nan", std::nullopt},   {"0x10", std::nullopt},
      {"$10", std::nullopt},  {"1d5", std::nullopt},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    const std::optional<double> value = ParseRealNumber(c.text);
    // This must be an ASSERT: the comparison below reads *c.value, which may only be done when
    // both sides hold a number. A mismatch ends the whole test, so later rows are not tried.
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
      EXPECT_EQ(*value, *c.value);
    }
  }
}

// The table above cannot show this, since -0.0 == 0.0 holds; only the sign bit tells them apart.
// "-." returns at the lone-point case, while "-0" and "-1e-50" are converted first and then
// replaced by 0.0 as smaller than kRealMin.
TEST(ParseRealNumber, ZeroIsNeverNegative) {
  EXPECT_FALSE(std::signbit(*ParseRealNumber("-0")));
  EXPECT_FALSE(std::signbit(*ParseRealNumber("-.")));
  EXPECT_FALSE(std::signbit(*ParseRealNumber("-1e-50")));
}

struct IntegerCase {
  std::string text;
  std::optional<std::int32_t> value;
};

// Hexadecimal digits are first taken as 32 unsigned bits and the sign is applied afterwards:
// $FFFFFFFF becomes -1, so -$FFFFFFFF is 1. In decimal the magnitude 2147483648 gets through the
// digit loop because "-2147483648" needs it; without the minus the last range check refuses it.
TEST(ParseIntegerNumber, Syntax) {
  const std::vector<IntegerCase> cases = {
      {"0", 0},
      {"42", 42},
      {"+42", 42},
      {"-42", -42},
      {"0000000000000000000042", 42},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"$1F", 31},
      {"$1f", 31},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$0FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"-$1F", -31},
      {"+$1F", 31},
      {"-$FFFFFFFF", 1},
      {"-$80000000", std::nullopt},  // its negation does not fit 32 bits
      {"$", std::nullopt},
      {"-$", std::nullopt},
      {"$G", std::nullopt},
      {"$-1", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"12abc", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x1F", std::nullopt},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE("text: " + c.text);
    // Comparing the optionals themselves covers both questions at once: two empty ones are equal,
    // and an empty one never equals a number.
    EXPECT_EQ(ParseIntegerNumber(c.text), c.value);
  }
}

// Width 1 never pads, so those rows show the bare text. With negative decimals the width also sets
// the number of significant digits: 8 or less gives 2, 10 gives 4, 17 gives 11, and 20 still gives
// 11 with blanks in front.
struct FixedCase {
  double value;
  int width;
  int decimals;
  std::string text;
};

TEST(FormatFixed, Forms) {
  const std::vector<FixedCase> cases = {
      {2.5, 1, 5, "2.50000"},
      {1.0 / 3, 1, 20, "0.33333333333"},
      {0.0123, 1, 5, "0.01230"},
      {0.5, 1, 0, "1"},
      {1.5, 1, 0, "2"},
      {0.49, 1, 0, "0"},
      {-0.5, 1, 0, "-1"},
      {9.999996, 1, 5, "10.00000"},
      {9.999994, 1, 5, "9.99999"},
      {999.9995, 1, 3, "1000.000"},
      {2.000005, 1, 5, "2.00001"},   // the double lies a hair below; 12 digits round it up
      {1.25, 1, 1, "1.3"},           // half up
      {-1.25, 1, 1, "-1.3"},         // half away from zero
      {-0.000001, 1, 5, "-0.00000"},
      {-0.000004, 1, 5, "-0.00000"},
      {-0.000005, 1, 5, "-0.00001"},
      {0.000005, 1, 5, "0.00001"},
      {0.0000049, 1, 5, "0.00000"},
      {1e-30, 1, 5, "0.00000"},
      {-1e-30, 1, 2, "-0.00"},
      {0.0, 1, 5, "0.00000"},
      {-0.0, 1, 5, "0.00000"},
      {0.0, 1, 0, "0"},
      {-2.5, 1, 5, "-2.50000"},
      {123456789012345.0, 1, 5, "123456789010000.00000"},
      {1e20, 1, 5, "100000000000000000000.00000"},
      {1.7e38, 1, 0, "170000000000000000000000000000000000000"},
      {123456.789012345, 1, 11, "123456.78901000000"},  // 11 significant digits at most
      {123456.789016, 1, 11, "123456.78902000000"},    // rounded at the 11th
      {99999999999.6, 1, 1, "100000000000.0"},         // the carry adds a 12th position
      {12345678901.5, 1, 0, "12345678902"},
      {0.1, 1, 11, "0.10000000000"},
      {0.1 + 0.2, 1, 11, "0.30000000000"},  // 12 digits hide the double's last bits
      {2.5, 8, 2, "    2.50"},
      {-2.5, 8, 2, "   -2.50"},
      {2.5, 3, 2, "2.50"},
      {2.5, 0, 2, "2.50"},
      {25.0, 1, -1, " 2.5E+01"},
      {25.0, 8, -1, " 2.5E+01"},
      {-25.0, 1, -1, "-2.5E+01"},
      {0.000123456, 10, -1, " 1.235E-04"},
      {123456789012.0, 17, -1, " 1.2345678901E+11"},
      {123456789012.0, 20, -1, "    1.2345678901E+11"},
      {9.96, 1, -1, " 1.0E+01"},
      {0.0, 1, -1, " 0.0E+00"},
      {1.7e38, 1, -5, " 1.7E+38"},
      {3e-39, 9, -1, " 3.00E-39"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " width " << c.width << " decimals " << c.decimals);
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
  }
}

// The parameter is 64 bits wide, so the lowest 32-bit number is written without any negation that
// could overflow.
TEST(FormatInteger, Digits) {
  EXPECT_EQ(FormatInteger(0), "0");
  EXPECT_EQ(FormatInteger(-2147483648LL), "-2147483648");
  EXPECT_EQ(FormatInteger(4464), "4464");
}

}  // namespace
}  // namespace veldor
