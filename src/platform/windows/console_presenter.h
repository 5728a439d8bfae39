// The presenter: shows screen memory in a console screen buffer. It keeps the picture it
// wrote last and writes only the cells that changed since, then places and shows or hides
// the cursor. A console smaller than 80 × 25 shows a message saying so instead.
#pragma once

#include <windows.h>

namespace veldor {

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

}  // namespace veldor
