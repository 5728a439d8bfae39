#include "platform/exit.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

namespace veldor {
namespace {

std::function<void()>& Cleanup() {
  static std::function<void()> cleanup;
  return cleanup;
}

ClosingMessageOutput& MessageOutput() {
  static ClosingMessageOutput output;
  return output;
}

ExitHandler& Handler() {
  static ExitHandler handler;
  return handler;
}

}  // namespace

void SetExitCleanup(std::function<void()> cleanup) { Cleanup() = std::move(cleanup); }

void RunExitCleanup() {
  if (auto cleanup = std::exchange(Cleanup(), nullptr)) cleanup();
}

void RunExitCleanupOnTerminate() {
  static const std::terminate_handler previous = std::set_terminate([] {
    RunExitCleanup();
    if (previous) previous();
    std::abort();
  });
}

void PrintClosingMessage(std::string_view utf8) {
  if (MessageOutput()) {
    MessageOutput()(utf8);
    return;
  }
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

void SetClosingMessageOutput(ClosingMessageOutput output) { MessageOutput() = std::move(output); }

void SetExitHandler(ExitHandler handler) { Handler() = std::move(handler); }

void ProgramExit(int code) {
  if (Handler()) Handler()(code);
  RunExitCleanup();
  std::exit(code);
}

void RuntimeErrorExit(int code) {
  RunExitCleanup();
  // The location names the place of the fault in the program: here, the allocator.
  char message[48];
  std::snprintf(message, sizeof message, "Runtime error %03d at 0001:0203.\r\n", code);
  PrintClosingMessage(message);
  ProgramExit(code);
}

void SignalExit(int signal) {
  if (Handler()) Handler()(128 + signal);
  RunExitCleanup();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // Only a signal whose default is not to end the process comes back here.
  std::exit(128 + signal);
}

void StopOnOutOfMemory() {
  // The new-handler runs where the allocation failed, before anything unwinds. A bad_alloc
  // let through instead ends in std::terminate wherever it meets a noexcept function or a
  // destructor, before a catch at the top could see it. A nothrow new (a window record)
  // comes here too.
  std::set_new_handler([] { RuntimeErrorExit(203); });
}

}  // namespace veldor
