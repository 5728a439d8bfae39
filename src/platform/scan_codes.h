// PC keyboard scan codes of the extended keys, the second byte after a 0.
#pragma once

namespace veldor::scan {

inline constexpr int kF1 = 59;  // F1–F10 are 59–68
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPgUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPgDn = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;

}  // namespace veldor::scan
