/*
 * Carries one conversion from the typed line to the result row: the request is parsed, passed to
 * the caller's converter, and its value or the unknown-pair text is written.
 */
#include "units/conversion_dialog.h"

#include "dialog/answers.h"
#include "dialog/dialog_window.h"
#include "dialog/offers.h"
#include "platform/console.h"
#include "platform/cp_text.h"

namespace veldor {
namespace {

constexpr std::string_view kResultText = " Výsledek je : "_cp;
constexpr std::string_view kUnknownText = " Neznámý převod."_cp;

}  // namespace

void RunConversionDialog(std::initializer_list<std::string_view> header, std::string_view prompt,
                         const Converter& convert, const std::vector<std::string>& units) {
  OpenCalculatorDialog();
  for (const std::string_view line : header) WriteLn(line);
  Write(prompt);
  // The lambda limits the life of offer to the reading, so the units are no longer offered once
  // the answer is in.
  const ConversionRequest request = [&units] {
    const OfferedAnswers offer(units, OfferedAs::kWord);
    return ParseConversionRequest(ReadAnswer(255));
  }();
  const std::optional<ConvertedValue> result = convert(request);
  Write(kResultText);
  if (result) {
    // Five decimals, as in "2.30000".
    WriteFixed(result->value, 1, 5);
    Write(" ");
    Write(result->unit);
    Write(".");
  } else {
    Write(kUnknownText);
  }
  FinishCalculatorDialog();
}

}  // namespace veldor
