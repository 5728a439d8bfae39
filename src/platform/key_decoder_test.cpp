/*
 * Feeds bursts of terminal bytes to a KeyDecoder and compares the PC bytes that come out. The
 * tables go through ExpectKeys, which hands each case to Decode; there the end of a burst stands
 * for the Esc delay, so nothing waits on a clock. The last test drives the decoder by hand, to
 * look at it between bytes.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scan_codes.h"

namespace veldor {
namespace {

// The PC bytes of what a terminal sends: each burst of bytes arrives at once and is followed
// by a pause longer than the Esc delay.
std::vector<int> Decode(KeyDecoder& decoder, const std::vector<std::string>& bursts) {
  std::deque<int> bytes;
  for (const std::string& burst : bursts) {
    for (const char b : burst) decoder.Take(static_cast<std::uint8_t>(b), bytes);
    decoder.Pause(bytes);
  }
  return {bytes.begin(), bytes.end()};
}

// Where the bursts split matters: "\x1bx" in one burst is Alt+X and gives 0, 45, while "\x1b" and
// "x" in two give 27 and 'x'.
struct KeyCase {
  const char* name;
  std::vector<std::string> bursts;
  std::vector<int> bytes;
};

void ExpectKeys(const std::vector<KeyCase>& cases, const std::vector<KeySequence>& terminal_keys = {}) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new decoder for each case keeps a key begun in one from reaching the next.
    KeyDecoder decoder(true, terminal_keys);
    EXPECT_EQ(Decode(decoder, c.bursts), c.bytes);
    EXPECT_FALSE(decoder.Pending());
  }
}

// č arrives as C4 8D: the lead leaves 4, the continuation makes (4 << 6) | 0x0D = 0x10D, and the
// code page gives 0x87. The NUL is built with a count, because a plain literal would make an empty
// string.
TEST(KeyDecoder, CharactersBecomeCodePageBytes) {
  ExpectKeys({
      {"letter", {"a"}, {'a'}},
      {"Czech letter through the code page", {"č"}, {0x87}},
      {"capital Ř", {"Ř"}, {0x9E}},
      {"Enter as CR", {"\r"}, {13}},
      {"Enter as LF", {"\n"}, {13}},
      {"Backspace as DEL", {"\x7f"}, {8}},
      {"Backspace as BS", {"\b"}, {8}},
      {"Tab", {"\t"}, {9}},
      {"Ctrl-S", {"\x13"}, {19}},
      {"Ctrl-C", {"\x03"}, {3}},
      {"NUL would start an extended key", {std::string(1, '\0')}, {}},
      {"a character the page lacks", {"€"}, {}},
  });
}

// The console's F1 works because ESC [ [ begins longer known keys, so the decoder reads on;
// otherwise the second [ would end the sequence as a final byte and A would be typed.
TEST(KeyDecoder, KnownSequencesBecomeScanCodes) {
  ExpectKeys({
      {"Up, normal mode", {"\x1b[A"}, {0, scan::kUp}},
      {"Down, application mode", {"\x1bOB"}, {0, scan::kDown}},
      {"Left", {"\x1b[D"}, {0, scan::kLeft}},
      {"Right", {"\x1bOC"}, {0, scan::kRight}},
      {"Home", {"\x1b[H"}, {0, scan::kHome}},
      {"End, VT220", {"\x1b[4~"}, {0, scan::kEnd}},
      {"PgUp", {"\x1b[5~"}, {0, scan::kPgUp}},
      {"PgDn", {"\x1b[6~"}, {0, scan::kPgDn}},
      {"Ins", {"\x1b[2~"}, {0, scan::kInsert}},
      {"Del", {"\x1b[3~"}, {0, scan::kDelete}},
      {"F1", {"\x1bOP"}, {0, scan::kF1}},
      {"F1, Linux console", {"\x1b[[A"}, {0, scan::kF1}},
      {"F10", {"\x1b[21~"}, {0, scan::kF1 + 9}},
      {"F11, the PC's 133", {"\x1b[23~"}, {0, 133}},
      {"F12", {"\x1b[24~"}, {0, scan::kF12}},
      {"two keys in one burst", {"\x1b[Bx"}, {0, scan::kDown, 'x'}},
  });
}

TEST(KeyDecoder, OnlyALoneEscIsEsc) {
  ExpectKeys({
      {"Esc", {"\x1b"}, {27}},
      {"Esc, then a letter after the delay", {"\x1b", "x"}, {27, 'x'}},
      {"Esc twice", {"\x1b\x1b"}, {27, 27}},
      {"Esc before a cursor key", {"\x1b\x1b[A"}, {27, 0, scan::kUp}},
  });
}

// The code is the row's first scan code plus the place in the row: X is 44 + 1 = 45, 0 is 120 + 9
// = 129. ESC O also begins the SS3 keys, so only the pause settles it as Alt+O. Some literals are
// split because the hex escape would swallow a following hex digit.
TEST(KeyDecoder, AltWithAKeyIsThePcAltCode) {
  ExpectKeys({
      {"Alt+X", {"\x1bx"}, {0, 45}},
      {"Alt+Shift+X", {"\x1bX"}, {0, 45}},
      {"Alt+A", {"\x1b" "a"}, {0, 30}},
      {"Alt+Q", {"\x1bq"}, {0, 16}},
      {"Alt+M", {"\x1bm"}, {0, 50}},
      {"Alt+1", {"\x1b" "1"}, {0, 120}},
      {"Alt+0", {"\x1b" "0"}, {0, 129}},
      {"Alt+=", {"\x1b="}, {0, 131}},
      {"Alt+Shift+O, the start of SS3", {"\x1bO"}, {0, 24}},
      {"Alt+X, then a letter", {"\x1bxy"}, {0, 45, 'y'}},
      {"Alt+Enter", {"\x1b\r"}, {}},
      {"Alt+Backspace", {"\x1b\x7f"}, {}},
      {"Alt+[", {"\x1b["}, {}},
      {"Alt with a key the PC has no Alt code for", {"\x1b,"}, {}},
      {"Alt with a Czech letter", {"\x1b" "á"}, {}},
  });
}

// The 40 digits overrun the 16 bytes the decoder keeps: each further one is popped again while the
// sequence stays open, so ~ still closes it and only the a is typed.
TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
  ExpectKeys({
      {"focus in", {"\x1b[I"}, {}},
      {"focus out", {"\x1b[O"}, {}},
      {"a paste between its brackets", {"\x1b[200~12\x1b[201~"}, {'1', '2'}},
      {"Ctrl+Right", {"\x1b[1;5C"}, {}},
      {"an unknown CSI key", {"\x1b[99~"}, {}},
      {"an unknown SS3 key", {"\x1bOZ"}, {}},
      {"a terminal's report", {"\x1b[?64;1;2c"}, {}},
      {"a sequence longer than any key", {"\x1b[" + std::string(40, '1') + "~a"}, {'a'}},
      {"cut off by a pause", {"\x1b[1"}, {}},
      {"cut off by a pause, then a letter", {"\x1b[1", "a"}, {'a'}},
      {"cut off by Enter", {"\x1b[1\r"}, {13}},
      {"cut off by Ctrl-C", {"\x1b[1\x03"}, {3}},
  });
}

TEST(KeyDecoder, ApplicationKeypadGivesItsKeys) {
  ExpectKeys({
      {"Enter", {"\x1bOM"}, {13}},
      {"0", {"\x1bOp"}, {'0'}},
      {"5", {"\x1bOu"}, {'5'}},
      {"9", {"\x1bOy"}, {'9'}},
      {"+", {"\x1bOk"}, {'+'}},
      {"-", {"\x1bOm"}, {'-'}},
      {"*", {"\x1bOj"}, {'*'}},
      {"/", {"\x1bOo"}, {'/'}},
      {".", {"\x1bOn"}, {'.'}},
      {"=", {"\x1bOX"}, {'='}},
      {"a number and Enter", {"\x1bOq\x1bOr\x1bOM"}, {'1', '2', 13}},
  });
}

// E0 80 81 decodes to 1, below the 0x800 a three-byte form must reach, and ED A0 80 to the
// surrogate 0xD800, so both are dropped once complete. In C3 C3 A1 the second C3 cuts off the
// first and leads á itself.
TEST(KeyDecoder, InvalidUtf8LosesOnlyItsOwnBytes) {
  ExpectKeys({
      {"a lead byte before a letter", {"\xc3" "A"}, {'A'}},
      {"a lead byte before a character", {"\xc3\xc3\xa1"}, {0xA0}},
      {"a cut three-byte character", {"\xe1\x80" "A"}, {'A'}},
      {"a lead byte before a cursor key", {"\xc3\x1b[A"}, {0, scan::kUp}},
      {"a lead byte before a pause", {"\xc3", "A"}, {'A'}},
      {"a stray continuation byte", {"\x80" "a"}, {'a'}},
      {"bytes that never lead", {"\xff\xfe\xc0" "b"}, {'b'}},
      {"an over-long form", {"\xe0\x80\x81"}, {}},
      {"a surrogate", {"\xed\xa0\x80"}, {}},
      {"Ctrl-C inside a character", {"\xc3\x03"}, {3}},
  });
}

// The constructor enters the keypad, then these, then the common ones, and emplace keeps the first
// entry for the same bytes. The lone ESC is under the two bytes it asks for, so it is not entered.
TEST(KeyDecoder, TheTerminalsOwnSequencesComeBeforeTheCommonOnes) {
  const std::vector<KeySequence> terminal_keys = {
      {"\x1b[H", ExtendedKey(scan::kEnd)},  // where terminfo binds these bytes to another key
      {"\x1b" "A", ExtendedKey(scan::kUp)},  // as a VT52 sends Up, not Alt+A
      {"\x1bOM", ExtendedKey(scan::kUp)},  // keypad Enter stays Enter
      {"\x1b", ExtendedKey(scan::kF1)},    // a lone ESC stays Esc
  };
  ExpectKeys(
      {
          {"rebound", {"\x1b[H"}, {0, scan::kEnd}},
          {"added", {"\x1b" "A"}, {0, scan::kUp}},
          {"keypad", {"\x1bOM"}, {13}},
          {"Esc", {"\x1b"}, {27}},
          {"common", {"\x1b[A"}, {0, scan::kUp}},
      },
      terminal_keys);
}

TEST(KeyDecoder, PendingWhileAKeyHasBegun) {
  KeyDecoder decoder;
  std::deque<int> bytes;
  for (const char b : std::string("\x1b[2")) decoder.Take(static_cast<std::uint8_t>(b), bytes);
  EXPECT_TRUE(decoder.Pending());
  decoder.Take('~', bytes);
  EXPECT_FALSE(decoder.Pending());
  decoder.Take(0xc3, bytes);
  EXPECT_TRUE(decoder.Pending());
  // Drops the begun character without delivering anything, so only Insert's two bytes remain at
  // the end.
  decoder.Reset();
  EXPECT_FALSE(decoder.Pending());
  EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.end()), (std::vector<int>{0, scan::kInsert}));
}

}  // namespace
}  // namespace veldor
