// Signals from outside while the terminal is ours. The handlers only note the signal; the
// key wait and the delays look at the note and act outside the handler, where curses may be
// used.
#pragma once

namespace veldor {

// Installs the handlers for SIGINT, SIGTERM, SIGHUP, SIGTSTP (and SIGCONT), before curses
// starts, so that curses leaves them to us.
void InstallSignalHandlers();
// Puts the default handling back.
void RestoreSignalHandlers();

// The signal that arrived and has not been taken yet (SIGINT, SIGTERM, SIGHUP or SIGTSTP),
// or 0. Taking it clears the note; an ending signal is kept until taken before a stop.
int TakePendingSignal();

// Stops the process as the default SIGTSTP would; returns when it is continued.
void StopProcess();

}  // namespace veldor
