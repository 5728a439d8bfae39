// The harness's own waits, on small shell programs that behave as a slow program does on a
// heavily loaded machine: Settle returns only once the program waits for a key with all it
// drew read, however long it pauses before that, and never while a key typed is unread.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

constexpr const char* kShell = "/bin/sh";

TEST(PtyTerminalSettle, WaitsUntilTheProgramWaitsForAKey) {
  struct Case {
    const char* what;
    const char* script;     // run by sh -c in the terminal
    std::string_view keys;  // typed before Settle
    const char* shown;      // on the screen once Settle returns
  };
  // The pauses stand for a program the machine does not run for a while: a wait that
  // counted a quiet moment as the end of the drawing would return in them.
  const Case cases[] = {
      {"a pause between two parts of a picture", "printf one; sleep 0.5; printf ' two'; read -r line",
       "", "one two"},
      {"a key typed while the program is busy", "sleep 0.5; read -r line; printf 'got %s' \"$line\"; read -r line",
       "abc\r", "got abc"},
      {"a pause after the key is read", "read -r line; sleep 0.5; printf 'got %s' \"$line\"; read -r line",
       "abc\r", "got abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PtyTerminal terminal(VELDOR_BINARY_DIR, kShell, 80, 25, {"-c", c.script});
    terminal.Send(c.keys);
    ASSERT_TRUE(terminal.Settle());
    EXPECT_TRUE(terminal.Shows(c.shown)) << terminal.ScreenText();
    EXPECT_TRUE(terminal.WaitsForKey());
  }
}

// A program that has read a lone Esc waits a moment for the rest of a key before it acts on
// the Esc, as the program does; Settle returns after that answer, not in that moment.
TEST(PtyTerminalSettle, WaitsPastTheMomentALoneEscWaitsFor) {
  PtyTerminal terminal(VELDOR_BINARY_DIR, "/bin/bash", 80, 25,
                       {"-c", "read -rsn1 key; read -rsn1 -t 0.025 rest; printf 'Esc alone'; read -r line"});
  ASSERT_TRUE(terminal.Settle());
  terminal.Send("\x1b");
  ASSERT_TRUE(terminal.Settle());
  EXPECT_TRUE(terminal.Shows("Esc alone")) << terminal.ScreenText();
}

// Stopped or ended, a program draws nothing more: Settle does not wait for it.
TEST(PtyTerminalSettle, ReturnsForAStoppedOrEndedProgram) {
  PtyTerminal stopped(VELDOR_BINARY_DIR, kShell, 80, 25, {"-c", "printf ready; kill -STOP $$; sleep 100"});
  ASSERT_TRUE(stopped.WaitFor([&] { return stopped.Stopped(); }));
  EXPECT_TRUE(stopped.Settle());
  EXPECT_TRUE(stopped.Shows("ready"));

  PtyTerminal ended(VELDOR_BINARY_DIR, kShell, 80, 25, {"-c", "printf done"});
  EXPECT_TRUE(ended.Settle());
  EXPECT_EQ(ended.WaitForExit(), 0);
  EXPECT_TRUE(ended.Shows("done"));
}

// A wait that fails says what the program was doing: a signal it has not acted on shows as
// pending, here held by a stop.
TEST(PtyTerminalSettle, AFailedWaitTellsWhatTheProgramIsDoing) {
  PtyTerminal stopped(VELDOR_BINARY_DIR, kShell, 80, 25, {"-c", "kill -STOP $$"});
  ASSERT_TRUE(stopped.WaitFor([&] { return stopped.Stopped(); }));
  stopped.Signal(SIGALRM);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(&failures);
    EXPECT_EQ(stopped.WaitForExit(std::chrono::milliseconds(0)), std::nullopt);
  }
  ASSERT_EQ(failures.size(), 1);
  const std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("State: T (stopped)"), std::string::npos) << message;
  EXPECT_NE(message.find("ShdPnd: 0000000000002000"), std::string::npos) << message;  // SIGALRM
}

}  // namespace
}  // namespace veldor::e2e
