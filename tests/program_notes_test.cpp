// What the program tells a host of its screen: each window opened with its kind and its
// rectangle (the frame included, the shadow not), each closed, a menu's entries and
// selected entry on showing and on every move, the splash screen in words with the labels of
// its key line, where each answer is typed, the viewer's page.
#include <regex>
#include <string>
#include <vector>

#include "menu_walk.h"
#include "menus/main_menu.h"
#include "platform/code_page.h"
#include "platform/key_script.h"

namespace veldor {
namespace {

class ScreenNotesTest : public MenuWalkTest {
 protected:
  // The notes of the main loop on the keys until they run out.
  std::vector<std::string> NotesOf(const std::string& keys) {
    ScreenTest::SetUp();
    host_.KeepNotes();
    Type(keys);
    EXPECT_THROW(MainMenu(), KeyScriptExhausted);
    return host_.Notes();
  }
};

const std::string kMain = R"("menu":["MATEMATIKA","FYZIKA","HELP","KONEC!"],"selected":)";
const std::string kHelp = R"("menu":["O PROGRAMU","EULA","ZPĚT"],"selected":)";

TEST_F(ScreenNotesTest, TheStartIsTheSplashInWordsAndTheMainMenu) {
  const std::vector<std::string> expected = {
      R"({"open":"screen","left":1,"top":1,"right":80,"bottom":25})",
      R"({"splash":{"title":"VELDOR","authors":"Tým VELDOR => veldor@example.org",)"
      R"("text":"V případě jakýchkoliv stížností si stěžujte na nejbližší lampárně.",)"
      R"("keys":"KONEC <ESC> HLAVNÍ MENU <TAB> POHYB <ŠIPKY> POTVRDIT <ENTER>",)"
      R"("bar":[{"label":"KONEC <ESC>","column":6,"row":25,"keys":["Esc"]},)"
      R"({"label":"HLAVNÍ MENU <TAB>","column":21,"row":25,"keys":["Tab"]},)"
      R"({"label":"POHYB <ŠIPKY>","column":43,"row":25,"keys":["Up","Down"]},)"
      R"({"label":"POTVRDIT <ENTER>","column":60,"row":25,"keys":["Enter"]}]}})",
      R"({"open":"menu","left":8,"top":5,"right":21,"bottom":10})",
      "{" + kMain + "1}",
  };
  EXPECT_EQ(NotesOf(""), expected);
}

// A host that takes taps on the key line finds each label where the note says it stands
// and sends keys of the key-script notation for it.
TEST_F(ScreenNotesTest, EachKeyLabelOfTheSplashStandsWhereItsNoteSays) {
  const std::vector<std::string> notes = NotesOf("");
  ASSERT_GE(notes.size(), 2U);
  const std::regex label_json(R"re(\{"label":"([^"]*)","column":(\d+),"row":(\d+),"keys":\[([^\]]*)\]\})re");
  const std::regex key_json(R"re("([^"]*)")re");
  int labels = 0;
  for (std::sregex_iterator it(notes[1].begin(), notes[1].end(), label_json), end; it != end; ++it, ++labels) {
    const std::smatch& label = *it;
    SCOPED_TRACE(label[1]);
    const int column = std::stoi(label[2]);
    const int cells = static_cast<int>(Utf8ToCodePage(label[1].str()).size());
    EXPECT_EQ(RowPart(std::stoi(label[3]), column, column + cells - 1), label[1]);
    const std::string keys = label[4];
    EXPECT_FALSE(keys.empty());
    for (std::sregex_iterator key(keys.begin(), keys.end(), key_json); key != end; ++key) {
      std::string braced = "{";
      braced += (*key)[1].str();
      braced += '}';
      EXPECT_NO_THROW(ParseKeyScript(braced)) << braced;
    }
  }
  EXPECT_GT(labels, 0) << notes[1];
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

// The notes that tell what a question offers (each noted when the question waits,
// withdrawn once it has its answer) among all the notes the keys give.
std::vector<std::string> OfferNotes(const std::vector<std::string>& notes) {
  std::vector<std::string> offers;
  for (const std::string& note : notes) {
    if (note.starts_with(R"({"offers":)")) offers.push_back(note);
  }
  return offers;
}

const std::string kNoOffer = R"({"offers":[],"then":""})";

TEST_F(ScreenNotesTest, AQuestionTellsTheAnswersItOffersWhileItWaits) {
  const std::string circle = KeysTo({"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"});
  const std::string motion =
      KeysTo({"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "POHYB", "ROVNOMĚRNĚ ZRYCHLENÝ POHYB"});
  const std::string density = KeysTo({"FYZIKA", "VÝPOČTY VZORCŮ", "VÝPOČTY HUSTOTY"});
  const std::string lever = KeysTo({"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "SÍLA", "PÁKA"});
  const std::string fall = KeysTo({"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "POHYB", "VOLNÝ PÁD"});
  const std::string length = KeysTo({"FYZIKA", "PŘEVODY JEDNOTEK", "JEDNOTKY DÉLKY"});
  const std::string power = KeysTo({"FYZIKA", "PŘEVODY JEDNOTEK", "OSTATNÍ JEDNOTKY", "JEDNOTKY VÝKONU"});
  const std::string trig = KeysTo({"MATEMATIKA", "GEOMETRIE", "FUNKCE", "GONIOMETRICKÉ FUNKCE"});
  const std::string division = KeysTo({"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ", "DĚLENÍ S OCÁSKEM"});
  const std::string circle_letters = R"({"offers":["s","o","r","d"],"then":"enter"})";
  const std::vector<NotesCase> cases = {
      // Refused, the question is asked again and still offers its letters; the next
      // question offers the ways that lead on from the answer.
      {"a plane figure", circle + "\nx\nr\n",
       {circle_letters, kNoOffer, R"({"offers":["1","2","3"],"then":"enter"})"}},
      {"a motion's quantity, then its way", motion + "\nc\n",
       {R"({"offers":["r","d","z","c"],"then":"enter"})", kNoOffer, R"({"offers":["r","d"],"then":"enter"})"}},
      {"the density's words", density + "\n",
       {R"({"offers":["hustota","objem","hmotnost"],"then":"enter"})"}},
      {"the lever's target", lever + "\n", {R"({"offers":["f","a","b","g"],"then":"enter"})"}},
      {"the gravity of free fall", fall + "\nr\n",
       {kNoOffer, R"({"offers":["p","z"],"then":"enter"})"}},
      // A conversion's units are words of the request, which goes on after each.
      {"a scaled conversion", length + "\n", {R"({"offers":["mm","cm","dm","m","km"],"then":"blank"})"}},
      {"a conversion by ratio", power + "\n", {R"({"offers":["kW","HP"],"then":"blank"})"}},
      {"the functions, the number typed after them", trig + "\n",
       {R"({"offers":["sin","cos","tg","cotg","arctg","arcsin","arccos"],"then":""})"}},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The last question is left when the keys run out, which withdraws its offer too.
    std::vector<std::string> expected = c.notes;
    expected.push_back(kNoOffer);
    const std::vector<std::string> offers = OfferNotes(NotesOf(c.keys));
    ASSERT_GE(offers.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(offers.end() - std::ssize(expected), offers.end()), expected);
  }
  // Answered, the offer is withdrawn; a question of numbers offers nothing.
  EXPECT_EQ(OfferNotes(NotesOf(circle + "\nr\n1\n")).back(), kNoOffer);
  EXPECT_EQ(OfferNotes(NotesOf(division + "\n75284\n23\n")), std::vector<std::string>{});
}

}  // namespace
}  // namespace veldor
