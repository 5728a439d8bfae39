#include <array>
#include <string>
#include <string_view>

#include "menus/program_screens.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/screen_notes.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr char kShade = static_cast<char>(177);  // ▒
constexpr char kTripleBar = static_cast<char>(240);  // ≡
constexpr int kShadedCells = 23 * kScreenWidth;  // rows 2 to 24

constexpr std::string_view kBlankLogoRow =
    "                                                                  ";
// The product name in slanted letters.
constexpr std::array<std::string_view, 3> kLogo = {
    R"(     \ \   / / /-----/ / /      /-----\    /-----\   /-----\      )",
    R"(      \ \ / / / /---  / /      / /   / /  / /   / / / /__/ /      )",
    R"(       \_I_/ /_/____ /_/____  /_/___/_/   \_\___/_/ /_/  \_\      )",
};

constexpr std::array<std::string_view, 8> kAuthorsBox = {
    "                                    "_cp,
    "               Autoři               "_cp,
    "  Tým VELDOR => veldor@example.org  "_cp,
    "                                    "_cp,
    "                                    "_cp,
    " V případě jakýchkoliv stížností si "_cp,
    "  stěžujte na nejbližší lampárně.   "_cp,
    "                                    "_cp,
};

// The key line on row 25: each label where it stands and the keys it names, as the menus
// read them. Its row is written from column 2 to the last label's end, blanks between.
constexpr int kKeyLineRow = 25;
constexpr int kKeyLineStart = 2;
constexpr std::array<KeyLabel, 4> kKeyLine = {{
    {"KONEC <ESC>"_cp, 6, kKeyLineRow, {"Esc"}},
    {"HLAVNÍ MENU <TAB>"_cp, 21, kKeyLineRow, {"Tab"}},
    {"POHYB <ŠIPKY>"_cp, 43, kKeyLineRow, {"Up", "Down"}},
    {"POTVRDIT <ENTER>"_cp, 60, kKeyLineRow, {"Enter"}},
}};
constexpr std::string_view kTitle = "V E L D O R"_cp;

template <std::size_t N>
constexpr bool AllOfWidth(const std::array<std::string_view, N>& rows, std::size_t width) {
  for (std::string_view row : rows) {
    if (row.size() != width) return false;
  }
  return true;
}
static_assert(kBlankLogoRow.size() == 66 && AllOfWidth(kLogo, 66));
static_assert(AllOfWidth(kAuthorsBox, 36));

// The column of a label's last cell.
constexpr int EndColumn(const KeyLabel& label) { return label.column + static_cast<int>(label.text.size()) - 1; }

// The labels on the key line's row in order along it, a blank at least between two, all on
// the screen.
constexpr bool KeyLineFits() {
  int first_free = kKeyLineStart;
  for (const KeyLabel& label : kKeyLine) {
    if (label.row != kKeyLineRow || label.column < first_free) return false;
    first_free = EndColumn(label) + 2;
  }
  return EndColumn(kKeyLine.back()) <= kScreenWidth;
}
static_assert(KeyLineFits());

// The key line's row from its start: each label at its column, blanks before it.
std::string KeyLine() {
  std::string line;
  for (const KeyLabel& label : kKeyLine) {
    line.resize(static_cast<std::size_t>(label.column - kKeyLineStart), ' ');
    line += label.text;
  }
  return line;
}

std::string BarRow() { return ' ' + std::string(64, kTripleBar) + ' '; }

}  // namespace

void SplashScreen() {
  CursorOff();
  SetTextBackground(kLightGrey);
  ClearWindow();
  SetTextBackground(kCyan);
  Write(std::string(kScreenWidth, ' '));
  SetTextBackground(kLightGrey);
  SetTextColor(kDarkGrey);
  Write(std::string(kShadedCells, kShade));

  SetTextColor(kBlack);
  WriteAt(8, 16, kBlankLogoRow);
  for (int k = 0; k < 3; ++k) WriteAt(8, 17 + k, kLogo[static_cast<std::size_t>(k)]);
  WriteAt(8, 20, BarRow());
  WriteAt(8, 21, kBlankLogoRow);
  for (int k = 0; k < 8; ++k) WriteAt(38, 5 + k, kAuthorsBox[static_cast<std::size_t>(k)]);
  WriteAt(kKeyLineStart, kKeyLineRow, KeyLine());

  SetTextBackground(kCyan);
  WriteAt(34, 1, kTitle);
  CursorOff();

  // In words: the whole screen, the name without its letter spacing, the authors' box and
  // the key line; the shading and the logo's strokes say nothing.
  NoteOpen(WindowKind::kScreen, 1, 1, kScreenWidth, kScreenHeight);
  std::string name(kTitle);
  std::erase(name, ' ');
  NoteSplash(name, kAuthorsBox[2], std::string(kAuthorsBox[5]) + std::string(kAuthorsBox[6]),
             kKeyLine);
}

}  // namespace veldor
