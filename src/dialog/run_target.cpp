#include "dialog/run_target.h"

#include "dialog/fault.h"
#include "platform/console.h"
#include "screen/message_box.h"
#include "screen/window_stack.h"

namespace veldor {

void RunTarget(const std::function<void()>& target) {
  const int depth = WindowDepth();
  const std::uint8_t attr = TextAttr();
  try {
    target();
  } catch (const Fault& fault) {
    MessageBox(FaultText(fault));
    CloseWindowsTo(depth);
    CursorOff();
    SetTextAttr(attr);
  }
}

}  // namespace veldor
