#include "platform/web/keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scan_codes.h"

namespace veldor {
namespace {

std::vector<int> Bytes(std::string_view piece) {
  KeyDecoder decoder;
  std::deque<int> bytes;
  TakeInput(decoder, piece, bytes);
  return {bytes.begin(), bytes.end()};
}

// The pieces xterm.js gives for the keys, and what the PC keyboard delivers for them.
TEST(WebInput, PiecesBecomePcBytes) {
  struct Case {
    const char* piece;
    std::vector<int> bytes;
  };
  const Case kCases[] = {
      {"\r", {13}},
      {"\t", {9}},
      {"\x7f", {8}},
      {"\x03", {3}},                    // Ctrl-C, the PC's Ctrl-Break
      {"\x1b", {27}},                   // a lone Esc, at once
      {"\x1b[A", {0, scan::kUp}},
      {"\x1b[B", {0, scan::kDown}},
      {"\x1b[5~", {0, scan::kPgUp}},
      {"\x1b[6~", {0, scan::kPgDn}},
      {"\x1b[H", {0, scan::kHome}},
      {"\x1bOP", {0, scan::kF1}},
      {"\x1b[21~", {0, scan::kF1 + 9}},  // F10
      {"\u017e", {0x91}},               // ž, as a Czech keyboard types it
      {"\u010c", {0x80}},               // Č
      {"\u016f", {0x96}},               // ů
      {"\u20ac", {}},                   // € is not in the code page: refused
      {"12,5\r", {'1', '2', ',', '5', 13}},  // a paste is typed as keys
      {"\x1b[A\x1b[B\x1b", {0, scan::kUp, 0, scan::kDown, 27}},
  };
  for (const Case& c : kCases) EXPECT_EQ(Bytes(c.piece), c.bytes) << c.piece;
}

// A piece holds whole keys: what one leaves unfinished does not swallow the next.
TEST(WebInput, AnUnfinishedSequenceEndsWithItsPiece) {
  KeyDecoder decoder;
  std::deque<int> bytes;
  TakeInput(decoder, "\x1b[", bytes);
  TakeInput(decoder, "A", bytes);
  EXPECT_EQ(std::vector<int>(bytes.begin(), bytes.end()), std::vector<int>{'A'});
}

}  // namespace
}  // namespace veldor
