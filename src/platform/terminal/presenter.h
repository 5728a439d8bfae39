// The presenter: shows the screen memory on the terminal of the curses screen. It keeps the
// picture it sent last and sends only the cells that changed since, then places and shapes
// the cursor, all of it one frame of the terminal writer, which takes the terminal when it
// is not yet the program's and leaves no attribute reset behind each key. Curses only reads
// the keys and keeps the terminal's size.
#pragma once

#include <cstdio>

namespace veldor {

// Prepares the presenter for the current curses screen, which writes to `out`: colours, the
// character set (UTF-8 or plain stand-ins), and an unknown picture, so the first Present
// clears the terminal and sends everything.
void StartPresenter(bool utf8, std::FILE* out = stdout);

// Brings the terminal up to date with screen memory and the cursor. When the terminal is
// smaller than 80 × 25 it shows a message saying so instead.
void PresentScreen();

// Forgets what the terminal shows, so the next PresentScreen repaints everything (after a
// resize, a stop or an outside program).
void InvalidatePresented();

// Whether the terminal is at least 80 × 25 (as curses last learned).
bool TerminalLargeEnough();

}  // namespace veldor
