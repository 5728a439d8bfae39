#include "dialog/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp_text.h"

namespace veldor {
namespace {

struct TextCase {
  std::string text;
  std::string expected;
};

TEST(LowerAsciiTest, TurnsOnlyAsciiCapitalsToSmall) {
  // Named before the table: clang 14 crashes on a code-page literal inside it.
  constexpr std::string_view kCapitals = "ČAS"_cp;
  constexpr std::string_view kLowered = "Čas"_cp;
  const std::vector<TextCase> cases = {
      {"Km/H", "km/h"},
      {std::string(kCapitals), std::string(kLowered)},  // the code-page Č stays
      {"z", "z"},
      {"AZ@[`{", "az@[`{"},  // the neighbours of A–Z stay
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LowerAscii(c.text), c.expected);
  }
}

TEST(FirstWordTest, TakesTheFirstBlankDelimitedWord) {
  const std::vector<TextCase> cases = {
      {"  ab cd", "ab"}, {"ab", "ab"}, {"   ", ""}, {"", ""},
      {"a\tb c", "a\tb"},  // a tab is a word character
      {"cm  ", "cm"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FirstWord(c.text), c.expected);
  }
}

}  // namespace
}  // namespace veldor
