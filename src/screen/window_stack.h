// The window stack: framed windows with drop shadows opened over whatever is on the screen
// and closed again, leaving the screen byte for byte as it was. Also the whole-screen
// images, the cursor shapes and writing at a place.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/screen_notes.h"

namespace veldor {

// The screen layer back to its start, once at start-up: no windows open, the sound off.
void ScreenInit();

// A copy of the whole screen, and the screen put back from one.
ScreenImage SaveScreen();
void RestoreScreen(const ScreenImage& image);

void CursorOn();   // the normal underline cursor
void CursorOff();  // hidden

struct ScreenCell {
  std::uint8_t character;
  std::uint8_t attribute;
};

// Character and attribute of the cell under the cursor.
ScreenCell ReadScreenCell();

// The shadow of the frame around the rectangle: its cells turn dark grey on black, their
// characters stay.
void DrawShadow(int x1, int y1, int x2, int y2);
// A double-line frame around the rectangle in the current colours, with its shadow.
void DrawFrame(int x1, int y1, int x2, int y2);

// Pushes a window: saves the screen, frames the rectangle, makes it the text window,
// clears it in the current background and shows the cursor. The window is noted as one of
// its kind, its rectangle with the frame.
void OpenWindow(int x1, int y1, int x2, int y2, WindowKind kind = WindowKind::kDialog);
// Pops the newest window, restores the screen under it and notes it closed; nothing at
// depth 0.
void CloseWindow();
// How many windows are open.
int WindowDepth();
// Closes the newest windows until only `depth` are left open.
void CloseWindowsTo(int depth);

// Moves the cursor to column, row of the text window and writes the text, no line end.
void WriteAt(int column, int row, std::string_view text);

}  // namespace veldor
