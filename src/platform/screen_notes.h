// What the program shows, said in words for a host that can tell it on: a window opened
// (its kind and rectangle), the newest window closed, a menu's entries and its selected
// entry, the splash screen's texts and the labels of its key line (where each stands and
// the keys it names), cells that are a picture with words of their own (a fraction's three
// rows), where the answer being typed starts, the viewer's page, a text window scrolled up
// a row (which moves those cells and that start with it), the answers the question waiting
// now offers. The page reads them to a screen reader, zooms to the window being worked in,
// shows the offered answers as keys and takes taps on the key line's labels; a terminal or
// a console has no use for them and ignores them. The screen itself does not change by a
// note.
#pragma once

#include <array>
#include <span>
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

// A label of a key line: its text (code-page bytes), the screen cell where it starts
// (1-based) and the keys it stands for, one or two (the second left empty when there is
// one), by their names in the key-script notation without the braces (platform/key_script.h):
// "Esc", "Tab", "Up", "Down", "Enter". A host with taps lets a tap on the label send its
// key; of two keys, the upper half of the label sends the first and the lower half the
// second. The texts are the program's constants.
struct KeyLabel {
  std::string_view text;
  int column = 0;
  int row = 0;
  std::array<std::string_view, 2> keys;
};

struct ScreenNote {
  enum class Type { kOpen, kClose, kMenu, kSplash, kText, kAnswer, kPage, kScroll, kOffers };
  Type type = Type::kClose;
  // kOpen: the kind and the rectangle in screen cells (1-based, inclusive), the frame
  // included and the shadow not. kText: the rectangle of its cells. kAnswer: the cell
  // where the typed line starts (left, top), or none (0) once it has ended. kScroll: the
  // text window that scrolled.
  WindowKind kind = WindowKind::kDialog;
  int left = 0, top = 0, right = 0, bottom = 0;
  // kMenu: the entries' labels (code-page bytes, blanks trimmed) and the selected one, 1-based.
  std::vector<std::string> entries;
  int selected = 0;
  // kSplash: its title, its authors, the rest of its text and its key line (code-page
  // bytes, as words: one blank between them), and the key line's labels.
  std::string title, authors, text, keys;
  std::vector<KeyLabel> key_labels;
  // kText: the words the cells of the rectangle above say together (code-page bytes).
  std::string words;
  // kPage: the viewer's page shown and its number of pages.
  int page = 0, pages = 0;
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
//   {"splash":{"title":"...","authors":"...","text":"...","keys":"...",
//              "bar":[{"label":"KONEC <ESC>","column":C,"row":R,"keys":["Esc"]},...]}}
//   {"text":"1/2 + 1/3 = 5/6 = 5/6","left":L,"top":T,"right":R,"bottom":B}
//   {"answer":{"column":C,"row":R}}, {"answer":null}
//   {"page":P,"pages":N}
//   {"scrolled":{"left":L,"top":T,"right":R,"bottom":B}}
//   {"offers":["d","s","o","r"],"then":"enter"|"blank"|""}
std::string ScreenNoteJson(const ScreenNote& note);

// The notes, handed to the current host.
void NoteOpen(WindowKind kind, int left, int top, int right, int bottom);
void NoteClose();
void NoteMenu(const std::vector<std::string>& entries, int selected);
// The splash screen: its texts, and the labels of its key line (their words, one blank
// between them, are the note's key line).
void NoteSplash(std::string_view title, std::string_view authors, std::string_view text,
                std::span<const KeyLabel> key_line);
// The cells from (left, top) to (right, bottom), screen cells 1-based and inclusive, say
// the words; a screen reader hears the words in their place.
void NoteText(std::string_view words, int left, int top, int right, int bottom);
// A line is typed from the screen cell (column, row) on: what is typed there is the pupil's
// own and not read back. NoteAnswerEnd: the line has ended (Enter).
void NoteAnswer(int column, int row);
void NoteAnswerEnd();
// The text viewer shows its page `page` of `pages`.
void NotePage(int page, int pages);
// The text window from (left, top) to (right, bottom) scrolled its text up one row.
void NoteScroll(int left, int top, int right, int bottom);
void NoteOffers(const std::vector<std::string>& words, std::string_view then);

}  // namespace veldor
