#include "platform/exit.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/host.h"

namespace veldor {
namespace {

// A host's End never returns; the compiler cannot see that through the virtual call.
[[noreturn]] void EndOn(Host& host, int code) {
  host.End(code);
  std::abort();
}

}  // namespace

void ProgramExit(int code) { EndOn(CurrentHost(), code); }

void RuntimeErrorExit(int code) {
  Host& host = CurrentHost();
  host.Stop();
  // The location names the place of the fault in the program: here, the allocator.
  char message[48];
  std::snprintf(message, sizeof message, "Runtime error %03d at 0001:0203.\r\n", code);
  host.PrintClosingMessage(message);
  EndOn(host, code);
}

void StopOnOutOfMemory() {
  // The new-handler runs where the allocation failed, before anything unwinds. A bad_alloc
  // let through instead ends in std::terminate wherever it meets a noexcept function or a
  // destructor, before a catch at the top could see it. A nothrow new (a window record)
  // comes here too.
  std::set_new_handler([] { RuntimeErrorExit(203); });
}

}  // namespace veldor
