// The locale of the environment, asked for the screen and for text on a stream.
#pragma once

#include <cstdio>
#include <string_view>

namespace veldor::posix {

// Takes the character type of the environment's locale; whether it is UTF-8, which decides
// between the real characters and their plain stand-ins.
bool LocaleIsUtf8();

// Writes a UTF-8 text to the stream as the locale shows it: UTF-8 where the locale is,
// else each character as its nearest plain one.
void PrintInLocale(std::FILE* stream, std::string_view utf8);

}  // namespace veldor::posix
