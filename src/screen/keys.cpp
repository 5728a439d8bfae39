/*
 * Folds the one or two raw reads of a key into one number.
 */
#include "screen/keys.h"

#include "platform/keyboard.h"

namespace veldor {

KeyCode ReadKeyCode() {
  const int c = ReadKey();
  // Up arrives as 0, then 72, and becomes 256 + 72 = 328.
  return c != 0 ? static_cast<KeyCode>(c) : static_cast<KeyCode>(256 + ReadKey());
}

void WaitKey() { ReadKey(); }

}  // namespace veldor
