#include "platform/exit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace veldor {
namespace {

std::function<void()>& Cleanup() {
  static std::function<void()> cleanup;
  return cleanup;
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

void SetExitHandler(ExitHandler handler) { Handler() = std::move(handler); }

void ProgramExit(int code) {
  if (Handler()) Handler()(code);
  RunExitCleanup();
  std::exit(code);
}

void RuntimeErrorExit(int code) {
  RunExitCleanup();
  // The location names the place of the fault in the program: here, the window allocator.
  std::fprintf(stderr, "Runtime error %03d at 0001:0203.\r\n", code);
  ProgramExit(code);
}

}  // namespace veldor
