// A keyboard that types a prepared script and a screen that is never shown: the host of the
// in-process tests, fuzz targets, benchmarks and the picture tool. It starts, stops and
// hands over nothing, starts no outside program, and answers for its system as a terminal
// on a POSIX system does, where the tests can change that. A script that runs out of keys
// throws KeyScriptExhausted, so a test that waits for a key it never gets fails at once; an
// ending throws ProgramEnded.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace veldor {

struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("the key script ran out of keys") {}
};

// Thrown by the scripted host where a real one would end the program, so that the caller
// sees the exit code.
struct ProgramEnded {
  int code;
};

class ScriptedHost : public Host {
 public:
  // Appends the keys of a script in the notation of platform/key_script.h, Czech letters
  // through the code page.
  void Type(std::string_view script);
  // Appends one raw byte as the keyboard would deliver it.
  void TypeRaw(int byte);
  std::size_t KeysLeft() const { return keys_.size(); }

  // From now on the screen notes are kept, each as its JSON text, for a test to read; the
  // notes kept before are dropped.
  void KeepNotes() {
    keep_notes_ = true;
    notes_.clear();
  }
  const std::vector<std::string>& Notes() const { return notes_; }

  // What the about box tells of the build from now on.
  void SetBuiltWith(std::string_view built_with) { built_with_ = built_with; }
  // What ShowsCodePage answers from now on (false at first, as a terminal answers).
  void SetShowsCodePage(bool shows) { shows_code_page_ = shows; }

  std::optional<std::string> Start() override { return std::nullopt; }
  void Stop() override {}
  void Suspend() override {}
  void Resume() override {}

  int ReadKey() override;
  void DiscardKeys() override { keys_.clear(); }
  void Present() override {}
  void RingBell() override {}
  void Sleep(int) override {}
  void Note(const ScreenNote& note) override;
  [[noreturn]] void End(int code) override { throw ProgramEnded{code}; }

  HostSystem System() const override { return HostSystem::kUnix; }
  std::string_view BuiltWith() const override { return built_with_; }
  bool ShowsCodePage() const override { return shows_code_page_; }
  std::string ProgramDirectory(const char*) const override { return ""; }
  StartResult StartProgram(const std::string&, const std::string&) override { return StartResult::kFileNotFound; }
  bool UserReadsCzech() const override { return false; }

 private:
  std::deque<int> keys_;
  bool keep_notes_ = false;
  std::vector<std::string> notes_;
  std::string built_with_ = "C++";
  bool shows_code_page_ = false;
};

}  // namespace veldor
