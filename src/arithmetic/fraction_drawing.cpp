/*
 * Draws a fraction on three rows and runs the dialog that collects its terms. AskFractionTerms
 * shows the picture, asks all questions at one spot to its right, and leaves the result window
 * open for the caller to draw in. Widths are byte counts, so each byte of a text must fill one
 * column.
 */
#include "arithmetic/fraction_drawing.h"

#include <algorithm>

#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kBarPiece = "─"_cp;

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Blanks from column x to the right edge of the window on row y.
void ClearRowFrom(int x, int y) {
  // Columns count from 1 inside the window: 5 to 75 is 71 wide, so x = 6 leaves 71 - 5 = 66
  // blanks.
  const TextWindowRect window = TextWindow();
  WriteAt(x, y, std::string(window.x2 - window.x1 + 1 - (x - 1), ' '));
}

bool Accepts(Accepted accepted, std::int32_t value) {
  return accepted == Accepted::kPositive ? value > 0 : value != 0;
}

}  // namespace

int FractionWidth(std::string_view top, std::string_view bottom) {
  return std::max(Length(top), Length(bottom)) + 2;
}

void DrawFraction(int c, int r, std::string_view top, std::string_view bottom, bool centred) {
  const int w = std::max(Length(top), Length(bottom));
  WriteAt(c + 1 + (centred ? (w - Length(top)) / 2 : 0), r, top);
  WriteAt(c + 1 + (centred ? (w - Length(bottom)) / 2 : 0), r + 2, bottom);
  GotoXY(c, r + 1);
  for (int i = 0; i < w + 2; ++i) Write(kBarPiece);
}

std::vector<std::int32_t> AskFractionTerms(const FractionForm& form,
                                           const std::vector<FractionQuestion>& questions) {
  OpenCalculatorDialog();
  WriteLn(form.heading);
  for (int row = 0; row < 3; ++row) WriteAt(1, row + 2, form.picture[row]);
  // Only the first picture row sets the question column, so it must be at least as wide as the
  // other two.
  const int x0 = 1 + Length(form.picture[0]);
  std::vector<std::int32_t> answers;
  for (std::size_t q = 0; q < questions.size(); ++q) {
    const FractionQuestion& question = questions[q];
    std::int32_t value = 0;
    for (;;) {
      if (q > 0 || form.clear_first_question) ClearRowFrom(x0, 2);
      GotoXY(x0, 2);
      value = AskInteger(question.prompt);
      if (Accepts(question.accepted, value)) break;
      // A refused negative number gets no message, and one already shown stays until an answer is
      // accepted.
      if (value == 0 && !question.zero_message.empty()) WriteAt(x0, 3, question.zero_message);
    }
    if (!question.zero_message.empty()) ClearRowFrom(x0, 3);
    answers.push_back(value);
  }
  CloseWindow();
  OpenWindow(5, 12, 75, 14);
  return answers;
}

}  // namespace veldor
