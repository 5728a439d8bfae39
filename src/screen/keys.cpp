/*
 * Reads keys, taking a first byte of 0 to mean a scan code follows.
 */
#include "screen/keys.h"

#include "platform/keyboard.h"

namespace veldor {

KeyCode ReadKeyCode() {
  const int c = ReadKey();
  return static_cast<KeyCode>(c != 0 ? c : ExtendedKey(ReadKey()));
}

void WaitKey() { ReadKey(); }

}  // namespace veldor
