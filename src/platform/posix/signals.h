// Signals from outside while the terminal is ours. The handlers only note the signal; the
// key wait and the delays look at the note and act outside the handler, where curses may be
// used.
#pragma once

namespace veldor {

// Installs the handlers, before curses starts, so that curses leaves these signals to us:
// SIGINT (Ctrl-Break), SIGTSTP (a stop), and every other signal that would end the process
// and arrives from outside (SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, the timers, the
// real-time signals …), so that the terminal is given back before the process ends.
void InstallSignalHandlers();
// Puts the default handling back.
void RestoreSignalHandlers();

// The signal that arrived and has not been taken yet (SIGINT, SIGTSTP or an ending one),
// or 0. Taking it clears the note; an ending signal is kept until taken before a stop.
int TakePendingSignal();

// Stops the process as the default SIGTSTP would; returns when it is continued.
void StopProcess();

}  // namespace veldor
