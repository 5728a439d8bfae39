// The program's three fixed screens: the splash screen that stays behind the menus for the
// whole run, the about box of the HELP menu and the farewell screen shown on leaving. They
// live beside the menus because the main menu and the HELP menu call them.
#pragma once

namespace veldor {

// Paints the whole screen: title bar, shaded background, logo, authors' box, key line.
void SplashScreen();

// Twelve lines about the program in a framed window, until a key is pressed.
void AboutBox();

// The first 17 lines of the file END in a framed window, until a key is pressed. Without
// the file nothing is shown and the program simply ends.
void FarewellScreen();

}  // namespace veldor
