#include "platform/posix/signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "platform/scripted_host.h"

namespace veldor {
namespace {

// A host that says on standard error when it gives the terminal back.
class TellingHost final : public ScriptedHost {
 public:
  void Stop() override { std::fputs("given back\n", stderr); }
};

// The shell sees the process killed by the signal that ended it, once the terminal has
// been given back; a signal whose default does not end the process ends it with 128 + it.
TEST(EndAsSignalTest, GivesTheTerminalBackThenDiesOfTheSignal) {
  TellingHost host;
  EXPECT_EXIT(posix::EndAsSignal(host, SIGTERM), ::testing::KilledBySignal(SIGTERM), "given back");
  EXPECT_EXIT(posix::EndAsSignal(host, SIGHUP), ::testing::KilledBySignal(SIGHUP), "given back");
  EXPECT_EXIT(posix::EndAsSignal(host, SIGWINCH), ::testing::ExitedWithCode(128 + SIGWINCH), "given back");
}

// A noted signal is taken once; an ending one before a stop that came with it.
TEST(SignalNotesTest, EachNoteIsTakenOnceTheEndingOneFirst) {
  posix::InstallSignalHandlers();
  std::raise(SIGTSTP);
  std::raise(SIGTERM);
  EXPECT_EQ(posix::TakePendingSignal(), SIGTERM);
  EXPECT_EQ(posix::TakePendingSignal(), SIGTSTP);
  EXPECT_EQ(posix::TakePendingSignal(), 0);
  std::raise(SIGINT);
  EXPECT_EQ(posix::TakePendingSignal(), SIGINT);
  posix::RestoreSignalHandlers();
}

}  // namespace
}  // namespace veldor
