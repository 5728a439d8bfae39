// The paged viewer of the three documents beside the program: a header naming the keys,
// a large framed window with 19 rows of text, PgUp / PgDn (or I / Q) to page, Enter to
// leave. Each page is read afresh from the start of the file.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace veldor {

struct TextViewer {
  std::string_view file;  // the file's name beside the program
  int x1, y1, x2, y2;     // the text window
  int pages;
  int last_line;       // the last line of the last page
  bool leading_blank;  // each line written after a blank
};

inline constexpr TextViewer kPhysicsTableViewer{
    .file = "TABULKA", .x1 = 8, .y1 = 5, .x2 = 71, .y2 = 23,
    .pages = 5, .last_line = 85, .leading_blank = true};
inline constexpr TextViewer kPhysicsCommentViewer{
    .file = "FYZIKA", .x1 = 8, .y1 = 5, .x2 = 71, .y2 = 23,
    .pages = 2, .last_line = 35, .leading_blank = true};
inline constexpr TextViewer kLicenceViewer{
    .file = "EULA", .x1 = 9, .y1 = 5, .x2 = 70, .y2 = 23,
    .pages = 7, .last_line = 133, .leading_blank = false};

inline constexpr int kPageRows = 19;

// Returns when Enter is pressed. A missing file is a fault (kFaultFileMissing with the
// file's name), thrown with both windows open.
void ShowTextFile(const TextViewer& viewer);

// Writes the next lines of the file one under the other, each after a blank if asked; the
// last gets no line end, so a window exactly that high does not scroll. Control bytes,
// which would move the cursor or ring the bell, are written as blanks.
void WriteTextLines(TextFile& file, int count, bool leading_blank);

}  // namespace veldor
