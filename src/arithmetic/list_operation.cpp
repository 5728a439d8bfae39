#include "arithmetic/list_operation.h"

#include <cmath>
#include <limits>
#include <string>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/keyboard_line.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kChosen = " Vybrali jste operaci "_cp;
constexpr std::string_view kEnter = " Zadejte čísla (ukončená \"0\")"_cp;
constexpr std::string_view kExample = " např.: \"-32.3 48 12 9 -2 0\" : "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;

Real Apply(char operation, Real result, Real x) {
  switch (operation) {
    case '+':
      return result + x;
    case '-':
      return result - x;
    case '*':
      return result * x;
    case ':':
      return result / x;
    default:
      return result;
  }
}

// Typed decimals such as 0.1 have no exact binary value and every sum rounds once more, so
// 0.3 - 0.2 - 0.1 leaves -2.8e-17 where the pupil's answer is 0, and would show "-0.00000".
// Each typed number and each partial sum is off by at most half a unit in its last place;
// a sum or difference within twice the total of these errors is taken as the zero it is in
// decimals. A real small value lies far outside that bound and keeps its sign. A product or
// quotient is zero only when a number is, which ends the list.
class CancellationBound {
 public:
  void Add(Real number) { magnitudes_ += std::fabs(number.value()); }
  bool Covers(Real result) const {
    return std::fabs(result.value()) <= std::numeric_limits<double>::epsilon() * magnitudes_;
  }

 private:
  double magnitudes_ = 0;  // a double: the total may pass the range of a Real
};

bool IsSumOrDifference(char operation) { return operation == '+' || operation == '-'; }

}  // namespace

void ListOperation(char operation) {
  OpenCalculatorDialog();
  Write(kChosen);
  WriteLn(std::string(1, operation));
  WriteLn(kEnter);
  Write(kExample);
  // The numbers may stand several on a line and spread over several lines. The
  // terminating 0 takes no part; a first 0 is the result itself. What follows it on its
  // line is dropped with the line.
  KeyboardLine numbers;
  Real result = ReadRealFrom(numbers);
  CancellationBound bound;
  bound.Add(result);
  if (result != 0) {
    for (Real x = ReadRealFrom(numbers); x != 0; x = ReadRealFrom(numbers)) {
      result = Apply(operation, result, x);
      bound.Add(x);
      bound.Add(result);
    }
  }
  if (IsSumOrDifference(operation) && bound.Covers(result)) result = 0;
  Write(kResult);
  WriteFixed(result, 1, 5);
  FinishCalculatorDialog();
}

}  // namespace veldor
