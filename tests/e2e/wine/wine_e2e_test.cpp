// The Windows build under wine beside the terminal build: both run in the same
// pseudo-terminal harness, get the same keys, and each screen of the Windows build must
// be the terminal build's, cell by cell, characters and colours (see pc_screen.h for the
// two ways they write the same attribute). The terminal build leads: a screen is compared
// once it shows its text and has settled there; wine is then given time to catch up.
//
// wine draws its console as text in the terminal it runs in, which differs from a
// terminal program in ways outside the program, so those are not compared:
// - it writes the same sequences whatever TERM says, and has no alternate screen: what
//   the program leaves on its console stays in the terminal after the end;
// - it starts slowly (its server, its console, the program's libraries): about 0.2 s to
//   the first screen with the prefix's server running, a second when the server starts too;
// - it blanks the console row by row (erase to the end of each line) several times before
//   the first picture, and shows the cursor for a moment after each update, at the
//   console's cursor, before the program's hidden cursor hides it again;
// - a lone Esc is told from the start of a key's sequence by the pause after it, so the
//   keys after an Esc wait for its effect.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "leaf_walk.h"
#include "pc_screen.h"
#include "pty_terminal.h"
#include "wine_prefix.h"

namespace veldor::e2e {
namespace {

// How long a start in a fresh prefix, and any step of the program after it, may take
// before it counts as failed (a passing run waits only for the screen it expects).
constexpr std::chrono::milliseconds kWineStart{2 * kWaitLimit};
constexpr std::chrono::milliseconds kWineStep{kWaitLimit};

// The texts beside the program, as the Windows package holds them.
const std::vector<std::string> kTexts = {"TABULKA", "FYZIKA", "EULA", "END"};

WinePrefix* prefix = nullptr;

// The about box tells what each build was built with, in a phrase of the same width: where
// the terminal build shows its own, the Windows build shows its own in the same cells.
constexpr std::string_view kTerminalBuiltWith = "C++ s knihovnou ncurses";
constexpr std::string_view kWindowsBuiltWith = "C++ pro konzoli Windows";
static_assert(kTerminalBuiltWith.size() == kWindowsBuiltWith.size());

// The terminal build's screen as the Windows build shows it.
PcScreen AsTheWindowsBuildShows(PcScreen screen) {
  constexpr std::size_t kColumns = 80;
  const std::size_t width = kTerminalBuiltWith.size();
  const auto shows_at = [&](std::size_t first) {
    for (std::size_t k = 0; k < width; ++k) {
      if (screen.cells[first + k].text != std::string(1, kTerminalBuiltWith[k])) return false;
    }
    return true;
  };
  for (std::size_t first = 0; first + width <= screen.cells.size(); ++first) {
    if (first % kColumns + width > kColumns || !shows_at(first)) continue;
    for (std::size_t k = 0; k < width; ++k) screen.cells[first + k].text = std::string(1, kWindowsBuiltWith[k]);
  }
  return screen;
}

// The one prefix of the run.
class WineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { prefix_ = std::make_unique<WinePrefix>(); prefix = prefix_.get(); }
  void TearDown() override { prefix = nullptr; prefix_.reset(); }

 private:
  std::unique_ptr<WinePrefix> prefix_;
};

// The terminal build and the Windows build side by side, the same keys to both.
class Twins {
 public:
  // The Windows build started from the folder given (its own by default).
  explicit Twins(const std::string& wine_directory = kWindowsBuild, const std::string& program = kWindowsProgram)
      : native_(VELDOR_BINARY_DIR), wine_(wine_directory, kWine, 80, 25, {program}) {}

  PtyTerminal& native() { return native_; }
  PtyTerminal& wine() { return wine_; }

