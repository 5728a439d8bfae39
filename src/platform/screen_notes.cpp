/*
 * Turns events on the screen into ScreenNote values for the current host, and a note into JSON.
 * Each Note function fills in the fields that its type uses and hands the note on at once through
 * Send; nothing is queued or kept here. Texts stay code-page bytes inside a note and become UTF-8
 * only when ScreenNoteJson writes them through AppendString. What a field means depends on the
 * type: an answer's cell, for one, travels in left and top.
 */
#include "platform/screen_notes.h"


#include "platform/host.h"
#include "platform/code_page.h"

namespace veldor {
namespace {

std::string_view KindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::kMenu: return "menu";
    case WindowKind::kDialog: return "dialog";
    case WindowKind::kMessage: return "message";
    case WindowKind::kViewer: return "viewer";
    case WindowKind::kScreen: return "screen";
  }
  // Reached only by a value outside the enumeration, since the switch names each kind.
  return "dialog";
}

// A JSON string of code-page bytes: UTF-8, with the quote, the backslash and control
// characters escaped.
void AppendString(std::string& out, std::string_view bytes) {
  out += '"';
  for (char c : CodePageToUtf8(bytes)) {
    // Plain char may be signed; the bytes of a multi-byte UTF-8 character would then be negative
    // and be escaped as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

// A JSON array of such strings.
void AppendStrings(std::string& out, const std::vector<std::string>& items) {
  out += '[';
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) out += ',';
    AppendString(out, items[k]);
  }
  out += ']';
}

// The name is written without escaping, so it must be plain text such as the literals passed here.
void AppendField(std::string& out, std::string_view name, std::string_view bytes) {
  out += '"';
  out += name;
  out += "\":";
  AppendString(out, bytes);
}

// [{"label":"KONEC <ESC>","column":C,"row":R,"keys":["Esc"]},...]
void AppendKeyLabels(std::string& out, const std::vector<KeyLabel>& labels) {
  out += '[';
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const KeyLabel& label = labels[k];
    out += k > 0 ? ",{" : "{";
    AppendField(out, "label", label.text);
    out += ",\"column\":" + std::to_string(label.column) + ",\"row\":" + std::to_string(label.row) + ",\"keys\":[";
    for (std::string_view key : label.keys) {
      if (key.empty()) continue;
      // The comma depends on what has been written, not on the key's index, so a skipped empty key
      // leaves no stray comma: "Esc" and an empty second key give ["Esc"].
      if (out.back() != '[') out += ',';
      AppendString(out, key);
    }
    out += "]}";
  }
  out += ']';
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text has no first character to cut from and gives an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text as words: no blanks at either end, one blank between words.
std::string Words(std::string_view text) {
  std::string out;
  for (char c : TrimBlanks(text)) {
    // out.back() is not reached while out is empty: the trimmed text starts with a character other
    // than a blank, which the left test accepts.
    if (c != ' ' || out.back() != ' ') out += c;
  }
  return out;
}

// ,"left":L,"top":T,"right":R,"bottom":B
std::string RectangleFields(const ScreenNote& note) {
  return ",\"left\":" + std::to_string(note.left) + ",\"top\":" + std::to_string(note.top) +
         ",\"right\":" + std::to_string(note.right) + ",\"bottom\":" + std::to_string(note.bottom);
}

ScreenNote NoteOfType(ScreenNote::Type type) {
  ScreenNote note;
  note.type = type;
  return note;
}

ScreenNote NoteOfRectangle(ScreenNote::Type type, int left, int top, int right, int bottom) {
  ScreenNote note = NoteOfType(type);
  note.left = left;
  note.top = top;
  note.right = right;
  note.bottom = bottom;
  return note;
}

void Send(const ScreenNote& note) { CurrentHost().Note(note); }

}  // namespace

