/*
 * Writes text in a form that suits the character set of the environment's locale.
 */
#include "platform/posix/locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <string>

#include "platform/code_page.h"

namespace veldor::posix {

bool LocaleIsUtf8() {
  // A program starts in the "C" locale; without this call nl_langinfo would not describe the
  // environment's.
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}

void PrintInLocale(std::FILE* stream, std::string_view utf8) {
  const std::string text = LocaleIsUtf8() ? std::string(utf8) : PlainText(utf8);
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace veldor::posix
