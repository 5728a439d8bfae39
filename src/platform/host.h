// The terminal backend: presents the screen memory on the terminal through curses and reads
// the keyboard, translating keys to what the PC keyboard delivers. Every way out (normal
// end, Ctrl-C, SIGTERM, SIGHUP, a fatal error) gives the terminal back as it was.
#pragma once

#include <string>

namespace veldor {

// Takes over the terminal on standard input/output and makes it the current backend.
// False, with a one-line reason, when standard input is not a terminal or curses cannot
// drive it; nothing has been drawn then.
bool StartTerminal(std::string& error);

// Gives the terminal back: curses ended, cursor visible, the shell's screen restored.
// Harmless when the terminal was not started or has been given back already.
void StopTerminal();

// Hands the terminal to an outside program for a while, and takes it back.
void SuspendTerminal();
void ResumeTerminal();

}  // namespace veldor
