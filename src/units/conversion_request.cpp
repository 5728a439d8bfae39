/*
 * Splits a typed line into number, from-unit and to-unit by cutting pieces off the front of one
 * view, so the order of the steps matters.
 */
#include "units/conversion_request.h"

#include "dialog/answers.h"
#include "dialog/text_helpers.h"

namespace veldor {
namespace {

void SkipBlanks(std::string_view& text) {
  const std::size_t start = text.find_first_not_of(' ');
  // With only blanks left, find gives npos and the whole text is dropped.
  text.remove_prefix(start == std::string_view::npos ? text.size() : start);
}

// Cuts the leading run of characters that satisfy the test off the text and returns it.
template <typename Test>
std::string_view TakeWhile(std::string_view& text, Test test) {
  std::size_t end = 0;
  while (end < text.size() && test(text[end])) ++end;
  const std::string_view run = text.substr(0, end);
  text.remove_prefix(end);
  return run;
}

}  // namespace

ConversionRequest ParseConversionRequest(std::string_view request) {
  SkipBlanks(request);
  const std::string_view number =
      TakeWhile(request, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
  SkipBlanks(request);
  // No blank is needed after the number: "23cm dm" gives "23", "cm" and "dm".
  const std::string_view from = TakeWhile(request, [](char c) { return c != ' '; });
  SkipBlanks(request);
  return {TextToReal(FirstWord(number)), LowerAscii(FirstWord(from)), LowerAscii(FirstWord(request))};
}

}  // namespace veldor
