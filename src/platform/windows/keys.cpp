#include "platform/windows/keys.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/key_decoder.h"
#include "platform/scan_codes.h"

namespace veldor {
namespace {

constexpr DWORD kAlt = LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED;
constexpr DWORD kCtrl = LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED;

// The keys read by their virtual-key code, whatever character the console gives them
// (wine gives Esc none).
struct NamedKey {
  WORD virtual_key;
  int byte;
};
constexpr NamedKey kNamedKeys[] = {
    {VK_ESCAPE, 27},
    {VK_RETURN, 13},
    {VK_BACK, 8},
    {VK_TAB, 9},
};

// The extended keys of the PC: the console's scan code is the PC's, except for F11 and
// F12, which the PC's keyboard functions report as 133 and 134.
struct ExtendedKeyCode {
  WORD virtual_key;
  int scan_code;  // 0: the console's own
};
constexpr ExtendedKeyCode kExtendedKeys[] = {
    {VK_UP, 0},     {VK_DOWN, 0}, {VK_LEFT, 0},   {VK_RIGHT, 0},  {VK_HOME, 0},
    {VK_END, 0},    {VK_PRIOR, 0}, {VK_NEXT, 0},  {VK_INSERT, 0}, {VK_DELETE, 0},
    {VK_F1, 0},     {VK_F2, 0},   {VK_F3, 0},     {VK_F4, 0},     {VK_F5, 0},
    {VK_F6, 0},     {VK_F7, 0},   {VK_F8, 0},     {VK_F9, 0},     {VK_F10, 0},
    {VK_F11, scan::kF11}, {VK_F12, scan::kF12},
};

// The key's PC code (a byte, or ExtendedKey of a scan code), or 0 for none.
int KeyCode(const KEY_EVENT_RECORD& event) {
  const DWORD modifiers = event.dwControlKeyState;
  // AltGr, which types the characters of a layout's third level, comes as Ctrl with Alt.
  const bool alt_only = (modifiers & kAlt) != 0 && (modifiers & kCtrl) == 0;
  for (const NamedKey& k : kNamedKeys) {
    if (event.wVirtualKeyCode != k.virtual_key) continue;
    // Alt with these, and Shift with Tab, have no code here, as in the terminal.
    if (alt_only || (k.virtual_key == VK_TAB && (modifiers & SHIFT_PRESSED) != 0)) return 0;
    return k.byte;
  }
  for (const ExtendedKeyCode& k : kExtendedKeys) {
    if (event.wVirtualKeyCode != k.virtual_key) continue;
    // A cursor or function key with Shift, Ctrl or Alt is none the program knows.
    if ((modifiers & (SHIFT_PRESSED | kCtrl | kAlt)) != 0) return 0;
    return ExtendedKey(k.scan_code != 0 ? k.scan_code : event.wVirtualScanCode);
  }
  const wchar_t c = event.uChar.UnicodeChar;
  // A modifier alone, a dead key waiting for its letter, a key with no character.
  if (c == 0) return 0;
  if (alt_only) {
    // A keypad digit with Alt is part of a character's code, which comes when Alt is let go.
    if (event.wVirtualKeyCode >= VK_NUMPAD0 && event.wVirtualKeyCode <= VK_NUMPAD9) return 0;
    // Alt with a letter, a digit, - or = is the PC's Alt code.
    if (const int alt = c < 0x80 ? AltKey(static_cast<std::uint8_t>(c)) : 0; alt != 0) return alt;
    // AltGr that arrives as Right Alt alone (some remote desktops) types its character;
    // Alt with anything else is dropped.
    if ((modifiers & kAlt) != RIGHT_ALT_PRESSED) return 0;
  }
  // A character outside the code page is refused; so is half of a surrogate pair.
  return UnicodeToCodePage(static_cast<char32_t>(c));
}

}  // namespace

void TranslateKeyEvent(const KEY_EVENT_RECORD& event, std::deque<int>& bytes) {
  if (!event.bKeyDown) {
    // Alt let go after a code typed on the keypad (Alt+0154) carries the code's character.
    if (event.wVirtualKeyCode == VK_MENU && event.uChar.UnicodeChar != 0) {
      AppendKey(UnicodeToCodePage(static_cast<char32_t>(event.uChar.UnicodeChar)), bytes);
    }
    return;
  }
  const int key = KeyCode(event);
  for (WORD n = 0; n < std::max<WORD>(event.wRepeatCount, 1); ++n) AppendKey(key, bytes);
}

}  // namespace veldor
