/*
 * Asks for real numbers one at a time, adding and counting them until a 0 is typed, then shows
 * their mean to three decimals.
 */
#include "arithmetic/mean.h"

#include <cstdint>
#include <string_view>

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kHeading = " Zadávejte přirozená čísla a konec sčítání indikujte nulou"_cp;
constexpr std::string_view kExample =
    " např.: 23.2 <ENTER> 5 <ENTER> 0 <ENTER> a vypíše se výsledek 14.1"_cp;
constexpr std::string_view kAsk = " Zadejte "_cp;
constexpr std::string_view kAskEnd = ". číslo : "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;

}  // namespace

void MeanCalc() {
  OpenCalculatorDialog();
  WriteLn(kHeading);
  WriteLn(kExample);
  std::int64_t count = 0;
  Real sum = 0.0;
  Real x;
  // The ending 0 runs through the whole body before the test stops the loop. For 23.2, 5, 0 it
  // leaves count 3 and sum 28.2; count then drops to 2 and the mean is 14.1.
  do {
    ++count;
    Write(kAsk);
    WriteInteger(count);
    Write(kAskEnd);
    x = ReadReal();
    sum += x;
  } while (x != Real(0.0));
  --count;  // the closing 0 is not counted
  const Real mean = sum / Real(count);  // a 0 first is a division by zero
  Write(kResult);
  WriteFixed(mean, 1, 3);
  FinishCalculatorDialog();
}

}  // namespace veldor
