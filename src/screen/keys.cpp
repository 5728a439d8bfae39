#include "screen/keys.h"

#include "platform/keyboard.h"

namespace veldor {

KeyCode& LastKey() {
  static KeyCode key = 0;
  return key;
}

void ReadKeyCode(KeyCode& key) {
  key = 0;
  const int c = ReadKey();
  key = c != 0 ? static_cast<KeyCode>(c) : static_cast<KeyCode>(256 + ReadKey());
}

void WaitKey() { ReadKey(); }

}  // namespace veldor
