/*
 * Holds the layer's shared state; a reset replaces the speaker's part whole, then puts the bell
 * count back.
 */
#include "platform/platform_state.h"

namespace veldor {

PlatformState platform_state;

void ResetPlatform() {
  ResetConsole();
  platform_state.previous_line.clear();
  const int bells = platform_state.speaker.bells;
  platform_state.speaker = SpeakerState{};
  platform_state.speaker.bells = bells;
}

}  // namespace veldor
