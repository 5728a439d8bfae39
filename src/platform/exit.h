// Ending the program from anywhere: the terminal is given back first, then the process ends
// with the exit code. Tests replace the handler so that an ending becomes an exception, and the
// web host so that the program stops in its page, which keeps the last picture.
#pragma once

#include <functional>
#include <string_view>

namespace veldor {

[[noreturn]] void ProgramExit(int code);

// The one fault that still ends the whole program (no memory left): the terminal is given
// back, "Runtime error NNN at SSSS:OOOO." goes out as the closing message, and the error
// number is the exit code.
[[noreturn]] void RuntimeErrorExit(int code);

// Ends the program as the signal's default action would, after giving the terminal back: a
// parent sees the process ended by that signal (a shell reports 128 + the signal).
[[noreturn]] void SignalExit(int signal);

// A message the program ends with (a run-time error, a start-up error), written once the
// screen has been given back: to standard error as it is, unless the host has set a way of
// its own (the Windows console keeps it on a console that would close with the program).
void PrintClosingMessage(std::string_view utf8);
using ClosingMessageOutput = std::function<void(std::string_view utf8)>;
void SetClosingMessageOutput(ClosingMessageOutput output);

// Makes every failed allocation, wherever it happens, the run-time error 203.
void StopOnOutOfMemory();

// Called by ProgramExit, and by SignalExit with 128 + the signal; must not return. The
// default gives the terminal back and ends the process.
using ExitHandler = std::function<void(int code)>;
void SetExitHandler(ExitHandler handler);

// Work to do before any ending (giving the terminal back); set by the host when it starts.
void SetExitCleanup(std::function<void()> cleanup);
void RunExitCleanup();

// Makes an exception that escapes run the cleanup (giving the terminal back) before the
// program aborts; set by a host when it starts.
void RunExitCleanupOnTerminate();

}  // namespace veldor
