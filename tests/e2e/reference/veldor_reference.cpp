// The terminal build's screen after a key script, as JSON: the reference the browser tests
// compare the page with, so that the terminal and the browser host cannot drift apart.
//
//   veldor_reference STEP...
//
// starts the built program in an 80 × 25 pseudo-terminal (xterm-256color, read by libvterm),
// waits for its first screen, then types each step and waits until the program has finished
// drawing. A step is a key script in the notation of platform/key_script.h, as the in-process
// tests type them. It prints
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
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/key_script.h"
#include "platform/scan_codes.h"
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

// The keys named in a script as the terminal's own.
struct TerminalKey {
  int pc_key;
  VTermKey key;
};

constexpr TerminalKey kTerminalKeys[] = {
    {13, VTERM_KEY_ENTER},
    {27, VTERM_KEY_ESCAPE},
    {9, VTERM_KEY_TAB},
    {8, VTERM_KEY_BACKSPACE},
    {ExtendedKey(scan::kUp), VTERM_KEY_UP},
    {ExtendedKey(scan::kDown), VTERM_KEY_DOWN},
    {ExtendedKey(scan::kLeft), VTERM_KEY_LEFT},
    {ExtendedKey(scan::kRight), VTERM_KEY_RIGHT},
    {ExtendedKey(scan::kPgUp), VTERM_KEY_PAGEUP},
    {ExtendedKey(scan::kPgDn), VTERM_KEY_PAGEDOWN},
    {ExtendedKey(scan::kHome), VTERM_KEY_HOME},
    {ExtendedKey(scan::kEnd), VTERM_KEY_END},
    {ExtendedKey(scan::kInsert), VTERM_KEY_INS},
    {ExtendedKey(scan::kDelete), VTERM_KEY_DEL},
    {ExtendedKey(scan::kF11), static_cast<VTermKey>(VTERM_KEY_FUNCTION(11))},
    {ExtendedKey(scan::kF12), static_cast<VTermKey>(VTERM_KEY_FUNCTION(12))},
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "veldor_reference: %s\n", message.c_str());
  std::exit(2);
}

VTermKey TerminalKeyOf(int pc_key) {
  for (const TerminalKey& named : kTerminalKeys) {
    if (named.pc_key == pc_key) return named.key;
  }
  const int f1 = ExtendedKey(scan::kF1);
  if (pc_key >= f1 && pc_key < f1 + 10) return static_cast<VTermKey>(VTERM_KEY_FUNCTION(pc_key - f1 + 1));
  Fail("no terminal key for the key " + std::to_string(pc_key));
}

std::vector<ScriptKey> ParseScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  try {
    steps = ParseKeyScript(script);
  } catch (const std::invalid_argument& e) {
    Fail(e.what());
  }
  std::vector<ScriptKey> keys;
  for (const ScriptStep& step : steps) {
    switch (step.kind) {
      case ScriptStep::Kind::kText:
        // A run of text up to the next key the terminal encodes: typed in one go.
        keys.push_back({step.text});
        break;
      case ScriptStep::Kind::kControl:
        keys.push_back({std::string(1, static_cast<char>(step.key))});
        break;
      case ScriptStep::Kind::kKey:
        keys.push_back({"", TerminalKeyOf(step.key)});
        break;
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
