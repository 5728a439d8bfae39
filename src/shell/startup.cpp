/*
 * Prepares the screen, tries to load the font driver and hands control to the main menu until it
 * returns. The result of FontDriverCheck is not used by RunProgram, so the menu opens with or
 * without the driver.
 */
#include "shell/startup.h"

#include <optional>

#include "menus/main_menu.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/line_input.h"
#include "screen/tones.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr auto kFontDriver = "vgacs.com";
constexpr std::string_view kDriverMissing =
    "!!! Soubor VGACS.COM nenalezen => program bez ceské znakové sady !!!"_cp;

StartResult StartFontDriver() {
  const std::optional<std::string> path = FindProgramFile(kFontDriver);
  if (!path) return StartResult::kFileNotFound;
  Host& host = CurrentHost();
  // The driver runs between Suspend and Resume, so nothing may return early from here on.
  host.Suspend();
  const StartResult result = host.StartProgram(*path, "");
  host.Resume();
  return result;
}

}  // namespace

bool FontDriverCheck() {
  if (CurrentHost().ShowsCodePage()) return true;
  // Only a missing file warns; a driver that failed to start counts as true.
  if (StartFontDriver() != StartResult::kFileNotFound) return true;
  SetTextColor(kWhite);
  SetTextBackground(kRed);
  OpenWindow(5, 13, 75, 13, WindowKind::kMessage);
  CursorOff();
  // Leaves one blank cell before the text.
  GotoXY(WhereX() + 1, WhereY());
  Write(kDriverMissing);
  AlarmTones();
  ReadLine();
  CloseWindow();
  CursorOn();
  ClearWindow();
  return false;
}

int RunProgram() {
  ScreenInit();
  EnableSound(true);
  SetTextColor(kWhite);
  SetTextBackground(kBlack);
  ClearWindow();
  FontDriverCheck();
  ClearWindow();
  CursorOff();
  MainMenu();
  CursorOn();
  ClearWindow();
  return 0;
}

}  // namespace veldor
