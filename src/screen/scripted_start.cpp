/*
 * Resets the platform, then the screen layer, and last installs the caller's host.
 */
#include "screen/scripted_start.h"

#include "platform/platform_state.h"
#include "screen/window_stack.h"

namespace veldor {

void StartScripted(Host& host) {
  ResetPlatform();
  ScreenInit();
  UseHost(&host);
}

}  // namespace veldor
