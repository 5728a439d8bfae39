/*
 * Shows the message in a window of the stack, waits for one key, then puts screen and colours
 * back.
 */
#include "screen/message_box.h"

#include <string>

#include "platform/console.h"
#include "platform/cp_text.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {

KeyCode MessageBox(std::string_view text) {
  const std::uint8_t attr = TextAttr();
  SetTextColor(kWhite);
  SetTextBackground(kRed);
  OpenWindow(5, 20, 75, 21, WindowKind::kMessage);
  // 18 characters get (70 - 18) / 2 = 26 blanks; the test keeps the unsigned subtraction from
  // wrapping on longer text.
  const std::size_t pad = text.size() < 70 ? (70 - text.size()) / 2 : 0;
  Write(std::string(pad, ' '));
  WriteLn(text);
  Write("                      Stiskni libovolnou klavesu."_cp);
  const KeyCode key = ReadKeyCode();
  CloseWindow();
  SetTextAttr(attr);
  return key;
}

}  // namespace veldor