  void Send(std::string_view bytes) {
    native_.Send(bytes);
    wine_.Send(bytes);
  }
  void Type(std::string_view keys) {
    TypeKeys(native_, keys);
    TypeKeys(wine_, keys);
  }
  void Press(VTermKey key) {
    native_.Press(key);
    wine_.Press(key);
  }
  void GoTo(const MenuPath& path) {
    GoToEntry(native_, path);
    GoToEntry(wine_, path);
  }

  // Waits until the terminal build shows the text, then until wine shows the same screen.
  void ExpectSameScreen(std::string_view text, std::chrono::milliseconds limit = kWineStep) {
    // After a first difference the screens go on differing, each after a long wait; the
    // first is the one to read.
    if (::testing::Test::HasFailure()) return;
    ASSERT_TRUE(native_.WaitForText(text));
    const PcScreen expected = AsTheWindowsBuildShows(ReadPcScreen(native_));
    if (!WaitForPcScreen(wine_, expected, limit)) ADD_FAILURE() << Differences(expected, ReadPcScreen(wine_));
  }

  // The first screen: the splash with the main menu, and wine's console reading the
  // keyboard. It may draw the program's first screen before it takes the terminal's input
  // out of line mode, and keys typed before that are echoed on the screen, not read.
  void ExpectSplash() {
    ExpectSameScreen("MATEMATIKA", kWineStart);
    EXPECT_TRUE(wine_.WaitFor([&] { return !wine_.Echoes(); }, kWineStart)) << "wine's console never took the keyboard";
  }

  // Esc from a menu to the farewell, a key, and exit code 0 from both.
  void EndThroughFarewell() {
    Send("\x1b");
    ExpectSameScreen(kFarewell);
    Send("x");
    EXPECT_EQ(native_.WaitForExit(), 0);
    EXPECT_EQ(wine_.WaitForExit(kWineStep), 0);
    ExpectGivenBack();
  }

  // After the end: the terminal as it was before the start, the cursor visible (wine has
  // no alternate screen to leave).
  void ExpectGivenBack() {
    e2e::ExpectGivenBack(native_);
    EXPECT_TRUE(wine_.CursorVisible()) << "wine's console left the cursor hidden";
    EXPECT_TRUE(wine_.TerminalModesRestored()) << "wine's console did not give echo and line editing back";
  }

 private:
  PtyTerminal native_;
  PtyTerminal wine_;
};

class WineE2E : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(prefix != nullptr && prefix->ready()) << "no wine prefix could be made"; }
};

// Goes to the leaf, opens it, answers, compares the result, closes it and compares the
// menus, then Tab to the main menu.
void WalkBoth(Twins& twins, const Leaf& leaf) {
  SCOPED_TRACE(leaf.entry);
  twins.GoTo(PathOf(leaf));
  twins.ExpectSameScreen(leaf.entry);
  twins.Send("\r");
  twins.Type(leaf.keys);
  twins.ExpectSameScreen(leaf.result);
  twins.Type(leaf.close);
  twins.ExpectSameScreen(leaf.entry);
  twins.Send("\t");
  twins.ExpectSameScreen("MATEMATIKA");
}

TEST_F(WineE2E, SplashMenusTabAndEscThroughTheFarewell) {
  Twins twins;
  twins.ExpectSplash();
  twins.GoTo({"FYZIKA", "VÝPOČTY VZORCŮ", "ELEKTŘINA", "KAPACITA"});
  twins.ExpectSameScreen("KAPACITA");
  twins.Send("\r");
  twins.ExpectSameScreen("SÉRIOVÝ SOUČET KONDENZÁTORŮ");
  twins.Send("\t");
  twins.ExpectSameScreen("MATEMATIKA");
  twins.EndThroughFarewell();
}

