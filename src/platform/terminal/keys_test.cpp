/*
 * Checks which PC keyboard bytes come out of a curses read, given as a status and a key value. A
 * single table holds the cases, and the whole output is compared, so a surplus byte fails just as
 * a missing one does.
 */
#include "platform/terminal/keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/scan_codes.h"

namespace veldor {
namespace {

// The status tells how to read the key: OK means a character, KEY_CODE_YES a curses key code, ERR
// that nothing was read.
struct KeyCase {
  const char* name;
  int status;
  std::uint32_t key;
  std::vector<int> bytes;
};

TEST(TerminalKeys, CursesKeysBecomePcBytes) {
  // Extended keys give two bytes, 0 and then the scan code, so F10 is 0 and kF1 + 9. An empty list
  // means the key must deliver nothing.
  const std::vector<KeyCase> cases = {
      {"letter", OK, 'a', {'a'}},
      {"Czech letter through the code page", OK, U'č', {0x87}},
      {"capital Ř", OK, U'Ř', {0x9E}},
      {"Enter as LF", OK, '\n', {13}},
      {"Enter as CR", OK, '\r', {13}},
      {"keypad Enter", KEY_CODE_YES, KEY_ENTER, {13}},
      {"Backspace as DEL", OK, 127, {8}},
      {"Backspace as BS", OK, 8, {8}},
      {"Backspace key", KEY_CODE_YES, KEY_BACKSPACE, {8}},
      {"Tab", OK, '\t', {9}},
      {"Esc", OK, 27, {27}},
      {"Ctrl-C stays Ctrl-C", OK, 3, {3}},
      {"Ctrl-S", OK, 19, {19}},
      {"Up", KEY_CODE_YES, KEY_UP, {0, scan::kUp}},
      {"Down", KEY_CODE_YES, KEY_DOWN, {0, scan::kDown}},
      {"Left", KEY_CODE_YES, KEY_LEFT, {0, scan::kLeft}},
      {"Right", KEY_CODE_YES, KEY_RIGHT, {0, scan::kRight}},
      {"PgUp", KEY_CODE_YES, KEY_PPAGE, {0, scan::kPgUp}},
      {"PgDn", KEY_CODE_YES, KEY_NPAGE, {0, scan::kPgDn}},
      {"Home", KEY_CODE_YES, KEY_HOME, {0, scan::kHome}},
      {"End", KEY_CODE_YES, KEY_END, {0, scan::kEnd}},
      {"Ins", KEY_CODE_YES, KEY_IC, {0, scan::kInsert}},
      {"Del", KEY_CODE_YES, KEY_DC, {0, scan::kDelete}},
      {"F1", KEY_CODE_YES, KEY_F(1), {0, scan::kF1}},
      {"F10", KEY_CODE_YES, KEY_F(10), {0, scan::kF1 + 9}},
      {"F11", KEY_CODE_YES, KEY_F(11), {0, scan::kF11}},
      {"F12", KEY_CODE_YES, KEY_F(12), {0, scan::kF12}},
      {"F13 has no PC code", KEY_CODE_YES, KEY_F(13), {}},
      {"mouse has no PC code", KEY_CODE_YES, KEY_MOUSE, {}},
      {"a character the page lacks", OK, U'€', {}},
      {"NUL would start an extended key", OK, 0, {}},
      {"a failed read", ERR, 'a', {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new queue for each case keeps one key's bytes out of the next comparison.
    std::deque<int> bytes;
    TranslateKey(c.status, c.key, bytes);
    EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.end()), c.bytes);
  }
}

}  // namespace
}  // namespace veldor
