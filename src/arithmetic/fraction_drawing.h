// Fractions the way a pupil writes them: the numerator over a bar of "─" over the
// denominator, on three rows; a row of them told to a host in the slash form a pupil types
// ("1/2 + 1/3 = 5/6"); and the question form the fraction calculators share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veldor {

// The bar starts at column c of row r + 1 and is two characters longer than the longer
// text; the texts stand on rows r and r + 2 from column c + 1, or centred over the bar
// (the shorter one under the first characters of the longer when the difference is odd).
// The cursor is left right after the bar.
void DrawFraction(int c, int r, std::string_view top, std::string_view bottom, bool centred);

// The columns a drawn fraction takes.
int FractionWidth(std::string_view top, std::string_view bottom);

// A row of fractions and what stands between them, drawn left to right from column c of
// the middle row r + 1 (the fractions' texts on rows r and r + 2). End() tells a host the
// three rows' cells it took and what they say: each fraction as top/bottom, the rest as
// written, one blank between the pieces ("7/3 = 2 1/3").
class FractionRow {
 public:
  FractionRow(int c, int r);
  void Fraction(std::string_view top, std::string_view bottom, bool centred);
  // On the middle row at the cursor.
  void Text(std::string_view text);
  void End() const;

 private:
  void Say(std::string_view piece);

  int first_column_;
  int top_row_;
  std::string words_;
};

enum class Accepted { kPositive, kNonZero };

struct FractionQuestion {
  std::string_view prompt;
  Accepted accepted;
  std::string_view zero_message;  // shown beside the bar when 0 is typed; may be empty
};

struct FractionForm {
  std::string_view heading;
  std::string picture[3];  // rows 2–4: the fraction with letters for its values
  std::string words;       // the picture as a pupil types it: "A/B + C/D"
  // False: the first question's row is not cleared before its prompt, so a refused answer
  // stays visible behind it until typed over.
  bool clear_first_question = true;
};

// The input phase: the five-row dialog with the heading and the picture, every question
// asked beside the picture until its answer is accepted, then the dialog closed and the
// three-row result window (5, 12)–(75, 14) opened. The answers in the order asked.
std::vector<std::int32_t> AskFractionTerms(const FractionForm& form,
                                           const std::vector<FractionQuestion>& questions);

}  // namespace veldor
