// The terminal build's screen after a key script, as JSON: the reference the browser tests
// compare the page with, so that the terminal and the browser host cannot drift apart.
//
//   veldor_reference STEP...
//
// starts the built program in an 80 × 25 pseudo-terminal (xterm-256color, read by libvterm),
// waits for its first screen, then types each step and waits until the program has finished
// drawing. A step is a key script in the notation of the scripted keyboard: text typed as it
// stands, "\n" for Enter, {Enter} {Esc} {Tab} {Bksp} {Up} {Down} {Left} {Right} {PgUp}
// {PgDn} {Home} {End} {Ins} {Del} {F1}…{F12}, {^A}…{^Z}, {{ for a brace. It prints
//
//   {"screens": [SCREEN, ...], "exit": null | CODE}
//
// with one SCREEN after each step for as long as the program runs (after it has ended its
// screen is the shell's again, so none follows) and the exit code once it has ended. A SCREEN
// is {"text": [25 rows of 80 characters], "fg": [25 rows], "bg": [25 rows], "cursor":
// {"visible": B, "column": C, "row": R}}: one character per cell in "fg" and "bg", the
// cell's colour as a hex digit.
//
// The colours are the xterm palette's indices in ANSI order (0 black, 1 red, 2 green, 3
// brown, 4 blue, 5 magenta, 6 cyan, 7 light grey, 8–15 their bright forms), which is what
// the terminal receives under xterm-256color (SGR 30–37 and 90–97 for curses' colours) and
// what the browser host writes (SGR 38;5;N and 48;5;N): a PC colour c is index
// PaletteIndex(c) of platform/palette.h in both. "." is the terminal's default colour, "?"
// anything else (neither host sends one).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "pty_terminal.h"

namespace veldor::e2e {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// One key of a script: bytes typed as they stand, or a key the terminal encodes itself.
struct ScriptKey {
  std::string bytes;
  VTermKey key = VTERM_KEY_NONE;
};

struct NamedKey {
  std::string_view name;
  VTermKey key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", VTERM_KEY_ENTER}, {"Esc", VTERM_KEY_ESCAPE}, {"Tab", VTERM_KEY_TAB},
    {"Bksp", VTERM_KEY_BACKSPACE}, {"Up", VTERM_KEY_UP}, {"Down", VTERM_KEY_DOWN},
    {"Left", VTERM_KEY_LEFT}, {"Right", VTERM_KEY_RIGHT}, {"PgUp", VTERM_KEY_PAGEUP},
    {"PgDn", VTERM_KEY_PAGEDOWN}, {"Home", VTERM_KEY_HOME}, {"End", VTERM_KEY_END},
    {"Ins", VTERM_KEY_INS}, {"Del", VTERM_KEY_DEL},
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "veldor_reference: %s\n", message.c_str());
  std::exit(2);
}

ScriptKey KeyNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return {"", named.key};
  }
  if (name.size() == 2 && name[0] == '^' && name[1] >= 'A' && name[1] <= 'Z') {
    return {std::string(1, static_cast<char>(name[1] - 'A' + 1))};
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const int number = std::atoi(std::string(name.substr(1)).c_str());
    if (number >= 1 && number <= 12 && std::to_string(number) == name.substr(1)) {
      return {"", static_cast<VTermKey>(VTERM_KEY_FUNCTION(number))};
    }
  }
  Fail("no key {" + std::string(name) + "}");
}

