#include <array>
#include <string>
#include <string_view>

#include "menus/program_screens.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

// Eleven rows as wide as the window and a shorter last one, so the text fills the window
// row by row without a line end and without scrolling. The eighth row tells what the
// program was built with on its host; the eleventh names the author, with "=>" and the
// address (the project is its only author); the last one, left to the second author, gives
// the version instead, which every host shows alike.
constexpr std::size_t kRowWidth = 38;
constexpr std::size_t kBuiltWithRow = 7;
constexpr std::string_view kBeforeBuiltWith = " mování  "_cp;
constexpr std::string_view kAfterBuiltWith = " dvěma"_cp;
static_assert(kBeforeBuiltWith.size() + Host::kLongestBuiltWith + kAfterBuiltWith.size() == kRowWidth);
constexpr std::array<std::string_view, 11> kAboutText = {
    " Program VELDOR je určen převážně pro "_cp,
    " žáky 2.stupně základních škol, který "_cp,
    " jim pomůže vyřešit běžné, ale časově "_cp,
    " náročné  úlohy  z oblasti Matematiky "_cp,
    " a Fyziky.  Tento  program  vznikl na "_cp,
    " přelomu dvou tisíciletí a byl vytvo- "_cp,
    " řen v integrovaném prostředí progra- "_cp,
    "",  // what the host was built with
    " programátory  amatéry. Sorry, teď už "_cp,
    " vlastně profesionály.                "_cp,
    " Tým VELDOR => veldor@example.org     "_cp,
};
constexpr std::string_view kVersionRow = " verze " VELDOR_VERSION;
constexpr std::size_t kLastRowWidth = 34;

constexpr bool AboutRowsFit() {
  for (std::size_t k = 0; k < kAboutText.size(); ++k) {
    if (k != kBuiltWithRow && kAboutText[k].size() != kRowWidth) return false;
  }
  return kVersionRow.size() <= kLastRowWidth;
}
static_assert(AboutRowsFit());

// The row that tells what the host was built with, its phrase padded to the row's width.
std::string BuiltWithRow() {
  std::string row = std::string(kBeforeBuiltWith) + Utf8ToCodePage(CurrentHost().BuiltWith());
  row.resize(kRowWidth - kAfterBuiltWith.size(), ' ');
  return row + std::string(kAfterBuiltWith);
}

}  // namespace

void AboutBox() {
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  CursorOn();
  OpenWindow(22, 6, 59, 17, WindowKind::kScreen);
  for (std::size_t k = 0; k < kAboutText.size(); ++k) {
    Write(k == kBuiltWithRow ? BuiltWithRow() : std::string(kAboutText[k]));
  }
  std::string last(kVersionRow);
  last.resize(kLastRowWidth, ' ');
  Write(last);
  CursorOff();
  ReadKey();
  CloseWindow();
  CursorOff();
}

}  // namespace veldor
