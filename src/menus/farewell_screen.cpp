#include "menus/program_screens.h"
#include "menus/text_viewer.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr int kFarewellLines = 17;

}  // namespace

void FarewellScreen() {
  TextFile file;
  // Without its text the farewell is left out; the program still ends normally.
  if (!file.Open("END")) return;
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  CursorOn();
  OpenWindow(13, 5, 67, 21, WindowKind::kScreen);
  WriteTextLines(file, kFarewellLines, true);
  file.Close();
  CursorOff();
  ReadKey();
  CloseWindow();
  CursorOff();
}

}  // namespace veldor
