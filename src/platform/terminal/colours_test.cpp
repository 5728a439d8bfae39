#include "platform/terminal/colours.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "pty_screen.h"

namespace veldor {
namespace {

TEST(TerminalColours, DepthFollowsColoursAndPairs) {
  EXPECT_EQ(ChooseColourDepth(256, 65536), ColourDepth::kSixteen);
  // Sixteen colours need 1 + 16 × 8 = 129 pairs, as pair 0 is left out; eight need 64.
  EXPECT_EQ(ChooseColourDepth(16, 256), ColourDepth::kSixteen);
  EXPECT_EQ(ChooseColourDepth(16, 64), ColourDepth::kEight);  // too few pairs for 16 × 8
  EXPECT_EQ(ChooseColourDepth(8, 64), ColourDepth::kEight);   // xterm
  EXPECT_EQ(ChooseColourDepth(8, 32), ColourDepth::kNone);
  EXPECT_EQ(ChooseColourDepth(0, 0), ColourDepth::kNone);
}

// What a terminal is sent for the first cell of a fresh picture, after the clear: the
// attributes and colours its description allows, then the character. With 256 colours the
// PC's 16 text colours are exact; with 8, a bright text colour is its base colour in bold;
// without colours, bright text is bold and a background lighter than the text is reverse.
TEST(TerminalColours, EachTerminalIsSentWhatItCanShow) {
  struct Case {
    const char* term;
    std::uint8_t attr;
    std::string sent;
  };
  const Case cases[] = {
      {"xterm-256color", 0x1F, "\x1b[97m\x1b[44mV"},         // bright white on blue
      {"xterm-256color", 0x4E, "\x1b[93m\x1b[41mV"},         // yellow on red
      {"xterm-256color", 0x9F, "\x1b[5m\x1b[97m\x1b[44mV"},  // blinking
      {"xterm", 0x1F, "\x1b[1m\x1b[37m\x1b[44mV"},
      {"xterm", 0x17, "\x1b[37m\x1b[44mV"},  // light grey on blue: no bold
      {"xterm", 0x4E, "\x1b[1m\x1b[33m\x1b[41mV"},
      {"vt220", 0x1F, "\x1b[1mV"},
      {"vt220", 0x40, "\x1b[7mV"},  // black on red: the background is the lighter
      {"vt220", 0x07, "\x1b[H\x1b[JV"},  // light grey on black: as the terminal shows text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " " + std::to_string(c.attr));
    PtyScreen pty(c.term);
    ASSERT_TRUE(pty.ok());
    ResetConsole();
    ScreenMemory()[0] = 'V';
    ScreenMemory()[1] = c.attr;
    pty.presenter().Present();
    const std::string sent = pty.Take();
    const std::size_t v = sent.find('V');
    ASSERT_NE(v, std::string::npos) << sent;
    EXPECT_TRUE(sent.substr(0, v + 1).ends_with(c.sent)) << sent.substr(0, v + 1);
  }
}

}  // namespace
}  // namespace veldor
