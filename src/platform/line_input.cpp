/*
 * Collects a line from single key bytes while keeping the string and its echo in step: Append adds
 * to both, and each character removed is paired with one EraseLastEcho. The finished line goes
 * into the platform state, where the next call finds it for Ctrl-D and Ctrl-F.
 */
#include "platform/line_input.h"

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/platform_state.h"
#include "platform/screen_notes.h"

namespace veldor {
namespace {

std::string& PreviousLine() { return platform_state.previous_line; }

// Takes the last echoed character off the screen, also across a wrapped row.
void EraseLastEcho() {
  if (WhereX() > 1) {
    GotoXY(WhereX() - 1, WhereY());
  } else if (WhereY() > 1) {
    const TextWindowRect w = TextWindow();
    // Cursor columns count from the window's left edge, so its last column is its width: 5 to 75
    // gives 71.
    GotoXY(w.x2 - w.x1 + 1, WhereY() - 1);
  }
  const int x = WhereX();
  const int y = WhereY();
  WriteChar(' ');
  GotoXY(x, y);
}

void Append(std::string& line, char c) {
  if (line.size() >= kLineLimit) return;
  line += c;
  WriteChar(c);
}

}  // namespace

std::string ReadLine() {
  std::string line;
  const std::string& previous = PreviousLine();
  NoteAnswer(CursorScreenColumn(), CursorScreenRow());
  for (;;) {
    const auto c = static_cast<unsigned char>(ReadKey());
    switch (c) {
      case key::kEnter:
        NoteAnswerEnd();
        WriteLn();
        // The reference previous names this same string, so it is overwritten only once the line
        // is complete.
        PreviousLine() = line;
        return line;
      case key::kBackspace:
      case key::Ctrl('S'):
        if (!line.empty()) {
          line.pop_back();
          EraseLastEcho();
        }
        break;
      case key::kEsc:
      case key::Ctrl('A'):
        while (!line.empty()) {
          line.pop_back();
          EraseLastEcho();
        }
        break;
      case key::Ctrl('D'):
        // The current length is the index into the previous line, so typed characters replace
        // those at their positions.
        if (line.size() < previous.size()) Append(line, previous[line.size()]);
        break;
      case key::Ctrl('F'):
        while (line.size() < previous.size() && line.size() < kLineLimit) {
          Append(line, previous[line.size()]);
        }
        break;
      default:
        if (c >= ' ') Append(line, static_cast<char>(c));
        break;
    }
  }
}

}  // namespace veldor
