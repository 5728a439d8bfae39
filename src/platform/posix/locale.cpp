#include "platform/terminal/locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace veldor {

bool LocaleIsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace veldor
