/*
 * Turns a script into the bytes a PC keyboard would deliver and hands them out one at a time. Type
 * translates names in braces, line breaks and UTF-8 text and appends the result to a queue through
 * TypeRaw; ReadKey takes from its front. Scripts typed one after another are therefore read in
 * that order.
 */
#include "platform/scripted_backend.h"

#include <array>
#include <string>

#include "platform/code_page.h"
#include "platform/scan_codes.h"

namespace veldor {
namespace {

struct NamedKey {
  std::string_view name;
  int code;  // a character, or 256 + scan code for an extended key
};

constexpr std::array<NamedKey, 13> kNamedKeys{{
    {"Enter", 13},
    {"Esc", 27},
    {"Tab", 9},
    {"Bksp", 8},
    {"Up", 256 + scan::kUp},
    {"Down", 256 + scan::kDown},
    {"Left", 256 + scan::kLeft},
    {"Right", 256 + scan::kRight},
    {"PgUp", 256 + scan::kPgUp},
    {"PgDn", 256 + scan::kPgDn},
    {"Home", 256 + scan::kHome},
    {"End", 256 + scan::kEnd},
    {"Ins", 256 + scan::kInsert},
}};

// The result is a character code below 256, or 256 plus a scan code, which Type takes apart again.
// For "^C" it is 'C' - '@' = 67 - 64 = 3.
int KeyByName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.code;
  }
  if (name == "Del") return 256 + scan::kDelete;
  if (name.size() == 2 && name[0] == '^' && name[1] >= 'A' && name[1] <= 'Z') return name[1] - '@';
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = std::stoi(std::string(name.substr(1)));
    if (n >= 1 && n <= 10) return 256 + scan::kF1 + n - 1;
    if (n == 11) return 256 + scan::kF11;
    if (n == 12) return 256 + scan::kF12;
  }
  throw std::invalid_argument("unknown key name in script: " + std::string(name));
}

}  // namespace

void ScriptedBackend::TypeRaw(int byte) { keys_.push_back(byte); }

void ScriptedBackend::Type(std::string_view script) {
  std::size_t i = 0;
  while (i < script.size()) {
    if (script[i] == '{') {
      // Tested before the search for a closing brace, so that {{ types a single { and needs no }.
      if (i + 1 < script.size() && script[i + 1] == '{') {
        TypeRaw('{');
        i += 2;
        continue;
      }
      const std::size_t close = script.find('}', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed { in script");
      const int code = KeyByName(script.substr(i + 1, close - i - 1));
      // An extended key takes two entries, 0 and then its scan code, so KeysLeft counts it twice.
      if (code >= 256) {
        TypeRaw(0);
        TypeRaw(code - 256);
      } else {
        TypeRaw(code);
      }
      i = close + 1;
      continue;
    }
    if (script[i] == '\n') {
      TypeRaw(13);
      ++i;
      continue;
    }
    // One UTF-8 character, typed as its code-page byte ('?' where the page has none).
    const Utf8Character c = DecodeUtf8(script, i);
    const int byte = c.valid ? UnicodeToCodePage(c.code) : -1;
    TypeRaw(byte < 0 ? '?' : byte);
    i += c.length;
  }
}

int ScriptedBackend::ReadKey() {
  if (keys_.empty()) throw KeyScriptExhausted();
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace veldor
