#include "arithmetic/long_multiplication.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "arithmetic/digit_lists.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/number_text.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kHeading = " A*B - A,B : celá čísla větší než nula"_cp;
constexpr std::string_view kAskA = " Zadejte A : "_cp;
constexpr std::string_view kAskB = " Zadejte B : "_cp;
constexpr std::string_view kBarPiece = "─"_cp;
constexpr std::string_view kTimes = "."_cp;

// Everything stands right-aligned to this column of the work window.
constexpr int kRightColumn = 20;

// A text right-aligned to kRightColumn on a line, one character at a time from its end.
void WriteRightAligned(int line, std::string_view text) {
  const int length = static_cast<int>(text.size());
  for (int i = length - 1; i >= 0; --i) WriteAt(kRightColumn - (length - 1 - i), line, text.substr(i, 1));
}

void WriteBar(int line, std::size_t length) {
  std::string bar;
  for (std::size_t i = 0; i < length; ++i) bar += kBarPiece;
  WriteRightAligned(line, bar);
}

int DigitFromRight(const std::string& text, int position) {
  return DigitValue(std::string_view(text).substr(text.size() - position, 1));
}

// The partial product of a and the digit db, on `line`, ending `shift` columns left of
// kRightColumn. The carry goes on along the line only; the leftmost step is written whole.
void WritePartialProduct(const std::string& a, int db, int line, int shift) {
  const int la = static_cast<int>(a.size());
  int carry = 0;
  for (int j = 1; j <= la; ++j) {
    int p = DigitFromRight(a, j) * db + carry;
    if (p > 9 && j < la) {
      carry = p / 10;
      p %= 10;
    } else {
      carry = 0;
    }
    const int last_column = kRightColumn + 2 - j - shift - 1;
    GotoXY(p < 10 || j < la ? last_column : last_column - 1, line);
    Write(FormatInteger(p));
  }
}

}  // namespace

void LongMultiplicationCalc() {
  OpenCalculatorDialog(5, 11, 75, 14);
  WriteLn(kHeading);
  const std::int32_t A = AskInRange(kAskA, 1, INT32_MAX);
  const std::int32_t B = AskInRange(kAskB, 1, INT32_MAX);
  CloseWindow();
  const std::string a = FormatInteger(A);
  const std::string b = FormatInteger(B);
  const int la = static_cast<int>(a.size());
  const int lb = static_cast<int>(b.size());
  OpenWindow(25, 7, 46, lb + 11);
  WriteRightAligned(1, a);
  WriteRightAligned(2, b);
  WriteAt(kRightColumn - 1 - lb, 2, kTimes);
  WriteBar(3, std::max(la, lb + 2));
  for (int i = 1; i <= lb; ++i) WritePartialProduct(a, DigitFromRight(b, i), 3 + i, i - 1);
  // The product in 64 bits: two ten-digit factors give up to nineteen digits, which the
  // window still holds.
  const std::string product = FormatInteger(std::int64_t{A} * B);
  WriteLn();
  WriteBar(lb + 4, product.size());
  WriteLn();
  WriteRightAligned(lb + 5, product);
  FinishCalculatorDialog();
}

}  // namespace veldor
