// Ending the program from anywhere, through the current host (platform/host.h): the screen
// is given back first, then the host ends the program with the exit code (a process ends, a
// page stops and keeps its picture, a test's host throws).
#pragma once

#include <string_view>

namespace veldor {

[[noreturn]] void ProgramExit(int code);

// The one fault that still ends the whole program (no memory left): the screen is given
// back, "Runtime error NNN at SSSS:OOOO." goes out as the closing message, and the error
// number is the exit code.
[[noreturn]] void RuntimeErrorExit(int code);

// Makes every failed allocation, wherever it happens, the run-time error 203.
void StopOnOutOfMemory();

}  // namespace veldor
