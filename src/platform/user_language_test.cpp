/*
 * Runs the language choice over a table of variable values and expected answers, passing the
 * values as arguments so that the process's own environment plays no part.
 */
#include "platform/user_language.h"

#include <gtest/gtest.h>

namespace veldor {
namespace {

TEST(UserLanguageTest, TheFirstLocaleSetDecides) {
  // The first three fields stand in order of precedence: "C" in lc_all gives false although lang
  // is Czech.
  const struct {
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    bool czech;
  } cases[] = {
      {nullptr, nullptr, "cs_CZ.UTF-8", true},
      {nullptr, nullptr, "cs", true},
      {nullptr, nullptr, "cs_CZ@euro", true},
      {nullptr, nullptr, "cs.ISO-8859-2", true},
      {nullptr, "cs_CZ.UTF-8", "en_GB.UTF-8", true},
      {"cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8", true},
      // An empty variable counts as not set.
      {"", "", "cs_CZ.UTF-8", true},
      {"C", nullptr, "cs_CZ.UTF-8", false},
      {nullptr, "en_US.UTF-8", "cs_CZ.UTF-8", false},
      {nullptr, nullptr, "C.UTF-8", false},
      {nullptr, nullptr, "POSIX", false},
      // Kashubian begins with the same letters.
      {nullptr, nullptr, "csb_PL.UTF-8", false},
      {nullptr, nullptr, "sk_SK.UTF-8", false},
      {nullptr, nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    // Names the failing row; "-" marks a null, so it differs from an empty value, which prints as
    // nothing.
    SCOPED_TRACE(testing::Message() << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-")
                                    << " " << (c.lang ? c.lang : "-"));
    EXPECT_EQ(CzechMessages(c.lc_all, c.lc_messages, c.lang), c.czech);
  }
}

}  // namespace
}  // namespace veldor
