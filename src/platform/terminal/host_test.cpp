#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"

namespace veldor {
namespace {

// Starts the host with standard input and output each on a pseudo-terminal or a pipe and
// TERM as given, then stops it; tells on standard error what Start answered, and exits
// with 0, or 1 when anything reached the terminal.
[[noreturn]] void StartAndTell(bool input_terminal, bool output_terminal, const char* term) {
  int master = -1;
  int slave = -1;
  int pipe_ends[2] = {-1, -1};
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 || ::pipe(pipe_ends) != 0) std::_Exit(2);
  ::dup2(input_terminal ? slave : pipe_ends[0], STDIN_FILENO);
  ::dup2(output_terminal ? slave : pipe_ends[1], STDOUT_FILENO);
  ::setenv("TERM", term, 1);
  const std::unique_ptr<Host> host = MakeHost();
  const std::optional<std::string> refusal = host->Start();
  host->Stop();
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", refusal ? refusal->c_str() : "started");
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  char sent = 0;
  std::_Exit(::read(master, &sent, 1) > 0 ? 1 : 0);
}

// A terminal the host cannot drive is refused with a reason, before anything is drawn.
TEST(TerminalHostDeathTest, RefusesWhatItCannotDriveAndDrawsNothing) {
  struct Case {
    bool input_terminal;
    bool output_terminal;
    const char* term;
    const char* refusal;
  };
  const Case cases[] = {
      {false, true, "xterm", "standardní vstup není terminál"},
      {true, false, "xterm", "standardní výstup není terminál"},
      {true, true, "dumb", "terminál typu dumb neumí umístit kurzor"},
      {true, true, "no-such-terminal", "terminál typu no-such-terminal nelze ovládat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_EXIT(StartAndTell(c.input_terminal, c.output_terminal, c.term), ::testing::ExitedWithCode(0), c.refusal);
  }
}

}  // namespace
}  // namespace veldor
