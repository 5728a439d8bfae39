#include "platform/terminal/keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/code_page.h"
#include "platform/scan_codes.h"

namespace veldor {
namespace {

struct ExtendedKey {
  int curses_key;
  int scan_code;
};

constexpr ExtendedKey kExtendedKeys[] = {
    {KEY_UP, scan::kUp},       {KEY_DOWN, scan::kDown},  {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight}, {KEY_PPAGE, scan::kPgUp}, {KEY_NPAGE, scan::kPgDn},
    {KEY_HOME, scan::kHome},   {KEY_END, scan::kEnd},    {KEY_IC, scan::kInsert},
    {KEY_DC, scan::kDelete},   {KEY_F(11), scan::kF11},  {KEY_F(12), scan::kF12},
};

int ScanCodeOf(int curses_key) {
  if (curses_key >= KEY_F(1) && curses_key <= KEY_F(10)) return scan::kF1 + (curses_key - KEY_F(1));
  for (const ExtendedKey& k : kExtendedKeys) {
    if (k.curses_key == curses_key) return k.scan_code;
  }
  return 0;
}

// A character typed on the keyboard: the terminal's Enter and Backspace variants become
// the PC's CR and BS; control characters pass as they are; the rest goes through the code
// page. NUL would read as the start of an extended key, so it is dropped.
int CharacterByte(std::uint32_t c) {
  switch (c) {
    case '\n':
    case '\r':
      return 13;
    case 127:
    case 8:
      return 8;
    case 0:
      return -1;
    default:
      return UnicodeToCodePage(static_cast<char32_t>(c));
  }
}

struct KeySequence {
  const char* sequence;
  int curses_key;
};

constexpr KeySequence kExtraSequences[] = {
    {"\033[A", KEY_UP},   {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},   {"\033OB", KEY_DOWN}, {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033[H", KEY_HOME}, {"\033[F", KEY_END},  {"\033OH", KEY_HOME},  {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END}, {"\033[7~", KEY_HOME}, {"\033[8~", KEY_END},
};

}  // namespace

void DefineExtraKeySequences() {
  for (const KeySequence& k : kExtraSequences) {
    // A sequence the terminal description already binds keeps its meaning.
    if (key_defined(k.sequence) == 0) define_key(k.sequence, k.curses_key);
  }
}

void TranslateKey(int status, std::uint32_t key, std::deque<int>& bytes) {
  if (status == OK) {
    if (const int b = CharacterByte(key); b >= 0) bytes.push_back(b);
    return;
  }
  if (status != KEY_CODE_YES) return;
  const int code = static_cast<int>(key);
  if (code == KEY_ENTER) {
    bytes.push_back(13);
  } else if (code == KEY_BACKSPACE) {
    bytes.push_back(8);
  } else if (const int scan_code = ScanCodeOf(code); scan_code != 0) {
    bytes.push_back(0);
    bytes.push_back(scan_code);
  }
}

}  // namespace veldor
