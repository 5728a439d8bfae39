#include "platform/terminal/signals.h"

#include <signal.h>

#include <csignal>

namespace veldor {
namespace {

// One note per kind, so that an ending signal is not lost behind a stop.
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_stop = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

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
  for (int s : kEndingSignals) Handle(s, NoteSignal);
  Handle(SIGTSTP, NoteSignal);
}

void RestoreSignalHandlers() {
  for (int s : kEndingSignals) Handle(s, SIG_DFL);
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

}  // namespace veldor
