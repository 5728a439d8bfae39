#include "platform/backend.h"

#include <stdexcept>

namespace veldor {
namespace {

// Before a real backend is set: nothing to show, no keys to read.
class NullBackend final : public Backend {
 public:
  int ReadKey() override { throw std::logic_error("no keyboard: no backend was set"); }
  void DiscardKeys() override {}
  void Present() override {}
  void RingBell() override {}
  void Sleep(int) override {}
};

Backend& Null() {
  static NullBackend null_backend;
  return null_backend;
}

Backend*& Current() {
  static Backend* current = &Null();
  return current;
}

}  // namespace

Backend& CurrentBackend() { return *Current(); }

void SetBackend(Backend* backend) { Current() = backend ? backend : &Null(); }

}  // namespace veldor
