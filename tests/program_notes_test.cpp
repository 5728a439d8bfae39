// What the program tells a host of its screen: each window opened with its kind and its
// rectangle (the frame included, the shadow not), each closed, a menu's entries and
// selected entry on showing and on every move, the splash screen in words, where each
// answer is typed, the viewer's page.
#include <string>
#include <vector>

#include "menu_walk.h"
#include "menus/main_menu.h"

namespace veldor {
namespace {

class ScreenNotesTest : public MenuWalkTest {
 protected:
  // The notes of the main loop on the keys until they run out.
  std::vector<std::string> NotesOf(const std::string& keys) {
    ScreenTest::SetUp();
    keys_.KeepNotes();
    Type(keys);
    EXPECT_THROW(MainMenu(), KeyScriptExhausted);
    return keys_.Notes();
  }
};

const std::string kMain = R"("menu":["MATEMATIKA","FYZIKA","HELP","KONEC!"],"selected":)";
const std::string kHelp = R"("menu":["O PROGRAMU","EULA","ZPĚT"],"selected":)";

TEST_F(ScreenNotesTest, TheStartIsTheSplashInWordsAndTheMainMenu) {
  const std::vector<std::string> expected = {
      R"({"open":"screen","left":1,"top":1,"right":80,"bottom":25})",
      R"({"splash":{"title":"VELDOR","authors":"Tým VELDOR => veldor@example.org",)"
      R"("text":"V případě jakýchkoliv stížností si stěžujte na nejbližší lampárně.",)"
      R"("keys":"KONEC <ESC> HLAVNÍ MENU <TAB> POHYB <ŠIPKY> POTVRDIT <ENTER>"}})",
      R"({"open":"menu","left":8,"top":5,"right":21,"bottom":10})",
      "{" + kMain + "1}",
  };
  EXPECT_EQ(NotesOf(""), expected);
}

struct NotesCase {
  std::string name;
  std::string keys;                // from the main menu, MATEMATIKA selected
  std::vector<std::string> notes;  // the last notes they give, in order
};

TEST_F(ScreenNotesTest, EachWindowIsNotedInOrder) {
  const std::string division = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ", "DĚLENÍ S OCÁSKEM"});
  const std::string root = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ", "ODMOCNINA"});
  const std::string help = KeysTo({"HELP"}) + "\n";
  const std::vector<NotesCase> cases = {
      {"menu moves wrap round", "{Up}{Down}{Down}",
       {"{" + kMain + "4}", "{" + kMain + "1}", "{" + kMain + "2}"}},
      // The input dialog, where each answer is typed from the end of its question to its
      // Enter, gives way to the window of the working, which its key closes.
      {"long division", division + "\n75284\n23\nx",
       {R"({"open":"dialog","left":4,"top":10,"right":76,"bottom":16})", R"({"answer":{"column":34,"row":11}})",
        R"({"answer":null})", R"({"answer":{"column":34,"row":12}})", R"({"answer":null})", R"({"close":true})",
        R"({"open":"dialog","left":19,"top":8,"right":61,"bottom":18})", R"({"close":true})"}},
      // A fault's message over the dialog; its key closes both.
      {"message box", root + "\n-4\n2\nx",
       {R"({"open":"dialog","left":4,"top":10,"right":76,"bottom":15})", R"({"answer":{"column":24,"row":12}})",
        R"({"answer":null})", R"({"answer":{"column":24,"row":13}})", R"({"answer":null})",
        R"({"open":"message","left":4,"top":19,"right":76,"bottom":22})", R"({"close":true})",
        R"({"close":true})"}},
      // The submenu shown, moved, its viewer's title bar and page opened, paged and left,
      // then the submenu left with Tab and the main menu back at its first entry.
      {"viewer", help + "{Down}\n{PgDn}\r{Tab}",
       {R"({"open":"menu","left":12,"top":7,"right":26,"bottom":11})", "{" + kHelp + "1}",
        "{" + kHelp + "2}", R"({"open":"viewer","left":16,"top":1,"right":63,"bottom":3})",
        R"({"open":"viewer","left":8,"top":4,"right":71,"bottom":24})", R"({"page":1,"pages":7})",
        R"({"page":2,"pages":7})", R"({"close":true})",
        R"({"close":true})", R"({"close":true})", "{" + kMain + "1}"}},
      {"about box", help + "\nx",
       {R"({"open":"screen","left":21,"top":5,"right":60,"bottom":18})", R"({"close":true})"}},
      // The main menu is left and stays under the farewell, which waits for its key.
      {"farewell", "{Esc}", {R"({"open":"screen","left":12,"top":4,"right":68,"bottom":22})"}},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> notes = NotesOf(c.keys);
    ASSERT_GE(notes.size(), c.notes.size());
    EXPECT_EQ(std::vector<std::string>(notes.end() - std::ssize(c.notes), notes.end()), c.notes);
  }
}

}  // namespace
}  // namespace veldor
