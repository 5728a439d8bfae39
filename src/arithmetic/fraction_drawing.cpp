/*
 * Draws fractions as three text rows (numerator, bar, denominator) and asks for their terms beside
 * a picture of the formula. A FractionRow chains pieces along the bar's row: each starts where the
 * cursor was left, while its words accumulate until End attaches them as a note to the cells
 * covered. Coordinates are relative to the current window; only notes are converted to screen
 * positions.
 */
#include "arithmetic/fraction_drawing.h"

#include <algorithm>

#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/screen_notes.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kBarPiece = "─"_cp;

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Blanks from column x to the right edge of the window on row y.
void ClearRowFrom(int x, int y) {
  const TextWindowRect window = TextWindow();
  // In a window 71 columns wide, x = 10 gives 62 blanks; x may be at most one past the right edge,
  // or the count turns negative.
  WriteAt(x, y, std::string(window.x2 - window.x1 + 1 - (x - 1), ' '));
}

// The window's cells from (c1, r1) to (c2, r2) say the words.
void NoteWindowText(std::string_view words, int c1, int r1, int c2, int r2) {
  const TextWindowRect window = TextWindow();
  NoteText(words, window.x1 + c1 - 1, window.y1 + r1 - 1, window.x1 + c2 - 1, window.y1 + r2 - 1);
}

bool Accepts(Accepted accepted, std::int32_t value) {
  return accepted == Accepted::kPositive ? value > 0 : value != 0;
}

}  // namespace

int FractionWidth(std::string_view top, std::string_view bottom) {
  return std::max(Length(top), Length(bottom)) + 2;
}

// The bar overhangs the longer text by one column each side and is drawn last, leaving the cursor
// just after it for the next piece. Centred "3" over "128" at c starts at c + 2, the bar fills c
// to c + 4; an odd spare column falls on the right.
void DrawFraction(int c, int r, std::string_view top, std::string_view bottom, bool centred) {
  const int w = std::max(Length(top), Length(bottom));
  WriteAt(c + 1 + (centred ? (w - Length(top)) / 2 : 0), r, top);
  WriteAt(c + 1 + (centred ? (w - Length(bottom)) / 2 : 0), r + 2, bottom);
  GotoXY(c, r + 1);
  for (int i = 0; i < w + 2; ++i) Write(kBarPiece);
}

FractionRow::FractionRow(int c, int r) : first_column_(c), top_row_(r) { GotoXY(c, r + 1); }

void FractionRow::Fraction(std::string_view top, std::string_view bottom, bool centred) {
  DrawFraction(WhereX(), top_row_, top, bottom, centred);
  Say(std::string(top) + '/' + std::string(bottom));
}

void FractionRow::Text(std::string_view text) {
  Write(text);
  Say(text);
}

// The note makes words of the pieces: blanks at either end go, runs of them become one.
void FractionRow::Say(std::string_view piece) {
  words_ += ' ';
  words_ += piece;
}

// Must run before the cursor moves elsewhere, since its column marks the note's right edge.
void FractionRow::End() const { NoteWindowText(words_, first_column_, top_row_, WhereX() - 1, top_row_ + 2); }

std::vector<std::int32_t> AskFractionTerms(const FractionForm& form,
                                           const std::vector<FractionQuestion>& questions) {
  OpenCalculatorDialog();
  WriteLn(form.heading);
  for (int row = 0; row < 3; ++row) WriteAt(1, row + 2, form.picture[row]);
  const int x0 = 1 + Length(form.picture[0]);
  NoteWindowText(form.words, 1, 2, x0 - 1, 4);
  std::vector<std::int32_t> answers;
  for (std::size_t q = 0; q < questions.size(); ++q) {
    const FractionQuestion& question = questions[q];
    std::int32_t value = 0;
    for (;;) {
      if (q > 0 || form.clear_first_question) ClearRowFrom(x0, 2);
      GotoXY(x0, 2);
      value = AskInteger(question.prompt);
      if (Accepts(question.accepted, value)) break;
      // Only a refused zero is explained; the message stays through further attempts until an
      // answer is accepted.
      if (value == 0 && !question.zero_message.empty()) WriteAt(x0, 3, question.zero_message);
    }
    if (!question.zero_message.empty()) ClearRowFrom(x0, 3);
    answers.push_back(value);
  }
  CloseWindow();
  // The three-row window stays open on return.
  OpenWindow(5, 12, 75, 14);
  return answers;
}

}  // namespace veldor
