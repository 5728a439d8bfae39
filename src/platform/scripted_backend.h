// A keyboard that types a prepared script and a screen that is never shown: the backend of
// the in-process tests and fuzz targets. A script that runs out of keys throws
// KeyScriptExhausted, so a test that waits for a key it never gets fails at once.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

  // From now on the screen notes are kept, each as its JSON text, for a test to read; the
  // notes kept before are dropped.
  void KeepNotes() {
    keep_notes_ = true;
    notes_.clear();
  }
  const std::vector<std::string>& Notes() const { return notes_; }
  void Note(const ScreenNote& note) override;

 private:
  std::deque<int> keys_;
  bool keep_notes_ = false;
  std::vector<std::string> notes_;
};

}  // namespace veldor
