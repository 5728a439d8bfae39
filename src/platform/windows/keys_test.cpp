#include "platform/windows/keys.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace veldor {
namespace {

struct KeyCase {
  const char* name;
  WORD virtual_key;
  WORD scan_code;
  wchar_t character;
  DWORD modifiers;
  std::deque<int> bytes;
};

KEY_EVENT_RECORD Press(const KeyCase& c, BOOL down = TRUE, WORD repeat = 1) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = down;
  event.wRepeatCount = repeat;
  event.wVirtualKeyCode = c.virtual_key;
  event.wVirtualScanCode = c.scan_code;
  event.uChar.UnicodeChar = c.character;
  event.dwControlKeyState = c.modifiers;
  return event;
}

constexpr DWORD kAltGr = RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED;

TEST(ConsoleKeysTest, KeysBecomeThePcBytes) {
  const KeyCase cases[] = {
      // Extended keys: 0 and the scan code, F11 and F12 as the PC reports them.
      {"Down", VK_DOWN, 80, 0, ENHANCED_KEY, {0, 80}},
      {"keypad 8 without Num Lock", VK_UP, 72, 0, 0, {0, 72}},
      {"F5", VK_F5, 63, 0, 0, {0, 63}},
      {"F10", VK_F10, 68, 0, 0, {0, 68}},
      {"F11", VK_F11, 87, 0, 0, {0, 133}},
      {"PgDn", VK_NEXT, 81, 0, ENHANCED_KEY, {0, 81}},
      {"Ctrl+Left", VK_LEFT, 75, 0, LEFT_CTRL_PRESSED | ENHANCED_KEY, {}},
      {"Shift+F1", VK_F1, 59, 0, SHIFT_PRESSED, {}},
      // Named keys by their virtual-key code: wine gives Esc no character.
      {"Esc", VK_ESCAPE, 1, 0, 0, {27}},
      {"Enter", VK_RETURN, 28, L'\r', 0, {13}},
      {"keypad Enter", VK_RETURN, 28, L'\r', ENHANCED_KEY, {13}},
      {"Backspace", VK_BACK, 14, 8, 0, {8}},
      {"Tab", VK_TAB, 15, L'\t', 0, {9}},
      {"Shift+Tab", VK_TAB, 15, L'\t', SHIFT_PRESSED, {}},
      {"Alt+Enter", VK_RETURN, 28, L'\r', LEFT_ALT_PRESSED, {}},
      // Characters through the code page.
      {"a", 'A', 30, L'a', 0, {'a'}},
      {"keypad 7 with Num Lock", VK_NUMPAD7, 71, L'7', NUMLOCK_ON, {'7'}},
      {"ž", 'Z', 21, L'ž', 0, {0x91}},
      {"Ř (Shift)", 'R', 19, L'Ř', SHIFT_PRESSED, {0x9E}},
      {"AltGr+q on a Czech layout", 'Q', 16, L'\\', kAltGr, {'\\'}},
      {"ô composed from a dead key", 'O', 24, L'ô', 0, {0x93}},
      {"the dead key itself", VK_OEM_2, 53, 0, 0, {}},
      {"€, not in the code page", 'E', 18, L'€', kAltGr, {}},
      {"Ctrl+A", 'A', 30, 1, LEFT_CTRL_PRESSED, {1}},
      {"Ctrl+C", 'C', 46, 3, LEFT_CTRL_PRESSED, {3}},
      // Alt with a letter or digit: the PC's Alt code; with anything else nothing.
      {"Alt+X", 'X', 45, L'x', LEFT_ALT_PRESSED, {0, 45}},
      {"Alt+1", '1', 2, L'1', LEFT_ALT_PRESSED, {0, 120}},
      {"Alt+ž", 'Z', 21, L'ž', LEFT_ALT_PRESSED, {}},
      // A keypad digit with Alt is part of a character's code, typed when Alt is let go.
      {"Alt with keypad 1 (Num Lock)", VK_NUMPAD1, 79, L'1', LEFT_ALT_PRESSED | NUMLOCK_ON, {}},
      {"Alt with keypad 1", VK_END, 79, 0, LEFT_ALT_PRESSED, {}},
      // AltGr that arrives as Right Alt alone (some remote desktops) still types its
      // character; Right Alt with a letter or digit stays Alt.
      {"AltGr+ů as Right Alt", VK_OEM_1, 39, L'$', RIGHT_ALT_PRESSED, {'$'}},
      {"AltGr+v as Right Alt", 'V', 47, L'@', RIGHT_ALT_PRESSED, {'@'}},
      {"AltGr+x as Right Alt", 'X', 45, L'#', RIGHT_ALT_PRESSED, {'#'}},
      {"Right Alt+X", 'X', 45, L'x', RIGHT_ALT_PRESSED, {0, 45}},
      {"Left Alt+$", VK_OEM_1, 39, L'$', LEFT_ALT_PRESSED, {}},
      // A modifier alone.
      {"Shift", VK_SHIFT, 42, 0, SHIFT_PRESSED, {}},
      {"Caps Lock", VK_CAPITAL, 58, 0, CAPSLOCK_ON, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<int> bytes;
    TranslateKeyEvent(Press(c), bytes);
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(ConsoleKeysTest, ReleasesGiveNothingAndRepeatsCountEachTime) {
  const KeyCase down{"Down", VK_DOWN, 80, 0, ENHANCED_KEY, {}};
  std::deque<int> bytes;
  TranslateKeyEvent(Press(down, FALSE), bytes);
  EXPECT_TRUE(bytes.empty());
  TranslateKeyEvent(Press(down, TRUE, 3), bytes);
  EXPECT_EQ(bytes, (std::deque<int>{0, 80, 0, 80, 0, 80}));
}

// Alt held, a code on the keypad, Alt let go: the console gives the character with the
// release of Alt (Alt+0154 is š in the ANSI code page, Alt+154 Ť in the OEM one).
TEST(ConsoleKeysTest, AltReleasedWithACodeTypesItsCharacter) {
  const KeyCase cases[] = {
      {"Alt+0154", VK_MENU, 56, L'š', 0, {0xA8}},
      {"Alt+0128, not in the code page", VK_MENU, 56, L'€', 0, {}},
      {"Alt alone", VK_MENU, 56, 0, 0, {}},
      {"a letter's release", 'A', 30, L'a', 0, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::deque<int> bytes;
    TranslateKeyEvent(Press(c, FALSE), bytes);
    EXPECT_EQ(bytes, c.bytes);
  }
}

}  // namespace
}  // namespace veldor