// A calculator of every subsystem, with its result, and the about box.
TEST_F(WineE2E, ACalculatorOfEachSubsystemWithItsResult) {
  const std::vector<Leaf> leaves = {
      {{"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY"}, "KRUH", "s\n1\n10\n", " Výsledek : s = 314.15000 cm²"},
      {{"MATEMATIKA", "GEOMETRIE", "PROSTOROVÉ ÚTVARY - TĚLESA"}, "KOULE", "S\n1\n1\n", " Výsledek : S = 12.56600 cm²"},
      {{"MATEMATIKA", "GEOMETRIE", "ÚHLY"}, "SČÍTÁNÍ ÚHLŮ", "20 4 12\n3 0 52\n", " = 23°5'4\""},
      {{"MATEMATIKA", "GEOMETRIE", "FUNKCE"}, "GONIOMETRICKÉ FUNKCE", "sin3.14\n", " Výsledek je : 0.00159"},
      {{"MATEMATIKA", "ARITMETIKA", "ZAKLADNÍ POČÍTÁNÍ"}, "DĚLENÍ S OCÁSKEM", "75284\n23\n", " 75284 : 23 = 3273 (5)"},
      {{"MATEMATIKA", "ARITMETIKA", "ZLOMKY"}, "SČÍTÁNÍ ZLOMKŮ", "1\n2\n1\n3\n", " ─── + ─── = ─── = ───"},
      {{"FYZIKA", "PŘEVODY JEDNOTEK"}, "JEDNOTKY DÉLKY", "23 cm dm\n", " Výsledek je : 2.30000 dm."},
      {{"FYZIKA", "VÝPOČTY VZORCŮ", "MECHANIKA", "SÍLA"}, "PÁKA", "F\n2 1 100\n", " Výsledek je : 50.0 N ."},
      {{"FYZIKA", "VÝPOČTY VZORCŮ", "ELEKTŘINA"}, "OHMŮV ZÁKON", "?\n12\n4\n", " Výsledné I = 3.00000"},
      {{"HELP"}, "O PROGRAMU", "", " Tým VELDOR => veldor@example.org"},
  };
  Twins twins;
  twins.ExpectSplash();
  for (const Leaf& leaf : leaves) WalkBoth(twins, leaf);
  twins.EndThroughFarewell();
}

// A value the circle cannot have: the message box over the dialog, and the menu after it.
TEST_F(WineE2E, AFaultsMessageBox) {
  Twins twins;
  twins.ExpectSplash();
  twins.GoTo({"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"});
  twins.Send("\r");
  twins.Type("r\n2\n-1\n");
  twins.ExpectSameScreen(" Chyba v zadání");
  twins.Send("x");
  twins.ExpectSameScreen("KRUH");
  twins.EndThroughFarewell();
}

// HELP › EULA paged forward and back, and left with Enter.
TEST_F(WineE2E, TheTextViewer) {
  Twins twins;
  twins.ExpectSplash();
  twins.GoTo({"HELP", "EULA"});
  twins.Send("\r");
  twins.ExpectSameScreen("LICENČNÍ PODMÍNKY PROGRAMU VELDOR");
  twins.Press(VTERM_KEY_PAGEDOWN);
  twins.ExpectSameScreen("SOFTWARE JE POSKYTOVÁN");
  twins.Press(VTERM_KEY_PAGEUP);
  twins.ExpectSameScreen("LICENČNÍ PODMÍNKY PROGRAMU VELDOR");
  twins.Send("\r");
  twins.ExpectSameScreen(" EULA");
  twins.EndThroughFarewell();
}

// Ctrl-C in a half-typed dialog: exit code 255 and "^C" after the end.
TEST_F(WineE2E, CtrlCEndsWith255) {
  Twins twins;
  twins.ExpectSplash();
  twins.GoTo({"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"});
  twins.Send("\r");
  twins.Type("s\n1\n1");
  twins.ExpectSameScreen(" Zadejte r : 1");
  twins.Send("\x03");
  EXPECT_EQ(twins.native().WaitForExit(), 255);
  EXPECT_EQ(twins.wine().WaitForExit(kWineStep), 255);
  twins.ExpectGivenBack();
  // The terminal shows the shell's screen again, with "^C" on it. The program blanks its
  // own buffer before it gives the shell's back, and wine's console does not draw the
  // shell's buffer again; wine moves that buffer's cursor with the program's, which the
  // program puts back: the "^C" lands where the shell's cursor was (at the top of the
  // blank screen wine starts with), as in the terminal.
  EXPECT_EQ(twins.native().ScreenText(), "^C" + std::string(25, '\n'));
  EXPECT_EQ(twins.wine().ScreenText(), "^C" + std::string(25, '\n'));
}

