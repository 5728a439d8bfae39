/*
 * Notes the window depth and text attribute before the target starts, since after a fault they are
 * what the screen is put back to.
 */
#include "dialog/run_target.h"

#include "dialog/fault.h"
#include "platform/console.h"
#include "screen/message_box.h"
#include "screen/window_stack.h"

namespace veldor {

KeyCode RunTarget(const TargetRoutine& target) {
  const int depth = WindowDepth();
  const std::uint8_t attr = TextAttr();
  try {
    return target();
  } catch (const Fault& fault) {
    const KeyCode key = MessageBox(FaultText(fault));
    CloseWindowsTo(depth);
    CursorOff();
    SetTextAttr(attr);
    return key;
  }
}

}  // namespace veldor
