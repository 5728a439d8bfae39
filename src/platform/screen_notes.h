// What the program shows, said in words for a host that can tell it on: a window opened
// (its kind and rectangle), the newest window closed, a menu's entries and its selected
// entry, the splash screen's texts, the answers the question waiting now offers. The page
// reads them to a screen reader, zooms to the window being worked in and shows the offered
// answers as keys; a terminal or a console has no use for them and ignores them. The screen
// itself does not change by a note.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldor {

enum class WindowKind {
  kMenu,     // a menu list
  kDialog,   // a calculator's window
  kMessage,  // a message box and its key
  kViewer,   // the text viewer
  kScreen,   // a screen of its own: the splash, the about box, the farewell
};

struct ScreenNote {
  enum class Type { kOpen, kClose, kMenu, kSplash, kOffers };
  Type type = Type::kClose;
  // kOpen: the kind and the rectangle in screen cells (1-based, inclusive), the frame
  // included and the shadow not.
  WindowKind kind = WindowKind::kDialog;
  int left = 0, top = 0, right = 0, bottom = 0;
  // kMenu: the entries' labels (code-page bytes, blanks trimmed) and the selected one, 1-based.
  std::vector<std::string> entries;
  int selected = 0;
  // kSplash: its title, its authors, the rest of its text and its key line (code-page
  // bytes, as words: one blank between them).
  std::string title, authors, text, keys;
  // kOffers: the words the question waiting now accepts (code-page bytes; none once it has
  // its answer) and what a word offered is typed with after it: "enter" where the word is
  // the whole answer, "blank" where more words follow on the line, "" where the word runs on.
  std::vector<std::string> offers;
  std::string offers_then;
};

// The note as one JSON object, its texts in UTF-8:
//   {"open":"menu"|"dialog"|"message"|"viewer"|"screen","left":L,"top":T,"right":R,"bottom":B}
//   {"close":true}
//   {"menu":["MATEMATIKA",...],"selected":N}
//   {"splash":{"title":"...","authors":"...","text":"...","keys":"..."}}
//   {"offers":["d","s","o","r"],"then":"enter"|"blank"|""}
std::string ScreenNoteJson(const ScreenNote& note);

// The notes, handed to the current backend.
void NoteOpen(WindowKind kind, int left, int top, int right, int bottom);
void NoteClose();
void NoteMenu(const std::vector<std::string>& entries, int selected);
void NoteSplash(std::string_view title, std::string_view authors, std::string_view text,
                std::string_view keys);
void NoteOffers(const std::vector<std::string>& words, std::string_view then);

}  // namespace veldor
