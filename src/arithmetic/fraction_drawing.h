// Fractions the way a pupil writes them: the numerator over a bar of "─" over the
// denominator, on three rows; and the question form the fraction calculators share.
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

enum class Accepted { kPositive, kNonZero };

struct FractionQuestion {
  std::string_view prompt;
  Accepted accepted;
  std::string_view zero_message;  // shown beside the bar when 0 is typed; may be empty
};

struct FractionForm {
  std::string_view heading;
  std::string picture[3];  // rows 2–4: the fraction with letters for its values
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
