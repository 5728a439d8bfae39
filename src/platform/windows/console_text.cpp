/*
 * Converts UTF-8 to UTF-16 in a fixed array on the stack, passing it on whenever it is nearly full
 * or the text ends.
 */
#include "platform/windows/console_text.h"

#include "platform/code_page.h"

namespace veldor {

bool WriteToConsole(ConsoleApi& console, HANDLE output, std::string_view utf8) {
  DWORD mode = 0;
  if (output == nullptr || output == INVALID_HANDLE_VALUE || !console.GetMode(output, mode)) return false;
  wchar_t piece[128];
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, i);
    i += c.length;
    const char32_t code = c.valid ? c.code : U'\uFFFD';
    // Codes above 0xFFFF take a surrogate pair: 0x1F600 becomes 0xD83D, 0xDE00.
    if (code >= 0x10000) {
      piece[length++] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
      piece[length++] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      piece[length++] = static_cast<wchar_t>(code);
    }
    // Flushes from 127 units on, so a pair always fits and is never split between pieces.
    if (length + 2 > std::size(piece) || i == utf8.size()) {
      console.WriteText(output, {piece, length});
      length = 0;
    }
  }
  return true;
}

}  // namespace veldor
