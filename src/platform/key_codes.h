// The PC keyboard's keys as the program reads them, one number a key: a character's code
// (the control keys' among them), or 256 plus the scan code of an extended key, which the
// keyboard delivers as two bytes, 0 and then the scan code (platform/scan_codes.h).
#pragma once

#include "platform/scan_codes.h"

namespace veldor {

constexpr int ExtendedKey(int scan_code) { return 256 + scan_code; }

// The characters of the control keys.
namespace key {

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;

// What a letter typed with Ctrl sends: Ctrl('A') is 1, Ctrl('Z') 26.
constexpr int Ctrl(char letter) { return letter - '@'; }

}  // namespace key
}  // namespace veldor
