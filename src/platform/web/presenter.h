// The presenter of the web page: the VT text of what changed in screen memory, written to
// the page's terminal.
#pragma once

namespace veldor {

// A fresh terminal: the first Present writes everything.
void StartPresenter();

// Brings the page's terminal up to date with screen memory and the cursor.
void PresentScreen();

}  // namespace veldor