// The program and its texts in a folder whose name has Czech letters and blanks, started
// from another folder: the texts are found beside the program, and no warning about the
// font driver shows (the console has the Czech letters).
TEST_F(WineE2E, FilesFoundBesideTheProgramInAFolderWithCzechLettersAndBlanks) {
  const TempDirectory temp;
  const std::filesystem::path folder = std::filesystem::path(temp.path()) / "Jiří Plocha" / "VELDOR 1.0";
  const std::filesystem::path elsewhere = std::filesystem::path(temp.path()) / "jinde";
  std::filesystem::create_directories(folder);
  std::filesystem::create_directories(elsewhere);
  std::filesystem::copy_file(kWindowsProgram, folder / "veldor.exe");
  for (const std::string& text : kTexts) {
    std::filesystem::copy_file(std::filesystem::path(VELDOR_BINARY_DIR) / text, folder / text);
  }
  Twins twins(elsewhere.string(), (folder / "veldor.exe").string());
  twins.ExpectSplash();
  twins.GoTo({"HELP", "EULA"});
  twins.Send("\r");
  twins.ExpectSameScreen("LICENČNÍ PODMÍNKY PROGRAMU VELDOR");
  twins.Send("\r");
  twins.ExpectSameScreen(" EULA");
  twins.EndThroughFarewell();
}

// What the program writes outside its screen reaches the console as text with its Czech
// letters: the help, asked for either way, and the refusal to start when standard input is
// no console (here a Unix file, which wine hands over as a file).
TEST_F(WineE2E, TextsOutsideTheScreenKeepTheirCzechLetters) {
  for (const char* ask : {"--help", "/?"}) {
    SCOPED_TRACE(ask);
    PtyTerminal wine(kWindowsBuild, kWine, 80, 25, {kWindowsProgram, ask});
    ASSERT_TRUE(wine.WaitForText("VELDOR - školní pomůcka z matematiky a fyziky, version", 0, kWineStart));
    EXPECT_TRUE(wine.WaitForText("ČTIMNE.txt tells more."));
    EXPECT_FALSE(wine.Shows("vgacs.com"));
    EXPECT_EQ(wine.WaitForExit(kWineStep), 0);
  }
  PtyTerminal refused(kWindowsBuild, "/bin/sh", 80, 25,
                      {"-c", "exec \"$0\" \"$1\" </dev/null", kWine, kWindowsProgram});
  EXPECT_TRUE(refused.WaitForText("veldor: standardní vstup není konzole", 0, kWineStart));
  EXPECT_EQ(refused.WaitForExit(kWineStep), 1);
}

// A console smaller than the screen shows the message in the words of its user's window,
// a command prompt's, until Ctrl-C ends the program.
TEST_F(WineE2E, ATooSmallConsoleSaysSoInTheWordsOfTheCommandPrompt) {
  PtyTerminal wine(kWindowsBuild, kWine, 76, 22, {kWindowsProgram});
  EXPECT_TRUE(wine.WaitForText("Okno příkazového řádku je příliš malé: VELDOR potřebuje 80 × 25 znaků.", 0,
                               kWineStart));
  wine.Send("\x03");
  EXPECT_EQ(wine.WaitForExit(kWineStep), 255);
}

}  // namespace
}  // namespace veldor::e2e

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new veldor::e2e::WineEnvironment);
  return RUN_ALL_TESTS();
}
