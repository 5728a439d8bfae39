#include "platform/windows/closing_message.h"

#include <windows.h>

#include <cstdio>

#include "platform/code_page.h"
#include "platform/windows/console_api.h"

namespace veldor {
namespace {

// The keys that are no key of their own here, as for a console program's pause.
constexpr WORD kModifierKeys[] = {VK_SHIFT, VK_CONTROL, VK_MENU, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL, VK_LWIN, VK_RWIN};

bool IsModifier(WORD virtual_key) {
  for (const WORD key : kModifierKeys) {
    if (key == virtual_key) return true;
  }
  return false;
}

// The text in UTF-16, a piece at a time: no memory is asked for.
void WriteUtf16(ConsoleApi& console, HANDLE output, std::string_view utf8) {
  wchar_t piece[128];
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, i);
    i += c.length;
    const char32_t code = c.valid ? c.code : U'\uFFFD';
    if (code >= 0x10000) {
      piece[length++] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
      piece[length++] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      piece[length++] = static_cast<wchar_t>(code);
    }
    if (length + 2 > std::size(piece) || i == utf8.size()) {
      console.WriteText(output, {piece, length});
      length = 0;
    }
  }
}

void WaitForKey(ConsoleApi& console, HANDLE input) {
  INPUT_RECORD records[16];
  for (;;) {
    DWORD count = 0;
    if (!console.ReadInput(input, records, static_cast<DWORD>(std::size(records)), count) || count == 0) return;
    for (DWORD i = 0; i < count; ++i) {
      const INPUT_RECORD& record = records[i];
      if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown &&
          !IsModifier(record.Event.KeyEvent.wVirtualKeyCode)) {
        return;
      }
    }
  }
}

}  // namespace

void ShowClosingMessage(std::string_view utf8) {
  ConsoleApi& console = ConsoleCalls();
  const HANDLE output = console.StdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (output == nullptr || output == INVALID_HANDLE_VALUE || !console.GetMode(output, mode)) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
    return;
  }
  WriteUtf16(console, output, utf8);
  // Others share the console (the shell the program was started from): it stays open.
  if (console.ProcessCount() != 1) return;
  const HANDLE input = console.StdHandle(STD_INPUT_HANDLE);
  DWORD input_mode = 0;
  if (!console.GetMode(input, input_mode)) return;
  console.WriteText(output, kPressAnyKey);
  // Keys typed before the message came do not end it unread.
  console.FlushInput(input);
  WaitForKey(console, input);
}

}  // namespace veldor
