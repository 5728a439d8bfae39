// The locale of the environment, asked once for the screen and for text on a stream.
#pragma once

namespace veldor {

// Takes the character type of the environment's locale; whether it is UTF-8, which decides
// between the real characters and their plain stand-ins.
bool LocaleIsUtf8();

}  // namespace veldor
