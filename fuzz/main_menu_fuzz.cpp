// Random key sequences for the whole program: the menu tree and every calculator, viewer
// and box it opens, through the scripted keyboard. The bytes become keys (arrows, Enter,
// Tab, Esc, other extended keys, stray control characters) mixed with typed lines (numbers,
// the calculators' answer words, arbitrary text), Ctrl-C left out. What must always hold:
//   - the program ends only by returning from MainMenu (Esc or KONEC!) or by running out of
//     keys while it waits for one; ending through ProgramExit, a fault that escapes, or any
//     other exception is a finding;
//   - after a return, every window is closed and the menu list is empty; while it waits,
//     no more windows are open than the deepest nesting.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialog/fault.h"
#include "menus/main_menu.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "platform/scripted_host.h"
#include "screen/keys.h"
#include "screen/scripted_start.h"
#include "screen/window_stack.h"

namespace {

constexpr int kDeepestNesting = 3;

[[noreturn]] void Finding(const char* what, int code = 0) {
  std::fprintf(stderr, "main_menu_fuzz: %s (%d)\n", what, code);
  std::abort();
}

constexpr std::array<std::string_view, 22> kNumbers{
    "0",     "1",      "-1",         "2",     "10",         "0.5",        "-0",   "32767",
    "32768", "-32768", "-32769",     "65536", "2147483647", "2147483648", "1e38", "1e39",
    "1e-39", "1.5e10", "9999999999", "3.14",  "12",         "$FF"};

// Answers the calculators ask for: the letters of their menus, the words of the physics
// and trigonometry dialogs, the requests of the unit conversions.
constexpr std::array<std::string_view, 48> kWords{"a",         "b",
                                                  "c",         "d",
                                                  "h",         "n",
                                                  "o",         "r",
                                                  "s",         "u",
                                                  "v",         "x",
                                                  "y",         "z",
                                                  "p",         "S",
                                                  "V",         "R",
                                                  "D",         "C",
                                                  "Z",         "?",
                                                  "F",         "F1",
                                                  "f2",        "s1",
                                                  "s2",        "G",
                                                  "hustota",   "hmotnost",
                                                  "objem",     "sin",
                                                  "cos",       "tg",
                                                  "cotg",      "arctg",
                                                  "arcsin",    "arccos",
                                                  "sin3.14",   "23 cm dm",
                                                  "2 h m",     "3 a m2",
                                                  "1 hl m3",   "36 kmh m/s",
                                                  "100 KW hp", "1 g/cm3 kg/m3",
                                                  "1 2 3",     "ano"};

constexpr std::array<int, 12> kScanCodes{veldor::scan::kUp,     veldor::scan::kDown, veldor::scan::kLeft,
                                         veldor::scan::kRight,  veldor::scan::kPgUp, veldor::scan::kPgDn,
                                         veldor::scan::kHome,   veldor::scan::kEnd,  veldor::scan::kInsert,
                                         veldor::scan::kDelete, veldor::scan::kF1,   veldor::scan::kF12};

void TypeLine(veldor::ScriptedHost& keys, std::string_view text) {
  for (char c : text) keys.TypeRaw(static_cast<unsigned char>(c));
  keys.TypeRaw(veldor::kKeyEnter);
}

void TypeExtended(veldor::ScriptedHost& keys, int scan) {
  keys.TypeRaw(0);
  keys.TypeRaw(scan);
}

// The input as keys, byte by byte, so that a seed reads like what a pupil types: a byte
// stands for itself (LF for Enter), except
//   [ Down   ] Up   | a lone 0, whose next byte becomes the scan code of an extended key
//   ` B  the extended key kScanCodes[B]      # B  the line kNumbers[B] and Enter
//   @ B  the line kWords[B] and Enter        % B1 B2 B3 B4  a 32-bit number and Enter
// and Ctrl-C, which ends the program by design, is left out.
class ScriptReader {
 public:
  ScriptReader(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  bool More() const { return at_ < size_; }
  int Next() { return More() ? bytes_[at_++] : 0; }

 private:
  const std::uint8_t* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
};

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& values, int byte) {
  return values[static_cast<std::size_t>(byte) % N];
}

void BuildScript(ScriptReader& in, veldor::ScriptedHost& keys) {
  while (in.More()) {
    const int byte = in.Next();
    switch (byte) {
      case '[':
        TypeExtended(keys, veldor::scan::kDown);
        break;
      case ']':
        TypeExtended(keys, veldor::scan::kUp);
        break;
      case '|':
        keys.TypeRaw(0);
        break;
      case '`':
        TypeExtended(keys, kScanCodes[static_cast<std::size_t>(in.Next()) % kScanCodes.size()]);
        break;
      case '#':
        TypeLine(keys, Pick(kNumbers, in.Next()));
        break;
      case '@':
        TypeLine(keys, Pick(kWords, in.Next()));
        break;
      case '%': {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint32_t>(in.Next());
        TypeLine(keys, std::to_string(static_cast<std::int32_t>(value)));
        break;
      }
      case '\n':
        keys.TypeRaw(veldor::kKeyEnter);
        break;
      case veldor::kCtrlBreak:
        break;
      default:
        keys.TypeRaw(byte);
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  veldor::SetProgramDirectory(VELDOR_BINARY_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  veldor::ScriptedHost keys;
  ScriptReader in(bytes, size);
  BuildScript(in, keys);
  veldor::StartScripted(keys);

  bool returned = false;
  try {
    veldor::MainMenu();
    returned = true;
  } catch (const veldor::KeyScriptExhausted&) {
    // Waiting for a key that never comes: windows may be open, but no more than the deepest
    // nesting (a calculator's window, a second window of its own, a message box); more
    // means a routine returned without closing its windows. The next run starts afresh.
    if (veldor::WindowDepth() > kDeepestNesting) Finding("windows pile up", veldor::WindowDepth());
  } catch (const veldor::ProgramEnded& ended) {
    Finding("the program ended other than through the menu", ended.code);
  } catch (const veldor::Fault& fault) {
    Finding("a fault escaped the menu", fault.code);
  } catch (...) {
    Finding("an exception escaped the menu");
  }
  if (returned) {
    if (veldor::WindowDepth() != 0) Finding("windows left open", veldor::WindowDepth());
  }
  veldor::UseHost(nullptr);
  return 0;
}
