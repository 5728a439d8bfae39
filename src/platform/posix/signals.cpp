#include "platform/posix/signals.h"

#include <signal.h>

#include <csignal>
#include <cstdlib>

#include "platform/host.h"

namespace veldor::posix {
namespace {

// What the handlers note, the only state of a host that a signal handler reaches: a
// handler may only write a volatile sig_atomic_t, and it knows no host object. One note
// per kind, so that an ending signal is not lost behind a stop.
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_stop = 0;

// SIGINT, which is Ctrl-Break, and every signal whose default ends the process and that
// comes from outside the program: each is noted and acted on in the key wait. The faults
// of the program's own code (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS) are not among
// them: a handler that only notes such a fault returns to the faulting instruction and
// meets it again.
constexpr int kEndingSignals[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGABRT,   SIGPIPE, SIGALRM,
    SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// Calls the action for every ending signal: the fixed ones and the real-time signals,
// which also end the process by default.
template <typename Action>
void ForEachEndingSignal(Action action) {
  for (int s : kEndingSignals) action(s);
#ifdef SIGRTMIN
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) action(s);
#endif
}

extern "C" void NoteSignal(int signal) {
  if (signal == SIGTSTP) {
    g_stop = 1;
  } else if (g_end_signal == 0) {
    g_end_signal = signal;
  }
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait that a signal interrupts returns, and the waiter looks at it.
  action.sa_flags = 0;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallSignalHandlers() {
  g_end_signal = 0;
  g_stop = 0;
  ForEachEndingSignal([](int s) { Handle(s, NoteSignal); });
  Handle(SIGTSTP, NoteSignal);
}

void RestoreSignalHandlers() {
  ForEachEndingSignal([](int s) { Handle(s, SIG_DFL); });
  Handle(SIGTSTP, SIG_DFL);
}

int TakePendingSignal() {
  if (const int s = g_end_signal; s != 0) {
    g_end_signal = 0;
    return s;
  }
  if (g_stop != 0) {
    g_stop = 0;
    return SIGTSTP;
  }
  return 0;
}

void StopProcess() {
  Handle(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  // Here again after SIGCONT.
  Handle(SIGTSTP, NoteSignal);
}

void EndAsSignal(Host& host, int signal) {
  host.Stop();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Only a signal whose default is not to end the process comes back here.
  std::exit(128 + signal);
}

}  // namespace veldor::posix
