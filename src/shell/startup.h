// Start-up and shutdown: the screen kit, the sound switch, the font driver, the main menu,
// and a clear screen with the cursor shown at the end.
#pragma once

namespace veldor {

// Starts the font driver "vgacs.com"; when its file is missing, a red warning row with the
// alarm tones and a wait for Enter. False only when the file was not found.
bool FontDriverCheck();

// The main sequence from ScreenInit to the cleared screen; returns the exit code.
int RunProgram();

}  // namespace veldor
