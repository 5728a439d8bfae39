// Keys as one number (platform/key_codes.h): the character code, or 256 plus the scan code
// of an extended key. The keys the menus and dialogs react to, by name.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace veldor {

using KeyCode = std::int16_t;

inline constexpr KeyCode kKeyTab = key::kTab;
inline constexpr KeyCode kKeyEnter = key::kEnter;
inline constexpr KeyCode kKeyEsc = key::kEsc;
inline constexpr KeyCode kKeyUp = ExtendedKey(scan::kUp);
inline constexpr KeyCode kKeyPgUp = ExtendedKey(scan::kPgUp);
inline constexpr KeyCode kKeyLeft = ExtendedKey(scan::kLeft);
inline constexpr KeyCode kKeyRight = ExtendedKey(scan::kRight);
inline constexpr KeyCode kKeyDown = ExtendedKey(scan::kDown);
inline constexpr KeyCode kKeyPgDn = ExtendedKey(scan::kPgDn);

// Waits for a key and returns its code; an extended key's two bytes are read as one code.
KeyCode ReadKeyCode();

// The closing wait of a dialog: one raw key read, the key discarded. An extended key's
// second byte stays for the next read.
void WaitKey();

}  // namespace veldor
