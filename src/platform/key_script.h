// The notation of a key script, which the in-process tests type through the scripted
// keyboard and the end-to-end tests into a terminal: UTF-8 text typed as it stands, "\n"
// for Enter, and names in braces for other keys: {Enter} {Esc} {Tab} {Bksp} {Up} {Down}
// {Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del} {F1}…{F12}, {^A}…{^Z} for control
// keys, {{ for a brace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldor {

// One step of a script: a run of text, a control key, or a key named in braces.
struct ScriptStep {
  enum class Kind { kText, kControl, kKey };
  Kind kind;
  // kText: the text as typed, in UTF-8.
  std::string text;
  // kControl: the control character (1 for ^A … 26 for ^Z). kKey: the PC key, a character
  // (Enter 13, Esc 27, Tab 9, Bksp 8) or ExtendedKey of its scan code.
  int key = 0;
  bool operator==(const ScriptStep&) const = default;
};

// The steps of a script, a run of text reaching up to the next brace or line end ("{{" is a
// run of its own). Throws std::invalid_argument for an unknown name or an unclosed brace.
std::vector<ScriptStep> ParseKeyScript(std::string_view script);

}  // namespace veldor