std::vector<ScriptKey> ParseScript(std::string_view script) {
  std::vector<ScriptKey> keys;
  while (!script.empty()) {
    if (script.starts_with("{{")) {
      keys.push_back({"{"});
      script.remove_prefix(2);
    } else if (script[0] == '{') {
      const std::size_t end = script.find('}');
      if (end == std::string_view::npos) Fail("an unclosed brace in \"" + std::string(script) + "\"");
      keys.push_back(KeyNamed(script.substr(1, end - 1)));
      script.remove_prefix(end + 1);
    } else if (script[0] == '\n') {
      keys.push_back({"", VTERM_KEY_ENTER});
      script.remove_prefix(1);
    } else {
      // A run of text up to the next key the terminal encodes: typed in one go.
      const std::size_t end = script.find_first_of("{\n");
      keys.push_back({std::string(script.substr(0, end))});
      script.remove_prefix(end == std::string_view::npos ? script.size() : end);
    }
  }
  return keys;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

char ColourDigit(int index) {
  if (index < 0) return '.';
  if (index > 15) return '?';
  return "0123456789abcdef"[index];
}

std::string JsonRows(const std::vector<std::string>& rows) {
  std::string out = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n    " : "\n    ") + JsonString(rows[i]);
  return out + "]";
}

std::string ScreenJson(const PtyTerminal& terminal) {
  std::vector<std::string> text;
  std::vector<std::string> foreground;
  std::vector<std::string> background;
  for (int row = 1; row <= kRows; ++row) {
    text.push_back(terminal.RowPart(row, 1, kColumns));
    std::string fg;
    std::string bg;
    for (int column = 1; column <= kColumns; ++column) {
      const CellColours colours = terminal.Colours(column, row);
      fg += ColourDigit(colours.foreground);
      bg += ColourDigit(colours.background);
    }
    foreground.push_back(fg);
    background.push_back(bg);
  }
  const auto [column, row] = terminal.CursorPosition();
  return "{\"text\": " + JsonRows(text) + ",\n  \"fg\": " + JsonRows(foreground) + ",\n  \"bg\": " +
         JsonRows(background) + ",\n  \"cursor\": {\"visible\": " + (terminal.CursorVisible() ? "true" : "false") +
         ", \"column\": " + std::to_string(column) + ", \"row\": " + std::to_string(row) + "}}";
}

int Run(const std::vector<std::string>& steps) {
  std::vector<std::vector<ScriptKey>> scripts;
  for (const std::string& step : steps) scripts.push_back(ParseScript(step));

  PtyTerminal terminal(VELDOR_BINARY_DIR, kProgram, kColumns, kRows);
  // The first screen is complete once the main menu stands on the splash.
  const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
  while (!terminal.Shows("MATEMATIKA") && !terminal.Closed() && std::chrono::steady_clock::now() < deadline) {
    terminal.Pump(std::chrono::milliseconds(20));
  }
  if (!terminal.Shows("MATEMATIKA")) Fail("the program showed no main menu:\n" + terminal.ScreenText());
  terminal.Settle();

  std::vector<std::string> screens;
  for (const std::vector<ScriptKey>& script : scripts) {
    for (const ScriptKey& key : script) {
      if (terminal.Closed()) break;
      if (key.key != VTERM_KEY_NONE) {
        terminal.Press(key.key);
      } else {
        terminal.Send(key.bytes);
      }
      // An Esc is read before the next key is typed: a curses program takes an Esc
      // followed at once by another key for Alt with that key. Other keys wait in the
      // keyboard queue as a user's typing ahead does.
      if (key.key == VTERM_KEY_ESCAPE || key.bytes == "\x1b") terminal.Settle();
      terminal.Pump();
    }
    terminal.Settle();
    if (terminal.Closed()) break;
    screens.push_back(ScreenJson(terminal));
  }

  std::string exit = "null";
  if (terminal.Closed()) {
    const std::optional<int> code = terminal.WaitForExit();
    exit = code ? std::to_string(*code) : "null";
  }
  std::string out = "{\"screens\": [";
  for (std::size_t i = 0; i < screens.size(); ++i) out += (i ? ",\n " : "\n ") + screens[i];
  out += "],\n\"exit\": " + exit + "}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

}  // namespace
}  // namespace veldor::e2e

int main(int argc, char** argv) { return veldor::e2e::Run(std::vector<std::string>(argv + 1, argv + argc)); }
