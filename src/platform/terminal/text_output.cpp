/*
 * Chooses between a text's own UTF-8 and its plain form by the locale's character set, and writes
 * the result.
 */
#include "platform/text_output.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "platform/code_page.h"

namespace veldor {

std::string PlainText(std::string_view utf8) {
  std::string plain;
  for (char byte : Utf8ToCodePage(utf8)) {
    plain += byte == '\n' ? '\n' : PlainFallback(static_cast<std::uint8_t>(byte));
  }
  return plain;
}

std::string TextForLocale(std::string_view utf8) {
  // A program starts in the "C" locale, so nl_langinfo needs this call first to report the
  // environment's character set.
  std::setlocale(LC_CTYPE, "");
  const bool utf8_locale = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
  return utf8_locale ? std::string(utf8) : PlainText(utf8);
}

void PrintText(std::FILE* stream, std::string_view utf8) {
  const std::string text = TextForLocale(utf8);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace veldor
