// The dialog of the plane figures, the solids and the chained percentage: the window with
// its header lines, the target question asked until an accepted letter comes, the follow-up
// questions (numbered choices, the square's source letter, the kind of surface), the value
// prompts, and the one result line. A calculator is a table of its cases; RunFigureDialog
// walks it.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>

#include "dialog/real.h"

namespace veldor {

// " Výsledek : ", the name, " = ", the value with 5 decimals, a blank and the unit; no line end.
void WriteResult(std::string_view name, Real value, std::string_view unit);

// How a question's answer is taken.
enum class AnswerStyle {
  kFirstCharacter,  // compared exactly: "A" is not "a", a leading blank answers with it
  kLowerCased,      // the whole line read and lower-cased, then its first character
};

// Writes the question and reads an answer until its first character is one of the
// accepted ones; each time the question is written again on the next line (the pupil's
// Enter has moved the cursor there). An empty line is never accepted.
char AskUntilAccepted(std::string_view question, std::string_view accepted,
                      AnswerStyle style = AnswerStyle::kFirstCharacter);

// How a case writes its result.
enum class ResultForm {
  kFixed,            // WriteResult
  kWholeNumber,      // " Výsledek : n = " and the value truncated to a whole number, no unit
  kFixedUnaccented,  // as WriteResult, but " Vysledek : " (the prism's surfaces)
};

// A question after the target, asked when the answers given so far are `after` (the
// target letter first, then the earlier follow-up answers, e.g. "S1" for the first kind of
// surface). The accepted answers are those that lead on to a case.
struct FollowUp {
  std::string_view after;
  bool clear_window = false;    // the window is cleared first
  std::string_view intro = {};  // written once with a line end, or empty
  std::string_view question = {};  // written again until accepted; empty: no question here
  bool asked_once = false;      // answered once; an answer that leads to no case ends the
                                // dialog without a result
};

// A case's formula: a function of the one to four values the case asks, in the order asked.
class Formula {
 public:
  using Of1 = Real (*)(Real);
  using Of2 = Real (*)(Real, Real);
  using Of3 = Real (*)(Real, Real, Real);
  using Of4 = Real (*)(Real, Real, Real, Real);

  // From a lambda without captures, so that a table row can hold its formula in place.
  template <typename Lambda>
  constexpr Formula(Lambda f) : function_(+f) {}  // NOLINT: implicit, for the tables

  // The formula of the first values, as many as it takes.
  Real operator()(const std::array<Real, 4>& values) const;

 private:
  std::variant<Of1, Of2, Of3, Of4> function_;
};

// One line of a calculator's table: the answers that select it, the names of the values
// asked (in this order; they are the formula's arguments), the formula, and the result.
struct FigureCase {
  std::string_view answers;
  std::array<std::string_view, 4> asks;
  Formula formula;
  std::string_view name;
  std::string_view unit;
  ResultForm form = ResultForm::kFixed;
};

struct FigureDialog {
  std::array<std::string_view, 3> header;  // empty lines are left out
  std::string_view target_question;
  std::span<const FollowUp> follow_ups = {};
  std::span<const FigureCase> cases;
  AnswerStyle target_answer = AnswerStyle::kFirstCharacter;
};

// Window (5, 11)–(75, 15) white on red with the header; the target question; the
// follow-up questions; the values; the result; a key; the window closed.
void RunFigureDialog(const FigureDialog& dialog);

}  // namespace veldor
