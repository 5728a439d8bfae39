// Keys as one number: the character code, or 256 plus the scan code of an extended key.
#pragma once

#include <cstdint>

namespace veldor {

using KeyCode = std::int16_t;

inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEsc = 27;
inline constexpr KeyCode kKeyUp = 328;
inline constexpr KeyCode kKeyPgUp = 329;
inline constexpr KeyCode kKeyLeft = 331;
inline constexpr KeyCode kKeyRight = 333;
inline constexpr KeyCode kKeyDown = 336;
inline constexpr KeyCode kKeyPgDn = 337;

// Waits for a key and returns its code; an extended key's two bytes are read as one code.
KeyCode ReadKeyCode();

// The closing wait of a dialog: one raw key read, the key discarded. An extended key's
// second byte stays for the next read.
void WaitKey();

}  // namespace veldor
