/*
 * Checks base conversion in two ways: through the dialog, with typed keys and expected screen
 * rows, and by calling DigitsInBase directly against std::to_chars. The dialog tests cover both
 * ends of the 16-bit range, repeated questions and faults. The direct test goes through the bases
 * 2 to 16 with a few chosen numbers.
 */
#include "arithmetic/number_bases.h"

#include <cctype>
#include <charconv>
#include <string>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class NumberBasesTest : public ScreenTest {};

TEST_F(NumberBasesTest, ConversionRows) {
  // The last case types a hexadecimal number with "$", which is echoed in decimal as 255.
  const struct {
    const char* keys;
    const char* result;
  } cases[] = {
      {"10\n2\n", " 10(2) = 1010"},
      {"255\n16\n", " 255(16) = FF"},
      {"-10\n2\n", " -10(2) = -1010"},
      {"0\n7\n", " 0(7) = 0"},
      {"32767\n2\n", " 32767(2) = 111111111111111"},
      {"-32768\n2\n", " -32768(2) = -1000000000000000"},
      {"35\n16\n", " 35(16) = 23"},
      {"$FF\n10\n", " 255(10) = 255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(BaseConversionCalc);
    EXPECT_EQ(DialogRow(11), " Převod čísla dekadického do jiné číselné soustavy");
    EXPECT_EQ(DialogRow(14), c.result);
    CloseWindowsTo(0);
  }
}

// Three base questions bring the dialog to six lines, so the heading is gone and the result stands
// in row 15 instead of 14.
TEST_F(NumberBasesTest, ABaseOutsideTwoToSixteenIsAskedAgain) {
  Type("100\n1\n17\n8\n");
  RunToWait(BaseConversionCalc);
  EXPECT_EQ(DialogRow(12), " Zadejte základ nové číselné soustavy 2-16 : 1");
  EXPECT_EQ(DialogRow(13), " Zadejte základ nové číselné soustavy 2-16 : 17");
  EXPECT_EQ(DialogRow(14), " Zadejte základ nové číselné soustavy 2-16 : 8");
  EXPECT_EQ(DialogRow(15), " 100(8) = 144");
}

// A number that does not fit the 16-bit variable is refused, not cut to its low bits.
TEST_F(NumberBasesTest, NumbersBeyondSixteenBitsAndMalformedNumbersAreFaults) {
  // No base is typed, because the fault must come before that question.
  for (const char* keys : {"32768\n", "-32769\n", "70000\n", "12a\n"}) {
    SCOPED_TRACE(keys);
    Type(keys);
    EXPECT_EQ(FaultMessage(BaseConversionCalc), "Chyba v zadání");
  }
}

TEST(DigitsInBaseTest, EveryBaseAgreesWithTheStandardLibrary) {
  for (int base = 2; base <= 16; ++base) {
    for (int n : {1, 9, 15, 16, 1000, 32767, -1, -4097}) {
      std::string expected = n < 0 ? "-" : "";
      char buf[40];
      // The magnitude is converted and the sign added by hand above; to_chars writes letters in
      // lower case, hence the toupper below.
      std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, n < 0 ? -n : n, base);
      for (char* p = buf; p != r.ptr; ++p) expected += static_cast<char>(std::toupper(*p));
      EXPECT_EQ(DigitsInBase(static_cast<std::int16_t>(n), base), expected) << n << " in " << base;
    }
  }
}

}  // namespace
}  // namespace veldor
