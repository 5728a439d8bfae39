#include "platform/windows/closing_message.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/windows/console_host.h"
#include "platform/windows/fake_console.h"

namespace veldor {
namespace {

// The host's closing message, which a refusal to start comes through too: the host has
// not been started.
TEST(ClosingMessageTest, OnAConsoleOfItsOwnTheMessageWaitsForAKey) {
  const struct {
    const char* name;
    DWORD processes;
    std::wstring written;
    bool waits;
  } cases[] = {
      {"the console alone (a double-click)", 1, L"veldor: standardní vstup není konzole\nStiskněte libovolnou klávesu.",
       true},
      {"a console shared with the shell", 2, L"veldor: standardní vstup není konzole\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeConsole console(FakeConsole::Kind::kClassic, {80, 25}, {80, 300});
    console.set_process_count(c.processes);
    // A key typed before the message does not end it.
    console.Key('Q', L'q');
    int keys_read = 0;
    console.on_flush([&] {
      // Neither a key's release nor a modifier alone is the key it waits for.
      console.Key('Q', L'q', false);
      console.Key(VK_SHIFT, 0, true, SHIFT_PRESSED);
      console.Then([&] { keys_read = 2; });
      console.Key(VK_RETURN, L'\r');
      console.Then([&] { keys_read = 3; });
    });
    ConsoleHost(console).PrintClosingMessage("veldor: standardní vstup není konzole\n");
    EXPECT_EQ(console.buffer(console.shell()).written, c.written);
    EXPECT_EQ(keys_read, c.waits ? 2 : 0);
    EXPECT_EQ(console.reads() > 0, c.waits);
  }
}

}  // namespace
}  // namespace veldor
