// Raw key reads, as the PC keyboard delivers them: one byte per call, an extended key as a
// 0 followed by its scan code. Ctrl-C is the PC's Ctrl-Break: it ends the program.
#pragma once

namespace veldor {

inline constexpr int kCtrlBreak = 3;

// Presents the screen, waits for a key and returns one byte of it.
int ReadKey();

// Ctrl-Break: the waiting keys are discarded, "^C" and a line end are written, and the
// program ends with exit code 255.
[[noreturn]] void CtrlBreak();

}  // namespace veldor
