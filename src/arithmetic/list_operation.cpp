#include "arithmetic/list_operation.h"

#include <optional>
#include <string>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/number_text.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/line_input.h"

namespace veldor {
namespace {

constexpr std::string_view kChosen = " Vybrali jste operaci "_cp;
constexpr std::string_view kEnter = " Zadejte čísla (ukončená \"0\")"_cp;
constexpr std::string_view kExample = " např.: \"-32.3 48 12 9 -2 0\" : "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;

constexpr std::size_t kNumberRunLimit = 64;

// The numbers of a list may stand several on a line and spread over several lines, so the
// reader keeps what is left of the line it took for the next number.
class NumberLine {
 public:
  Real Next() {
    for (;;) {
      while (at_ < line_.size() && static_cast<unsigned char>(line_[at_]) <= ' ') ++at_;
      if (at_ < line_.size()) break;
      line_ = ReadLine();
      at_ = 0;
    }
    const std::size_t start = at_;
    while (at_ < line_.size() && static_cast<unsigned char>(line_[at_]) > ' ') ++at_;
    const std::string run = line_.substr(start, std::min(at_ - start, kNumberRunLimit));
    const std::optional<double> value = ParseRealNumber(run);
    if (!value) ThrowFault(kFaultBadNumber);
    return Real(*value);
  }

 private:
  std::string line_;
  std::size_t at_ = 0;
};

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
  OpenCalculatorDialog(5, 11, 75, 15);
  Write(kChosen);
  WriteLn(std::string(1, operation));
  WriteLn(kEnter);
  Write(kExample);
  // The terminating 0 takes no part; a first 0 is the result itself. What follows it on
  // its line is dropped with the reader.
  NumberLine numbers;
  Real result = numbers.Next();
  if (result != 0) {
    for (Real x = numbers.Next(); x != 0; x = numbers.Next()) result = Apply(operation, result, x);
  }
  Write(kResult);
  WriteFixed(result, 1, 5);
  FinishCalculatorDialog();
}

}  // namespace veldor
