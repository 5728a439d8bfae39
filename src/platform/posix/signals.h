// Signals from outside while a host has the terminal. The handlers only note the signal;
// the host's key wait and delays look at the note and act outside the handler, where the
// terminal may be written to.
#pragma once

namespace veldor {

class Host;

namespace posix {

// Installs the handlers (a curses host: before curses starts, so that curses leaves these
// signals to it): SIGINT (Ctrl-Break), SIGTSTP (a stop), and every other signal that would
// end the process and arrives from outside (SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, the
// timers, the real-time signals …), so that the terminal is given back before the process
// ends.
void InstallSignalHandlers();
// Puts the default handling back.
void RestoreSignalHandlers();

// The signal that arrived and has not been taken yet (SIGINT, SIGTSTP or an ending one),
// or 0. Taking it clears the note; an ending signal is kept until taken before a stop.
int TakePendingSignal();

// Stops the process as the default SIGTSTP would; returns when it is continued.
void StopProcess();

// Ends the program as the signal would have ended it: the host gives the terminal back,
// then the signal is raised again with its default handling, so that whoever waits for
// the process (the shell) sees it killed by that signal. A signal whose default does not
// end the process ends it with the exit code 128 + the signal.
[[noreturn]] void EndAsSignal(Host& host, int signal);

}  // namespace posix
}  // namespace veldor
