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
  int last_line;  // the last line of the last page
  bool leading_blank;
};

inline constexpr TextViewer kPhysicsTableViewer{"TABULKA", 8, 5, 71, 23, 5, 85, true};
inline constexpr TextViewer kPhysicsCommentViewer{"FYZIKA", 8, 5, 71, 23, 2, 35, true};
inline constexpr TextViewer kLicenceViewer{"EULA", 9, 5, 70, 23, 7, 133, false};

inline constexpr int kPageRows = 19;

// Returns when Enter is pressed. A missing file is a fault (kFaultFileMissing with the
// file's name), thrown with both windows open.
void ShowTextFile(const TextViewer& viewer);

// Writes the next lines of the file one under the other, each after a blank if asked; the
// last gets no line end, so a window exactly that high does not scroll. Control bytes,
// which would move the cursor or ring the bell, are written as blanks.
void WriteTextLines(TextFile& file, int count, bool leading_blank);

}  // namespace veldor
