// The language of the user's locale, for the texts the program prints outside its screen
// (the help): Czech for a Czech locale, English otherwise.
#pragma once

namespace veldor {

// Whether the locale of messages named by the environment is Czech: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as the C library takes them ("cs",
// "cs_CZ.UTF-8", "cs_CZ@euro"). Null stands for a variable that is not set.
bool CzechMessages(const char* lc_all, const char* lc_messages, const char* lang);

// The same for the program's own environment.
bool EnvironmentMessagesAreCzech();

}  // namespace veldor
