/*
 * Pins down how ParseConversionRequest splits a line, including lines that are no proper request:
 * these still give a value and two units, with 0 or an empty text where something is missing.
 */
#include "units/conversion_request.h"

#include <gtest/gtest.h>

#include "platform/cp_text.h"

namespace veldor {
namespace {

TEST(ConversionRequestTest, SplitsNumberFromAndTo) {
  // The number ends at the first character that is no digit or point: "1,5 m km" gives 1, ",5"
  // becomes the from-unit and "m" moves into the to-unit.
  const struct {
    const char* request;
    double value;
    const char* from;
    const char* to;
  } cases[] = {
      {"23 cm dm", 23, "cm", "dm"},
      {"23cm dm", 23, "cm", "dm"},
      {"  23   CM   DM  more", 23, "cm", "dm"},
      {"23 cm dm extra words", 23, "cm", "dm"},
      {"-5 m km", 0, "-5", "m"},
      {"1,5 m km", 1, ",5", "m"},
      {"1.2.3 cm dm", 0, "cm", "dm"},
      {".5 m cm", 0.5, "m", "cm"},
      {"5. m cm", 5, "m", "cm"},
      {". m cm", 0, "m", "cm"},
      {"cm dm", 0, "cm", "dm"},
      {"23 cm", 23, "cm", ""},
      {"", 0, "", ""},
      {"36 Km/H M/s", 36, "km/h", "m/s"},
      {"7\tl dm3", 7, "\tl", "dm3"},  // only the blank separates words
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const ConversionRequest r = ParseConversionRequest(c.request);
    EXPECT_EQ(r.value, Real(c.value));
    EXPECT_EQ(r.from, c.from);
    EXPECT_EQ(r.to, c.to);
  }
}

TEST(ConversionRequestTest, CzechLettersStayAsTheyAre) {
  const ConversionRequest r = ParseConversionRequest("1 ČAS M"_cp);
  // Only the ASCII letters are lowered, so the Č stays a capital.
  EXPECT_EQ(r.from, std::string("Čas"_cp));
  EXPECT_EQ(r.to, "m");
}

}  // namespace
}  // namespace veldor
