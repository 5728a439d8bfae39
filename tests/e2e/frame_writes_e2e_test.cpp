// Each picture the program sends reaches the terminal in one write: over ssh every write is
// a packet, and a picture sent in pieces shows in pieces. The writes are counted from the
// program's own account of its system calls (/proc/<pid>/io), which the terminal's reads
// cannot give: the kernel may hand one write over in several reads, or several in one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pty_terminal.h"

// The sanitizers' run-time makes writes of its own at the start (it probes memory through
// a pipe), which the account counts with the program's.
#if defined(__SANITIZE_ADDRESS__)
#define VELDOR_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDOR_SANITIZED 1
#endif
#endif

namespace veldor::e2e {
namespace {

// What makes the program draw a frame, from the main menu under the splash.
struct Cause {
  const char* name;
  std::function<void(PtyTerminal&)> act;
};

const Cause kCauses[] = {
    {"Down", [](PtyTerminal& t) { t.Press(VTERM_KEY_DOWN); }},
    {"Up", [](PtyTerminal& t) { t.Press(VTERM_KEY_UP); }},
    {"Enter: a submenu opens", [](PtyTerminal& t) { t.Send("\r"); }},
    {"Up to its ZPĚT", [](PtyTerminal& t) { t.Press(VTERM_KEY_UP); }},
    {"Enter: the submenu closes", [](PtyTerminal& t) { t.Send("\r"); }},
    {"a wider terminal", [](PtyTerminal& t) { t.Resize(81, 25); }},
    {"80 × 25 again", [](PtyTerminal& t) { t.Resize(80, 25); }},
    {"too small: the message", [](PtyTerminal& t) { t.Resize(70, 20); }},
    {"large enough again", [](PtyTerminal& t) { t.Resize(80, 25); }},
};

// The terminal types of the kinds there are: 16 colours, 8 colours, the Linux console
// (no screen of the program's own), and no colours at all.
constexpr const char* kTerminalTypes[] = {"xterm-256color", "xterm", "linux", "vt100"};

class FrameWritesE2E : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameWritesE2E, EveryFrameIsOneWrite) {
  PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, 80, 25, {}, GetParam());
  ASSERT_TRUE(terminal.WaitForText("MATEMATIKA"));
  if (!terminal.WriteCalls()) GTEST_SKIP() << "the system keeps no account of a process's writes";
#ifndef VELDOR_SANITIZED
  EXPECT_EQ(*terminal.WriteCalls(), 1) << "the first screen, the font driver started before it";
#endif
  for (const Cause& cause : kCauses) {
    SCOPED_TRACE(cause.name);
    const long before = *terminal.WriteCalls();
    const std::size_t bytes = terminal.BytesReceived();
    cause.act(terminal);
    PumpPast(terminal, bytes);
    EXPECT_EQ(*terminal.WriteCalls() - before, 1);
  }
  EndThroughFarewell(terminal);
}

INSTANTIATE_TEST_SUITE_P(TerminalTypes, FrameWritesE2E, ::testing::ValuesIn(kTerminalTypes));

}  // namespace
}  // namespace veldor::e2e
