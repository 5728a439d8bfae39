// The presenter: shows the screen memory on the curses screen. It keeps the picture it sent
// last and sends only the cells that changed since, then places and shapes the cursor.
#pragma once

namespace veldor {

// Prepares the presenter for the current curses screen: colours, the character set (UTF-8
// or plain stand-ins), and an unknown picture, so the first Present sends everything.
void StartPresenter(bool utf8);

// Brings the terminal up to date with screen memory and the cursor. When the terminal is
// smaller than 80 × 25 it shows a message saying so instead.
void PresentScreen();

// Forgets what the terminal shows, so the next PresentScreen repaints everything (after a
// resize, a stop or an outside program).
void InvalidatePresented();

// Whether the terminal is at least 80 × 25 (as curses last learned).
bool TerminalLargeEnough();

}  // namespace veldor
