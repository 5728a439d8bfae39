#include "screen/scripted_start.h"

#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/speaker.h"
#include "screen/tones.h"
#include "screen/window_stack.h"

namespace veldor {

void StartScripted(Backend& keyboard) {
  ResetConsole();
  ResetLineInput();
  ScreenInit();
  SoundEnabled() = false;
  ResetSpeaker();
  SetBackend(&keyboard);
}

}  // namespace veldor
