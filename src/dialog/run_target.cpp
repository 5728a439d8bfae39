#include "dialog/run_target.h"

#include "dialog/fault.h"
#include "platform/console.h"
#include "screen/message_box.h"
#include "screen/window_stack.h"

namespace veldor {

void RunTarget(const std::function<void()>& target) {
  const int depth = Windows().depth;
  const std::uint8_t attr = TextAttr();
  try {
    target();
  } catch (const Fault& fault) {
    MessageBox(FaultText(fault));
    while (Windows().depth > depth) CloseWindow();
    CursorOff();
    SetTextAttr(attr);
  }
}

}  // namespace veldor
