#include "arithmetic/primes.h"

#include <cstdint>
#include <limits>
#include <string>

#include "arithmetic/integer_helpers.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/number_text.h"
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

// The row of the current window where text of this length, written at the cursor, ends:
// a five-digit prime begun near the right edge wraps into the next row.
int RowWhereTextEnds(std::size_t length) {
  const TextWindowRect window = TextWindow();
  const int width = window.x2 - window.x1 + 1;
  return WhereY() + (WhereX() - 1 + static_cast<int>(length) - 1) / width;
}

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
    if (WhereX() >= kRowFullColumn) WriteLn();
    const std::string entry = " " + FormatInteger(i);
    // The page is full when this prime would reach the last row: the page waits there,
    // before anything scrolls a row of primes out of the window unseen.
    if (RowWhereTextEnds(entry.size()) > kLastPrimeRow) {
      if (WhereY() <= kLastPrimeRow) WriteLn();
      Write(kContinue);
      ReadLine();
      ClearWindow();
    }
    Write(entry);
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
