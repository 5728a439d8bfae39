// A keyboard that types a prepared script and a screen that is never shown: the backend of
// the in-process tests and fuzz targets. A script that runs out of keys throws
// KeyScriptExhausted, so a test that waits for a key it never gets fails at once.
//
// Script notation: UTF-8 text typed as it stands (Czech letters through the code page),
// "\n" for Enter, and names in braces for other keys: {Enter} {Esc} {Tab} {Bksp} {Up}
// {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del} {F1}…{F12}, {^A}…{^Z} for
// control keys, {{ for a brace.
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
  // Appends the keys of a script (notation above).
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
