// The Windows console host: presents screen memory in a screen buffer of its own, as large
// as the console's window and at least 80 × 25, and reads the keyboard through the
// console's input records. The console is given back as it was (the shell's buffer, modes,
// title) on every way out: a normal end, Ctrl-C or Ctrl-Break, the console window closed,
// a fatal error. Everything goes through the console it is made on: the program's
// (SystemConsole), or a test's.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/host_session.h"
#include "platform/key_queue.h"
#include "platform/windows/console_api.h"
#include "platform/windows/presenter.h"

namespace veldor {

// What the about box tells this build was built with.
inline constexpr std::string_view kConsoleBuiltWith = "C++ pro konzoli Windows";
static_assert(kConsoleBuiltWith.size() <= Host::kLongestBuiltWith);

// Not final: the host's tests end the program by throwing rather than ending the process.
class ConsoleHost : public Host {
 public:
  // Touches nothing of the console until Start.
  explicit ConsoleHost(ConsoleApi& console) : console_(console), presenter_(console) {}
  ~ConsoleHost() override;

  std::optional<std::string> Start() override;
  void Stop() override;
  void Suspend() override;
  void Resume() override;

  int ReadKey() override;
  void DiscardKeys() override;
  void Present() override;
  void RingBell() override;
  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override;
  void ToneOff() override { tone_ = 0; }
  void Sleep(int milliseconds) override;

  // The message stays on a console that closes with the program (closing_message.h); it
  // needs no Start.
  void PrintClosingMessage(std::string_view utf8) override;

  // The system's services (services.cpp), through the wide Win32 functions.
  HostSystem System() const override { return HostSystem::kWindows; }
  std::string_view BuiltWith() const override { return kConsoleBuiltWith; }
  // The console shows every character of the code page in its own font.
  bool ShowsCodePage() const override { return true; }
  std::string ProgramDirectory(const char* argv0) const override;
  StartResult StartProgram(const std::string& path, const std::string& tail) override;
  void PrintText(std::FILE* stream, std::string_view utf8) const override;
  bool UserReadsCzech() const override;
  std::FILE* OpenFile(const std::string& path) const override;

 private:
  // Waits up to the timeout for input or a control event and takes what came.
  void Wait(DWORD timeout);
  // Acts on what the console's control handler noted.
  void HandleControls();
  void ReadRecords();
  // Puts the program's buffer and modes in place, after the start or an outside program.
  void TakeConsole();
  // Gives the shell's buffer and modes back.
  void GiveConsoleBack();

  ConsoleApi& console_;
  HostSession session_;
  ConsolePresenter presenter_;
  KeyQueue keys_;
  int tone_ = 0;
  // The console as the program found it, and its own screen buffer.
  HANDLE input_ = INVALID_HANDLE_VALUE;
  HANDLE output_ = INVALID_HANDLE_VALUE;  // the shell's screen buffer
  HANDLE screen_ = INVALID_HANDLE_VALUE;  // the program's
  DWORD input_mode_ = 0;
  DWORD output_mode_ = 0;
  CONSOLE_SCREEN_BUFFER_INFO output_info_{};  // the shell's buffer and window at the start
  CONSOLE_CURSOR_INFO output_cursor_{};
  // Where the shell's buffer had its cursor when the program took the console.
  COORD shell_cursor_{0, 0};
  std::wstring title_;
};

}  // namespace veldor
