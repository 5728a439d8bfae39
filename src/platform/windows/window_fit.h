// The sizes of the console's screen buffers and their windows: the program's buffer sized
// for the window the user sees, fitted again after the user resizes it, and the shell's
// buffer put back without shrinking the user's window.
#pragma once

#include <windows.h>

#include "platform/windows/console_api.h"

namespace veldor {

// The size of a window given in buffer cells.
COORD WindowSize(const SMALL_RECT& window);

// The size of the window of the buffer (80 × 25 where the console does not tell).
COORD ShownWindow(ConsoleApi& console, HANDLE buffer);

// Gives the buffer the size and the window as far as the console allows.
void Resize(ConsoleApi& console, HANDLE buffer, COORD size, SMALL_RECT window);

// Sizes the program's buffer for a console whose window the user sees at the given size.
void SizeForScreen(ConsoleApi& console, HANDLE buffer, COORD view);

// Fits the program's buffer to its window again after the user has resized the window.
void FitToWindow(ConsoleApi& console, HANDLE buffer);

// The shell's buffer as it was at the start (`shell`), as far as that keeps the window the
// size the user has it now.
void RestoreShellBuffer(ConsoleApi& console, HANDLE buffer, const CONSOLE_SCREEN_BUFFER_INFO& shell, COORD view);

}  // namespace veldor
