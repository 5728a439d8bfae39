#include "platform/backend.h"

#include <stdexcept>

namespace veldor {
namespace {

// Before a real backend is set: nothing to show, no keys to read.
class NullBackend final : public Backend {
 public:
  int ReadKey() override { throw std::logic_error("no keyboard: no backend was set"); }
  bool KeyPressed() override { return false; }
  void DiscardKeys() override {}
  void Present() override {}
  void RingBell() override {}
  void Sleep(int) override {}
};

Backend*& Current() {
  static NullBackend null_backend;
  static Backend* current = &null_backend;
  return current;
}

}  // namespace

Backend& CurrentBackend() { return *Current(); }

void SetBackend(Backend* backend) {
  static NullBackend fallback;
  Current() = backend ? backend : &fallback;
}

}  // namespace veldor
