// Plain text for a stream outside the screen (the answers to --help and --version): UTF-8
// where the locale shows it, else each character as its nearest plain one, so a terminal
// in another locale shows "skolni" rather than garbage.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace veldor {

// The text as the locale of the environment can show it.
std::string TextForLocale(std::string_view utf8);

// The same, written to the stream.
void PrintText(std::FILE* stream, std::string_view utf8);

// The plain form of a UTF-8 text: every character through the code page and its plain
// fallback; line ends are kept.
std::string PlainText(std::string_view utf8);

}  // namespace veldor
