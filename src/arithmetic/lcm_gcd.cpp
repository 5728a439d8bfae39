#include "arithmetic/lcm_gcd.h"

#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "arithmetic/integer_helpers.h"
#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/fault.h"
#include "dialog/questions.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kLcmHeading = " Nejmenší společný násobek"_cp;
constexpr std::string_view kGcdHeading = " Největší společný dělitel"_cp;
constexpr std::string_view kInputRule = " A,B>0  A,B - celá čísla"_cp;
constexpr std::string_view kAskCount = " Zadejte počet čísel 2-5 : "_cp;
constexpr std::string_view kAskNumber = " Zadejte číslo "_cp;
constexpr std::string_view kResult = " Výsledek je : "_cp;
constexpr int kMaxNumbers = 5;

struct Numbers {
  std::array<std::int32_t, kMaxNumbers> values{};
  int count = 0;
  std::span<const std::int32_t> span() const { return {values.data(), static_cast<std::size_t>(count)}; }
};

// The count (2…5) and the numbers (each above 0), each question asked until it fits. The
// k-th number is named by the letter with code 64 + k.
Numbers AskNumbers(std::string_view heading) {
  OpenCalculatorDialog(5, 11, 75, 16);
  WriteLn(heading);
  WriteLn(kInputRule);
  Numbers numbers;
  numbers.count = AskInRange(kAskCount, 2, kMaxNumbers);
  for (int k = 0; k < numbers.count; ++k) {
    const std::string prompt = std::string(kAskNumber) + char('A' + k) + " : ";
    numbers.values[k] = AskInRange(prompt, 1, std::numeric_limits<std::int32_t>::max());
  }
  return numbers;
}

// Every number and the result as products of primes, on a cleared window.
void WriteFactorisations(const Numbers& numbers, std::int32_t result) {
  ClearWindow();
  for (std::int32_t n : numbers.span()) {
    Write(" "_cp);
    WriteInteger(n);
    Write(" = "_cp);
    WritePrimeFactors(n);
    WriteLn();
  }
  Write(kResult);
  WritePrimeFactors(result);
  Write(" = "_cp);
  WriteInteger(result);
  FinishCalculatorDialog();
}

}  // namespace

std::int64_t LeastCommonMultiple(std::span<const std::int32_t> numbers) {
  // Each step's multiple divides the product of numbers of at most 31 bits, and the search
  // stops once it leaves 32 bits, so nothing leaves 64 bits.
  std::int64_t multiple = 1;
  for (std::int32_t n : numbers) {
    multiple = std::lcm(multiple, static_cast<std::int64_t>(n));
    if (multiple > std::numeric_limits<std::int32_t>::max()) break;
  }
  return multiple;
}

std::int32_t GreatestCommonDivisor(std::span<const std::int32_t> numbers) {
  std::int32_t divisor = 0;
  for (std::int32_t n : numbers) divisor = std::gcd(divisor, n);
  return divisor;
}

void LcmCalc() {
  const Numbers numbers = AskNumbers(kLcmHeading);
  const std::int64_t multiple = LeastCommonMultiple(numbers.span());
  if (multiple > std::numeric_limits<std::int32_t>::max()) ThrowFault(kFaultOutOfRange);
  WriteFactorisations(numbers, static_cast<std::int32_t>(multiple));
}

void GcdCalc() {
  const Numbers numbers = AskNumbers(kGcdHeading);
  WriteFactorisations(numbers, GreatestCommonDivisor(numbers.span()));
}

}  // namespace veldor
