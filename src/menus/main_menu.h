// The program's main loop: the splash screen, the menu tree and the farewell screen.
#pragma once

namespace veldor {

// Returns when the pupil has left the main menu (Esc or KONEC!).
void MainMenu();

}  // namespace veldor
