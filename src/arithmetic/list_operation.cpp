#include "arithmetic/list_operation.h"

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
  if (result != 0) {
    for (Real x = ReadRealFrom(numbers); x != 0; x = ReadRealFrom(numbers)) result = Apply(operation, result, x);
  }
  Write(kResult);
  WriteFixed(result, 1, 5);
  FinishCalculatorDialog();
}

}  // namespace veldor