std::string ScreenNoteJson(const ScreenNote& note) {
  std::string out = "{";
  switch (note.type) {
    case ScreenNote::Type::kOpen:
      out += "\"open\":\"";
      out += KindName(note.kind);
      out += '"' + RectangleFields(note);
      break;
    case ScreenNote::Type::kClose:
      out += "\"close\":true";
      break;
    case ScreenNote::Type::kMenu:
      out += "\"menu\":";
      AppendStrings(out, note.entries);
      out += ",\"selected\":" + std::to_string(note.selected);
      break;
    case ScreenNote::Type::kSplash:
      out += "\"splash\":{";
      AppendField(out, "title", note.title);
      out += ',';
      AppendField(out, "authors", note.authors);
      out += ',';
      AppendField(out, "text", note.text);
      out += ',';
      AppendField(out, "keys", note.keys);
      out += ",\"bar\":";
      AppendKeyLabels(out, note.key_labels);
      out += '}';
      break;
    case ScreenNote::Type::kText:
      AppendField(out, "text", note.words);
      out += RectangleFields(note);
      break;
    case ScreenNote::Type::kAnswer:
      out += "\"answer\":";
      // Cells count from 1, so column 0 can stand for no cell: the note from NoteAnswerEnd becomes
      // {"answer":null}.
      out += note.left == 0 ? "null"
                            : "{\"column\":" + std::to_string(note.left) + ",\"row\":" + std::to_string(note.top) + '}';
      break;
    case ScreenNote::Type::kPage:
      out += "\"page\":" + std::to_string(note.page) + ",\"pages\":" + std::to_string(note.pages);
      break;
    case ScreenNote::Type::kScroll:
      // RectangleFields starts with a comma to follow other fields; here the rectangle comes first
      // in its object, so substr(1) drops it.
      out += "\"scrolled\":{" + RectangleFields(note).substr(1) + '}';
      break;
    case ScreenNote::Type::kOffers:
      out += "\"offers\":";
      AppendStrings(out, note.offers);
      out += ",";
      AppendField(out, "then", note.offers_then);
      break;
  }
  out += '}';
  return out;
}

void NoteOpen(WindowKind kind, int left, int top, int right, int bottom) {
  ScreenNote note;
  note.type = ScreenNote::Type::kOpen;
  note.kind = kind;
  note.left = left;
  note.top = top;
  note.right = right;
  note.bottom = bottom;
  Send(note);
}

// A default ScreenNote already has the type kClose, which uses no other field.
void NoteClose() { Send(ScreenNote{}); }

void NoteMenu(const std::vector<std::string>& entries, int selected) {
  ScreenNote note;
  note.type = ScreenNote::Type::kMenu;
  // Only the blanks at the ends go; runs of blanks inside an entry stay, unlike in texts that pass
  // through Words.
  for (const std::string& entry : entries) note.entries.emplace_back(TrimBlanks(entry));
  note.selected = selected;
  Send(note);
}

void NoteSplash(std::string_view title, std::string_view authors, std::string_view text,
                std::span<const KeyLabel> key_line) {
  ScreenNote note = NoteOfType(ScreenNote::Type::kSplash);
  note.title = Words(title);
  note.authors = Words(authors);
  note.text = Words(text);
  for (const KeyLabel& label : key_line) {
    // The separator is added only after earlier text, so the key line never starts with a blank.
    if (!note.keys.empty()) note.keys += ' ';
    note.keys += Words(label.text);
  }
  // The labels are copied as they came, but their texts and key names are views: the characters
  // behind them must outlive the note.
  note.key_labels.assign(key_line.begin(), key_line.end());
  Send(note);
}

void NoteText(std::string_view words, int left, int top, int right, int bottom) {
  ScreenNote note = NoteOfRectangle(ScreenNote::Type::kText, left, top, right, bottom);
  note.words = Words(words);
  Send(note);
}

void NoteAnswer(int column, int row) {
  ScreenNote note = NoteOfType(ScreenNote::Type::kAnswer);
  note.left = column;
  note.top = row;
  Send(note);
}

void NoteAnswerEnd() { NoteAnswer(0, 0); }

void NoteScroll(int left, int top, int right, int bottom) {
  Send(NoteOfRectangle(ScreenNote::Type::kScroll, left, top, right, bottom));
}

void NotePage(int page, int pages) {
  ScreenNote note = NoteOfType(ScreenNote::Type::kPage);
  note.page = page;
  note.pages = pages;
  Send(note);
}

void NoteOffers(const std::vector<std::string>& words, std::string_view then) {
  ScreenNote note = NoteOfType(ScreenNote::Type::kOffers);
  // An empty list is sent like any other and is written as "offers":[], which tells the host that
  // no answers are on offer now.
  note.offers = words;
  note.offers_then = then;
  Send(note);
}

}  // namespace veldor
