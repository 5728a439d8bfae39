#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace veldor {
namespace {

bool g_failing = false;

// What the standard operator new does, with a heap that can be made full.
void* Allocate(std::size_t size) {
  for (;;) {
    if (!g_failing) {
      if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void FailAllocations() { g_failing = true; }
void AllowAllocations() { g_failing = false; }

}  // namespace veldor

// Every plain form is replaced, deletes included, so that what these allocate is always
// given back to the same heap (the sanitizers' own operator new would not be). The aligned
// forms stay as they are, pairs of their own.
void* operator new(std::size_t size) { return veldor::Allocate(size); }
void* operator new[](std::size_t size) { return veldor::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return veldor::AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return veldor::AllocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
