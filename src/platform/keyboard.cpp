/*
 * Shows pending output before it waits for a key, and ends the program when the key is 3.
 */
#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit.h"

namespace veldor {

int ReadKey() {
  Backend& backend = CurrentBackend();
  backend.Present();
  const int key = backend.ReadKey();
  if (key == kCtrlBreak) CtrlBreak();
  return key;
}

void CtrlBreak() {
  CurrentBackend().DiscardKeys();
  WriteLn("^C");
  // Needed again, so that the "^C" just written is shown before the exit.
  CurrentBackend().Present();
  ProgramExit(255);
}

}  // namespace veldor
