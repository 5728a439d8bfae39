/*
 * Each key read shows the current screen before waiting, and a Ctrl-Break ends the program there
 * instead of reaching the caller.
 */
#include "platform/keyboard.h"

#include "platform/host.h"
#include "platform/console.h"
#include "platform/exit.h"

namespace veldor {

int ReadKey() {
  Host& host = CurrentHost();
  host.Present();
  const int key = host.ReadKey();
  if (key == kCtrlBreak) CtrlBreak();
  return key;
}

void CtrlBreak() {
  CurrentHost().DiscardKeys();
  WriteLn("^C");
  CurrentHost().Present();
  ProgramExit(255);
}

}  // namespace veldor
