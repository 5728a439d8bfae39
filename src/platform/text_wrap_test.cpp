#include "platform/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veldor {

void PrintTo(const PlacedRow& placed, std::ostream* out) {
  *out << "{" << placed.row << ", " << placed.column << ", \"" << placed.text << "\"}";
}

namespace {

TEST(TextWrapTest, BreaksAtBlanksCountingCharactersNotBytes) {
  struct Case {
    std::string_view text;
    int width;
    std::vector<std::string_view> rows;
  };
  const Case cases[] = {
      {"Okno je malé", 20, {"Okno je malé"}},
      {"Okno je malé", 12, {"Okno je malé"}},   // exactly full
      {"Okno je malé", 11, {"Okno je", "malé"}},
      {"Okno je malé", 7, {"Okno je", "malé"}},  // the blank right after a full row
      {"příliš malé", 6, {"příliš", "malé"}},    // six letters, nine bytes
      {"potřebuje 80", 4, {"potř", "ebuj", "e 80"}},  // a word wider than the row is cut
      // No break at a no-break space, even where the row would be fuller.
      {"potřebuje 80\u00A0×\u00A025 znaků.", 14, {"potřebuje", "80\u00A0×\u00A025 znaků."}},
      {"80\u00A0×\u00A025", 5, {"80\u00A0×\u00A0", "25"}},
      {"", 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
    EXPECT_EQ(WrapAtBlanks(c.text, c.width), c.rows);
  }
  EXPECT_EQ(TextWidth("80 × 25 znaků"), 13);
}

TEST(TextWrapTest, TooSmallMessageIsCentredAndKeepsToTheScreen) {
  struct Case {
    int columns, rows;
    std::string_view message;
    std::vector<PlacedRow> placed;
  };
  // The hosts' messages: a terminal's with the Czech letters and without them, the Windows
  // console's, which is the window of a command prompt to its user.
  constexpr std::string_view kTerminal = "Okno terminálu je příliš malé: VELDOR potřebuje 80\u00A0×\u00A025 znaků.";
  constexpr std::string_view kPlain = "Okno terminalu je prilis male: VELDOR potrebuje 80\u00A0x\u00A025 znaku.";
  constexpr std::string_view kPrompt =
      "Okno příkazového řádku je příliš malé: VELDOR potřebuje 80\u00A0×\u00A025 znaků.";
  const Case cases[] = {
      {70, 5, kTerminal, {{2, 4, "Okno terminálu je příliš malé: VELDOR potřebuje 80 × 25 znaků."}}},
      {40,
       24,
       kPlain,
       {{11, 1, "Okno terminalu je prilis male: VELDOR"}, {12, 8, "potrebuje 80 x 25 znaku."}}},
      // Rows past the bottom are left out, never drawn off the screen.
      {20, 2, kTerminal, {{0, 1, "Okno terminálu je"}, {1, 0, "příliš malé: VELDOR"}}},
      {0, 10, kTerminal, {}},
      // "80 × 25" stays on one row, and shows with plain blanks.
      {53, 25, kTerminal, {{11, 3, "Okno terminálu je příliš malé: VELDOR potřebuje"}, {12, 19, "80 × 25 znaků."}}},
      {53, 25, kPlain, {{11, 3, "Okno terminalu je prilis male: VELDOR potrebuje"}, {12, 19, "80 x 25 znaku."}}},
      {60, 25, kPrompt, {{11, 2, "Okno příkazového řádku je příliš malé: VELDOR potřebuje"}, {12, 23, "80 × 25 znaků."}}},
      {79, 24, kPrompt, {{11, 4, "Okno příkazového řádku je příliš malé: VELDOR potřebuje 80 × 25 znaků."}}},
      {40,
       3,
       kPrompt,
       {{0, 1, "Okno příkazového řádku je příliš malé:"}, {1, 4, "VELDOR potřebuje 80 × 25 znaků."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
    EXPECT_EQ(PlaceTooSmallMessage(c.columns, c.rows, c.message), c.placed);
  }
}

}  // namespace
}  // namespace veldor
