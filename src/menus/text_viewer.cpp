/*
 * Shows a text document page by page in a window below a header, until Enter closes both.
 * ShowTextFile works out the line range of each page once, then alternates between drawing a page
 * and waiting in ReadPagingKey. The page number lives in that loop alone, and ShowPage reopens the
 * file for each drawing, so no read position carries over.
 */
#include "menus/text_viewer.h"

#include <string>
#include <vector>

#include "dialog/fault.h"
#include "platform/console.h"
#include "platform/cp_text.h"
#include "platform/files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/screen_notes.h"
#include "screen/colours.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

constexpr std::string_view kHeader = " POHYB - PgUp, PgDown    ZPĚT DO MENU <ENTER>"_cp;
// The keys are read a byte at a time: PgUp arrives as 0 and its scan code, which is also
// the letter "I" (PgDn's "Q"), and either pages.
constexpr int kPreviousPage = scan::kPgUp;
constexpr int kNextPage = scan::kPgDn;
constexpr int kLeave = key::kEnter;

struct Page {
  int first;
  int last;
};

std::vector<Page> PageTable(const TextViewer& viewer) {
  std::vector<Page> pages;
  for (int p = 1; p <= viewer.pages; ++p) pages.push_back({kPageRows * p - 18, kPageRows * p});
  pages.back().last = viewer.last_line;
  return pages;
}

void ShowPage(const TextViewer& viewer, const Page& page) {
  ClearWindow();
  TextFile file;
  const std::string name(viewer.file);
  if (!file.Open(name)) throw Fault{kFaultFileMissing, name};
  for (int i = 1; i < page.first; ++i) file.ReadLine();
  WriteTextLines(file, page.last - page.first + 1, viewer.leading_blank);
  file.Close();
}

int ReadPagingKey() {
  for (;;) {
    const int c = ReadKey();
    if (c == kLeave || c == kPreviousPage || c == kNextPage) return c;
  }
}

}  // namespace

void WriteTextLines(TextFile& file, int count, bool leading_blank) {
  for (int i = 1; i <= count; ++i) {
    std::string line = file.ReadLine();
    for (char& c : line) {
      // Without the cast, letters above 127 would be negative where char is signed and would be
      // blanked too.
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    if (leading_blank) Write(" ");
    Write(line);
    if (i != count) WriteLn();
  }
}

void ShowTextFile(const TextViewer& viewer) {
  SetTextBackground(kGreen);
  SetTextColor(kYellow);
  CursorOn();
  OpenWindow(17, 2, 62, 2, WindowKind::kViewer);
  CursorOff();
  SetTextBackground(kRed);
  SetTextColor(kWhite);
  Write(kHeader);
  OpenWindow(viewer.x1, viewer.y1, viewer.x2, viewer.y2, WindowKind::kViewer);
  CursorOff();

  const std::vector<Page> pages = PageTable(viewer);
  int p = 1;
  int key = 0;
  do {
    // A key moves p by one, so it can stand just outside the table, at 0 or pages + 1. It is
    // pulled back before it is used as an index, and the page already on the screen is not drawn
    // again.
    if (p == 0) {
      p = 1;
    } else if (p == viewer.pages + 1) {
      p = viewer.pages;
    } else {
      ShowPage(viewer, pages[static_cast<std::size_t>(p) - 1]);
    }
    // Also where a key leaves the page as it was: a listener hears where the text stands.
    NotePage(p, viewer.pages);
    key = ReadPagingKey();
    if (key == kPreviousPage) --p;
    if (key == kNextPage) ++p;
  } while (key != kLeave);

  CursorOff();
  CloseWindow();
  CloseWindow();
  CursorOff();
}

}  // namespace veldor
