#include "arithmetic/primes.h"

#include <cstdint>
#include <limits>

#include "arithmetic/integer_helpers.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/line_input.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kAskNatural = " Zadejte přirozené číslo : "_cp;
constexpr std::string_view kIsPrime = " Toto číslo je prvočíslo"_cp;
constexpr std::string_view kIsNotPrime = " Toto číslo není prvočíslo"_cp;
constexpr std::string_view kTableHeading = " (A;B)  A<B  A,B - celá čísla"_cp;
constexpr std::string_view kAskA = " Zadejte A : "_cp;
constexpr std::string_view kAskB = " Zadejte B : "_cp;
constexpr std::string_view kContinue = " <ENTER> - pokracovat"_cp;

constexpr std::int32_t kLargest16 = std::numeric_limits<std::int16_t>::max();

// A row of the table takes primes while the cursor stands left of this column.
constexpr int kRowFullColumn = 68;
// The table window has six rows: five of primes, then the line that waits for Enter.
constexpr int kLastPrimeRow = 5;

}  // namespace

void PrimeTestCalc() {
  OpenCalculatorDialog(5, 12, 75, 13);
  const std::int32_t n = AskInRange(kAskNatural, 1, std::numeric_limits<std::int32_t>::max());
  Write(IsPrime(n) ? kIsPrime : kIsNotPrime);
  FinishCalculatorDialog();
}

void PrimeFactorsCalc() {
  OpenCalculatorDialog(5, 12, 75, 13);
  const std::int32_t n = AskInRange(kAskNatural, 1, std::numeric_limits<std::int32_t>::max());
  Write(" ");
  WriteInteger(n);
  Write(" = ");
  WritePrimeFactors(n);
  FinishCalculatorDialog();
}

void PrimeTableCalc() {
  OpenCalculatorDialog(5, 12, 75, 14);
  WriteLn(kTableHeading);
  // A and B are 16-bit values: larger answers are asked again like any other out of range.
  // A stops one short of the largest, so that some B above it is always possible.
  const std::int32_t a = AskInRange(kAskA, 1, kLargest16 - 1);
  const std::int32_t b = AskInRange(kAskB, a + 1, kLargest16);
  CloseWindow();
  OpenWindow(5, 10, 75, 15);
  for (std::int32_t i = a; i <= b; ++i) {
    if (!IsPrime(i)) continue;
    if (WhereX() >= kRowFullColumn) {
      WriteLn();
      if (WhereY() > kLastPrimeRow) {
        Write(kContinue);
        ReadLine();
        ClearWindow();
      }
    }
    Write(" ");
    WriteInteger(i);
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
