// The presenter: shows screen memory in a console screen buffer, at its top left. It keeps
// the picture it wrote last and writes only the cells that changed since, then places and
// shows or hides the cursor. A console window smaller than 80 × 25 shows a message saying
// so instead; a larger one shows the picture with blank cells beside it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace veldor {

// The console cell of a code-page byte and an attribute byte. The console's cell is the
// PC's: a character and the same attribute byte (colours in the low nibbles, bit 7 a
// bright background).
CHAR_INFO ConsoleCell(std::uint8_t byte, std::uint8_t attr);

// Prepares for the screen buffer: the picture there is unknown, so the first Present
// clears it and writes everything.
void StartPresenter(HANDLE buffer);

// Brings the screen buffer up to date with screen memory and the cursor.
void PresentScreen();

// Forgets what the buffer shows, so the next PresentScreen writes everything again.
void InvalidatePresented();

// Blanks the buffer in light grey on black and forgets what it showed.
void ClearPresented();

// Whether the console's window is at least 80 × 25.
bool ConsoleLargeEnough();

// Draws everything again where the buffer or its window has changed size or place since
// the last drawing (a console that reports no change: the classic one, whose window the
// user shrinks, sends no event).
void CheckConsoleWindow();

}  // namespace veldor
