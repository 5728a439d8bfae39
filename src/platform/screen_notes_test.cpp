#include "platform/screen_notes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp_text.h"
#include "platform/scripted_host.h"

namespace veldor {
namespace {

// The notes the call sends, each as its JSON text.
std::vector<std::string> NotesOf(const std::function<void()>& call) {
  ScriptedHost host;
  host.KeepNotes();
  UseHost(&host);
  call();
  UseHost(nullptr);
  return host.Notes();
}

// A label is JSON text whatever it holds: its Czech letters in UTF-8, a quote and a
// backslash escaped, the PC glyph of a control byte as that glyph; blanks around it go.
TEST(ScreenNoteJsonTest, LabelsBecomeJsonStrings) {
  const auto note = [] { NoteMenu({std::string("  ZPĚT  "_cp), R"(a "b" \c)", std::string("\x01", 1)}, 2); };
  EXPECT_EQ(NotesOf(note), std::vector<std::string>{R"({"menu":["ZPĚT","a \"b\" \\c","☺"],"selected":2})"});
}

// Words for cells (blanks run together), the answer being typed and its end, the viewer's
// page, a scroll, each as its JSON object.
TEST(ScreenNoteJsonTest, WordsAnswersAndPages) {
  struct Case {
    std::function<void()> note;
    const char* json;
  };
  const std::vector<Case> cases = {
      {[] { NoteText("  1/2  +  1/3 ", 6, 12, 17, 14); }, R"({"text":"1/2 + 1/3","left":6,"top":12,"right":17,"bottom":14})"},
      {[] { NoteText("Čtvrtina "_cp, 1, 1, 8, 3); }, R"({"text":"Čtvrtina","left":1,"top":1,"right":8,"bottom":3})"},
      {[] { NoteAnswer(30, 12); }, R"({"answer":{"column":30,"row":12}})"},
      {[] { NoteAnswerEnd(); }, R"({"answer":null})"},
      {[] { NotePage(2, 7); }, R"({"page":2,"pages":7})"},
      {[] { NoteScroll(5, 11, 75, 15); }, R"({"scrolled":{"left":5,"top":11,"right":75,"bottom":15}})"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotesOf(c.note), std::vector<std::string>{c.json});
  }
}

// The splash's key line: its words as the labels' words, each label with its place and its
// one or two keys; a splash without labels has an empty key line.
TEST(ScreenNoteJsonTest, TheSplashsKeyLine) {
  const std::vector<KeyLabel> labels = {
      {"KONEC  <ESC>", 3, 25, {"Esc"}},
      {"POHYB <ŠIPKY>"_cp, 20, 24, {"Up", "Down"}},
  };
  struct Case {
    std::vector<KeyLabel> labels;
    const char* json;
  };
  for (const Case& c : std::vector<Case>{
           {labels,
            R"({"splash":{"title":"A","authors":"B","text":"C","keys":"KONEC <ESC> POHYB <ŠIPKY>","bar":[)"
            R"({"label":"KONEC  <ESC>","column":3,"row":25,"keys":["Esc"]},)"
            R"({"label":"POHYB <ŠIPKY>","column":20,"row":24,"keys":["Up","Down"]}]}})"},
           {{}, R"({"splash":{"title":"A","authors":"B","text":"C","keys":"","bar":[]}})"},
       }) {
    EXPECT_EQ(NotesOf([&] { NoteSplash(" A ", "B", "C", c.labels); }), std::vector<std::string>{c.json});
  }
}

}  // namespace
}  // namespace veldor
