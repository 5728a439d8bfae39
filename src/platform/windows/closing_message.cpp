#include "platform/windows/closing_message.h"

#include <windows.h>

#include <iterator>

#include "platform/windows/console_text.h"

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

void ShowClosingMessage(ConsoleApi& console, std::string_view utf8) {
  const HANDLE output = console.StdHandle(STD_ERROR_HANDLE);
  if (!WriteMessage(console, output, utf8)) return;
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
