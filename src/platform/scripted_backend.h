// A keyboard that types a prepared script and a screen that is never shown: the backend of
// the in-process tests and fuzz targets. A script that runs out of keys throws
// KeyScriptExhausted, so a test that waits for a key it never gets fails at once.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/backend.h"

namespace veldor {

struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("the key script ran out of keys") {}
};

class ScriptedBackend final : public Backend {
 public:
  // Appends the keys of a script in the notation of platform/key_script.h, Czech letters
  // through the code page.
  void Type(std::string_view script);
  // Appends one raw byte as the keyboard would deliver it.
  void TypeRaw(int byte);
  std::size_t KeysLeft() const { return keys_.size(); }

  int ReadKey() override;
  void DiscardKeys() override { keys_.clear(); }
  void Present() override {}
  void RingBell() override {}
  void Sleep(int) override {}

 private:
  std::deque<int> keys_;
};

}  // namespace veldor
