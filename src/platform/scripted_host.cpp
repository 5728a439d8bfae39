/*
 * Queues scripted keys as keyboard bytes for ReadKey to take in order, and keeps screen notes on
 * request. Type leaves the notation to ParseKeyScript and turns the steps it gives into bytes.
 */
#include "platform/scripted_host.h"

#include "platform/code_page.h"
#include "platform/key_script.h"
#include "platform/screen_notes.h"

namespace veldor {

void ScriptedHost::TypeRaw(int byte) { keys_.push_back(byte); }

void ScriptedHost::Type(std::string_view script) {
  for (const ScriptStep& step : ParseKeyScript(script)) {
    // Such a key is read in two calls, first 0, then key - 256.
    if (step.kind == ScriptStep::Kind::kKey && step.key >= 256) {
      TypeRaw(0);
      TypeRaw(step.key - 256);
    } else if (step.kind != ScriptStep::Kind::kText) {
      TypeRaw(step.key);
    } else {
      // Each UTF-8 character typed as its code-page byte ('?' where the page has none).
      for (std::size_t i = 0; i < step.text.size();) {
        const Utf8Character c = DecodeUtf8(step.text, i);
        const int byte = c.valid ? UnicodeToCodePage(c.code) : -1;
        TypeRaw(byte < 0 ? '?' : byte);
        i += c.length;
      }
    }
  }
}

int ScriptedHost::ReadKey() {
  if (keys_.empty()) throw KeyScriptExhausted();
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

// Until KeepNotes is called a note is dropped before its JSON is made.
void ScriptedHost::Note(const ScreenNote& note) {
  if (keep_notes_) notes_.push_back(ScreenNoteJson(note));
}

}  // namespace veldor
