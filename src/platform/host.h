// The one contract between the portable program and what presents it: a Host. Each host
// lives in a folder of its own (the terminal in terminal/, the Windows console in windows/, a
// web page in web/) and makes its object with MakeHost; the build links exactly one such
// folder. main makes the host once and hands it over with UseHost; from then on the layers
// reach it as CurrentHost(). The in-process tests, fuzz targets and tools run the same code
// on a scripted host (platform/scripted_host.h).
//
// A host owns what it needs (its presenter, its key queue, its session) as members. While it
// runs it also notes what asks the program to end from outside (signals, console events): an
// interrupt becomes Ctrl-Break, any other ending request ends the program through End, and
// every way out gives the screen back as it was.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veldor {

struct ScreenNote;

// The system the program runs on, as its help tells of it: its files and windows, and which
// switches ask for the help.
enum class HostSystem { kUnix, kWindows };

enum class StartResult {
  kRan,           // it started and has ended (its own exit code is not looked at)
  kFileNotFound,  // there is no such file
  kOtherFailure,  // it exists but could not be started (not executable, no memory, …)
};

class Host {
 public:
  virtual ~Host() = default;

  // --- Taking the screen and keyboard, and giving them back.

  // Takes over the screen and keyboard. Nothing when it has; a one-line reason when it
  // cannot, because standard input or output is not a terminal or the host cannot drive
  // it, and nothing has been drawn then.
  virtual std::optional<std::string> Start() = 0;
  // Gives the screen back as it was (cursor visible, the shell's screen restored).
  // Harmless when the host was not started or has been stopped already.
  virtual void Stop() = 0;
  // Hands the screen to an outside program for a while, and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // --- The keyboard and the screen. Nothing asks whether a key is waiting: every wait goes
  // through ReadKey or Sleep, so a host that must not busy-wait (a browser) can suspend there.

  // Waits for a key and returns one raw byte: a character in the code page, or 0 followed
  // (on the next call) by the PC scan code of an extended key.
  virtual int ReadKey() = 0;
  // Throws away the keys that are waiting.
  virtual void DiscardKeys() = 0;
  // Brings the visible picture up to date with screen memory and the cursor.
  virtual void Present() = 0;
  virtual void RingBell() = 0;
  // A host with a real speaker (a sound card, the PC's beeper) plays the speaker's tones
  // itself: the tone of the frequency sounds from ToneOn until ToneOff. Without one, the
  // speaker rings the bell for a tone instead.
  virtual bool PlaysTones() const { return false; }
  virtual void ToneOn(int /*frequency*/) {}
  virtual void ToneOff() {}
  virtual void Sleep(int milliseconds) = 0;
  // What the program shows, in words (platform/screen_notes.h); a host that cannot tell it
  // on to anyone ignores it.
  virtual void Note(const ScreenNote& /*note*/) {}

  // --- The end.

  // Ends the program with the exit code once the screen is given back. A process ends (the
  // default); a page stops and keeps its last picture; a test's host throws.
  [[noreturn]] virtual void End(int code);
  // A message the program ends with (a run-time error, a start-up refusal), written once
  // the screen has been given back: to standard error as it is, unless the host keeps it
  // where its user sees it (a console that would close with the program).
  virtual void PrintClosingMessage(std::string_view utf8);

  // --- What the program asks of its system beyond the screen.

  // Which help the program gives, and the switches that ask for it.
  virtual HostSystem System() const = 0;
  // What the program was built with on this host, as the about box tells it: a short
  // phrase (at most kLongestBuiltWith characters) such as "C++ s knihovnou ncurses".
  virtual std::string_view BuiltWith() const = 0;
  static constexpr int kLongestBuiltWith = 23;
  // Whether the host's screen shows the code page's Czech letters of itself (a browser
  // page, the Windows console), so that the font driver has nothing to do and is not
  // looked for.
  virtual bool ShowsCodePage() const = 0;
  // The folder the program lies in, where its files are looked for next. Paths are UTF-8
  // strings throughout the program, whatever the host's file system keeps them as.
  virtual std::string ProgramDirectory(const char* argv0) const = 0;
  // Starts the program at the path with the argument tail (split at blanks; empty for
  // none) and waits for it.
  virtual StartResult StartProgram(const std::string& path, const std::string& tail) = 0;
  // Writes a UTF-8 text (the answers to --help and --version) to the stream as its reader
  // can show it: UTF-8 where it can, else each character as its nearest plain one, so a
  // terminal in another locale shows "skolni" rather than garbage. UTF-8 as it is unless
  // the host knows its reader takes another character set.
  virtual void PrintText(std::FILE* stream, std::string_view utf8) const;
  // Whether the user reads Czech, for the texts printed outside the screen.
  virtual bool UserReadsCzech() const = 0;
  // The file at the path (UTF-8, parts joined with '/'), opened for reading in binary; null
  // when it cannot be. The standard opener unless the system's takes names otherwise.
  virtual std::FILE* OpenFile(const std::string& path) const;
};

// The host of this build, made by the host's folder; not yet started.
std::unique_ptr<Host> MakeHost();

// The host the program runs on; until one is handed over, a silent one with no keys (every
// read fails) and no system beyond the standard library.
Host& CurrentHost();
// Hands the host over (null: the silent one again). The caller keeps it alive while in use.
void UseHost(Host* host);

}  // namespace veldor
