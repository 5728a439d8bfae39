/*
 * Runs a calculator from its table, using the string of answers typed so far, target letter first,
 * as the key. That key picks the next question, the letters accepted for it and finally the case
 * whose formula is computed. RunFigureDialog drives this, and AskFollowUps lengthens the key until
 * no question follows. A key equal to no case's answers skips the values and the result, and the
 * dialog only waits for its closing key.
 */
#include "dialog/figure_dialog.h"

#include <string>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/offers.h"
#include "dialog/questions.h"
#include "dialog/text_helpers.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

// The next answers that lead on from the given ones to some case, in table order.
std::string AnswersAfter(std::span<const FigureCase> cases, std::string_view given) {
  std::string next;
  for (const FigureCase& c : cases) {
    // With cases "S1", "S2" and "V", an empty key gives "SV" and "S" gives "12"; a letter shared
    // by several cases is taken once.
    if (c.answers.size() > given.size() && c.answers.starts_with(given) &&
        next.find(c.answers[given.size()]) == std::string::npos) {
      next += c.answers[given.size()];
    }
  }
  return next;
}

const FollowUp* FindFollowUp(std::span<const FollowUp> follow_ups, std::string_view after) {
  for (const FollowUp& f : follow_ups) {
    // The whole key must be equal, so a row for "S" is not found again once the key is "S1".
    if (f.after == after) return &f;
  }
  return nullptr;
}

const FigureCase* FindCase(std::span<const FigureCase> cases, std::string_view answers) {
  for (const FigureCase& c : cases) {
    if (c.answers == answers) return &c;
  }
  return nullptr;
}

void WriteResultStart(std::string_view label, std::string_view name) {
  Write(label);
  Write(name);
  Write(" = ");
}

void WriteFixedAndUnit(Real value, std::string_view unit) {
  WriteFixed(value, 1, 5);
  Write(" ");
  Write(unit);
}

void WriteCaseResult(const FigureCase& c, Real value) {
  switch (c.form) {
    case ResultForm::kFixed:
      WriteResult(c.name, value, c.unit);
      break;
    case ResultForm::kWholeNumber:
      WriteResultStart(" Výsledek : "_cp, c.name);
      WriteInteger(Trunc(value));
      break;
    case ResultForm::kFixedUnaccented:
      WriteResultStart(" Vysledek : ", c.name);
      WriteFixedAndUnit(value, c.unit);
      break;
  }
}

// A value is asked as " Zadejte ", its name, " : ".
std::string ValuePrompt(std::string_view name) { return " Zadejte " + std::string(name) + " : "; }

// The follow-up questions from the target on; returns all answers given.
std::string AskFollowUps(const FigureDialog& dialog, char target) {
  std::string answers(1, target);
  while (const FollowUp* f = FindFollowUp(dialog.follow_ups, answers)) {
    if (f->clear_window) ClearWindow();
    if (!f->intro.empty()) WriteLn(f->intro);
    // A row without a question leaves the key unchanged, so going round again would find the same
    // row forever.
    if (f->question.empty()) break;
    if (f->asked_once) {
      Write(f->question);
      const OfferedAnswers offer(EachLetter(AnswersAfter(dialog.cases, answers)), OfferedAs::kAnswer);
      const std::string answer = ReadAnswer(1);
      // An empty line leaves the key as it was, while a letter that leads nowhere is still
      // appended and then equals no case.
      if (answer.empty()) break;
      answers += answer;
    } else {
      answers += AskUntilAccepted(f->question, AnswersAfter(dialog.cases, answers));
    }
  }
  return answers;
}

}  // namespace

void WriteResult(std::string_view name, Real value, std::string_view unit) {
  WriteResultStart(" Výsledek : "_cp, name);
  WriteFixedAndUnit(value, unit);
}

Real Formula::operator()(const std::array<Real, 4>& v) const {
  // The numbers follow the variant's order, Of1 to Of4; with the alternatives reordered, std::get
  // would throw std::bad_variant_access.
  switch (function_.index()) {
    case 0:
      return std::get<Of1>(function_)(v[0]);
    case 1:
      return std::get<Of2>(function_)(v[0], v[1]);
    case 2:
      return std::get<Of3>(function_)(v[0], v[1], v[2]);
    default:
      return std::get<Of4>(function_)(v[0], v[1], v[2], v[3]);
  }
}

char AskUntilAccepted(std::string_view question, std::string_view accepted, AnswerStyle style) {
  const auto read = [style] {
    return style == AnswerStyle::kLowerCased ? LowerAscii(ReadAnswer(255)) : ReadAnswer(1);
  };
  const auto is_accepted = [accepted](const std::string& answer) {
    return !answer.empty() && accepted.find(answer[0]) != std::string_view::npos;
  };
  // A named object, so it lives through every repeated read; a temporary would be gone before
  // AskUntil starts.
  const OfferedAnswers offer(EachLetter(accepted), OfferedAs::kAnswer);
  return AskUntil(question, read, is_accepted)[0];
}

void RunFigureDialog(const FigureDialog& dialog) {
  OpenCalculatorDialog();
  for (std::string_view line : dialog.header) {
    if (!line.empty()) WriteLn(line);
  }
  const std::string answers = AskFollowUps(
      dialog, AskUntilAccepted(dialog.target_question, AnswersAfter(dialog.cases, ""), dialog.target_answer));
  if (const FigureCase* c = FindCase(dialog.cases, answers)) {
    std::array<Real, 4> values{};
    // Stops at the first empty name, so names must fill the array from the front, as many as the
    // formula takes arguments.
    for (std::size_t i = 0; i < c->asks.size() && !c->asks[i].empty(); ++i) {
      values[i] = AskReal(ValuePrompt(c->asks[i]));
    }
    WriteCaseResult(*c, c->formula(values));
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
