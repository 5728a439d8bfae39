#include "platform/user_language.h"

#include <cstdlib>
#include <string_view>

namespace veldor {

bool CzechMessages(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* name : {lc_all, lc_messages, lang}) {
    if (name == nullptr || *name == '\0') continue;
    // The language is the name's start, up to its territory, code set or modifier.
    const std::string_view locale = name;
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "cs";
  }
  return false;
}

bool EnvironmentMessagesAreCzech() {
  return CzechMessages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace veldor
