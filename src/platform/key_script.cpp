/*
 * Turns a key script into a list of steps, reading left to right and cutting what it has used off
 * the front of the view. Names in braces go to KeyNamed, which tries the table, then ^A to ^Z,
 * then the numbered function keys. A script with a fault throws std::invalid_argument, so no
 * partial list is returned.
 */
#include "platform/key_script.h"

#include <algorithm>
#include <stdexcept>

#include "platform/key_codes.h"

namespace veldor {
namespace {

using Kind = ScriptStep::Kind;

struct NamedKey {
  std::string_view name;
  int key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", key::kEnter},
    {"Esc", key::kEsc},
    {"Tab", key::kTab},
    {"Bksp", key::kBackspace},
    {"Up", ExtendedKey(scan::kUp)},
    {"Down", ExtendedKey(scan::kDown)},
    {"Left", ExtendedKey(scan::kLeft)},
    {"Right", ExtendedKey(scan::kRight)},
    {"PgUp", ExtendedKey(scan::kPgUp)},
    {"PgDn", ExtendedKey(scan::kPgDn)},
    {"Home", ExtendedKey(scan::kHome)},
    {"End", ExtendedKey(scan::kEnd)},
    {"Ins", ExtendedKey(scan::kInsert)},
    {"Del", ExtendedKey(scan::kDelete)},
    {"F11", ExtendedKey(scan::kF11)},
    {"F12", ExtendedKey(scan::kF12)},
};

ScriptStep KeyNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return {Kind::kKey, "", named.key};
  }
  if (name.size() == 2 && name[0] == '^' && name[1] >= 'A' && name[1] <= 'Z') {
    return {Kind::kControl, "", key::Ctrl(name[1])};
  }
  // F1–F10, by their number alone.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    // F5 gives 5 and so kF1 + 4; of the three-character names only F10 counts here, and others
    // such as F13 give 0 and fall through to the throw.
    const int number = name.size() == 2 ? name[1] - '0' : name == "F10" ? 10 : 0;
    if (number >= 1) return {Kind::kKey, "", ExtendedKey(scan::kF1 + number - 1)};
  }
  throw std::invalid_argument("no key {" + std::string(name) + "} in a key script");
}

}  // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  while (!script.empty()) {
    // Must be tested before the single brace, which would take the second { as part of a key's
    // name.
    if (script.starts_with("{{")) {
      steps.push_back({Kind::kText, "{"});
      script.remove_prefix(2);
    } else if (script[0] == '{') {
      const std::size_t end = script.find('}');
      if (end == std::string_view::npos) {
        throw std::invalid_argument("an unclosed brace in the key script \"" + std::string(script) + "\"");
      }
      // For {Up} the closing brace is at 3, so the name is the 2 characters from 1; {} gives an
      // empty name, which throws.
      steps.push_back(KeyNamed(script.substr(1, end - 1)));
      script.remove_prefix(end + 1);
    } else if (script[0] == '\n') {
      steps.push_back({Kind::kKey, "", 13});
      script.remove_prefix(1);
    } else {
      // With no brace or line end left, npos is cut to the size. The first character is neither,
      // so at least one is taken and the loop moves on; a lone } is plain text.
      const std::size_t end = std::min(script.find_first_of("{\n"), script.size());
      steps.push_back({Kind::kText, std::string(script.substr(0, end))});
      script.remove_prefix(end);
    }
  }
  return steps;
}

}  // namespace veldor
