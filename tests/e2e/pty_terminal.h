// End-to-end harness: the built program in a pseudo-terminal, its output read by libvterm,
// a real terminal emulator. Tests type bytes in and read back what a user would see: rows
// of text, cell colours, the exit code, and whether the terminal was given back.
#pragma once

#include <termios.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vterm.h>

namespace veldor::e2e {

inline constexpr const char* kProgram = VELDOR_BINARY_DIR "/veldor";
// How long a wait for a state goes on before it counts as failed. A passing run never waits
// for it: every wait ends as soon as its state holds, so the limit only bounds a run in
// which the program has gone wrong, and it is generous for a heavily loaded machine.
inline constexpr std::chrono::milliseconds kWaitLimit{30000};

// A colour as libvterm decoded it: a palette index (0–255), or -1 for the terminal's
// default colour (or a direct RGB colour, which the program never sends).
struct CellColours {
  int foreground;
  int background;
};

class PtyTerminal {
 public:
  // Starts the program in an 80 × 25 pseudo-terminal (TERM=xterm-256color and LANG=C.UTF-8
  // unless others are given) with the working directory given, as the foreground job of a
  // stand-in shell; the arguments follow the program's name.
  explicit PtyTerminal(const std::string& working_directory, const std::string& program = kProgram,
                       int columns = 80, int rows = 25, const std::vector<std::string>& arguments = {},
                       const std::string& term = "xterm-256color", const std::string& locale = "C.UTF-8");
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Types bytes as the keyboard would.
  void Send(std::string_view bytes);
  // Presses a key the way the terminal sends it in its present mode (keypad mode gives
  // ESC O B for Down, say).
  void Press(VTermKey key);
  // Reads what the program has written so far (waiting at most the time given for more).
  void Pump(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
  // Reads until the state holds (true), the program's side closes or the limit passes
  // (false, no test failure). The state is looked at after every read, and every few
  // milliseconds for a state that comes without output (a stop, a wait for a key).
  bool WaitFor(const std::function<bool()>& state, std::chrono::milliseconds limit = kWaitLimit);
  // Puts text on the terminal as though the shell had printed it before the program
  // started: the shell's screen, which the program is to leave as it was. Only before
  // anything has been read from the program.
  void ShellPrinted(std::string_view text) { Feed(text); }

  // Waits until a row (1-based; 0 for any row) contains the UTF-8 text, then until the
  // program waits for a key (Settle). False after the limit, with the screen printed as a
  // test failure.
  bool WaitForText(std::string_view text, int row = 0, std::chrono::milliseconds limit = kWaitLimit);
  // Whether a row (0 for any) contains the text now.
  bool Shows(std::string_view text, int row = 0) const;
  // Reads until the program waits for a key with everything done: every byte typed read
  // by it, all it drew read here (a picture arrives in pieces, with pauses of any length
  // on a loaded machine). True then, or once the program has ended; false after the limit,
  // as a test failure. After a lone Esc the program first waits a moment (its Esc delay)
  // for the rest of a key that may follow, and only then does what the Esc does: there the
  // wait counts once it has held past that delay.
  bool Settle(std::chrono::milliseconds limit = kWaitLimit);
  // Whether the program waits for a key now: nothing typed is left unread, and every
  // thread of the terminal's job is stopped, ended or asleep in a wait for input (not in a
  // pause of its own, such as the sleep of a tone). Once the whole job has ended, only when
  // its side of the terminal is closed too (Closed), so that a test sees the end whole.
  bool WaitsForKey() const;
  // Whether the program's side of the terminal is closed (it has ended).
  bool Closed() const { return closed_; }
  // Waits for the program to end and returns its exit code (128 + signal when a signal
  // ended it); kills it and returns nothing after the limit.
  std::optional<int> WaitForExit(std::chrono::milliseconds limit = kWaitLimit);
  // After WaitForExit: the signal that ended the program, 0 when it exited.
  int EndingSignal() const { return ending_signal_; }

  // Row 1..rows as UTF-8, trailing blanks cut; the whole screen one row per line.
  std::string Row(int row) const;
  std::string ScreenText() const;
  // Columns from..to (1-based, inclusive) of a row, as UTF-8, blanks kept.
  std::string RowPart(int row, int from, int to) const;
  CellColours Colours(int column, int row) const;
  // The whole screen as a user sees it, as text to compare and print: every row's
  // characters; then every row's cells as three characters each (text colour, background
  // colour as hex digits, '.' for the terminal's default; then '0' plus 1 for bold, 2 for
  // blink, 4 for reverse); then, unless left out, the cursor, where it stands while it shows.
  std::string Look(bool with_cursor = true) const;
  // Whether the cell blinks (the PC attribute's bit 7 as the terminal build shows it).
  bool Blinks(int column, int row) const;

  // Given back: the alternate screen left, the cursor visible, and the line discipline as
  // it was before the program started (echo and line editing back).
  bool AltScreen() const { return alt_screen_; }
  bool EverUsedAltScreen() const { return ever_alt_screen_; }
  bool CursorVisible() const { return cursor_visible_; }
  // Where the cursor stands: 1-based column and row.
  std::pair<int, int> CursorPosition() const;
  bool TerminalModesRestored() const;
  // Whether the terminal's line discipline echoes what is typed now: it does until the
  // program (or, under wine, its console) takes the keyboard.
  bool Echoes() const;

  // Bytes the program has written to the terminal, and bells it rang.
  std::size_t BytesReceived() const { return bytes_received_; }
  int Bells() const { return bells_; }

  // Changes the pseudo-terminal's size; the program gets SIGWINCH.
  void Resize(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Sends a signal to the program.
  void Signal(int signal);
  // Whether the program is stopped (by SIGTSTP).
  bool Stopped() const;
  // The program's process id (for reading its memory use from /proc).
  pid_t ProgramId() const { return job_; }
  // The write system calls the program has made so far, from its input and output account
  // under /proc: what it sends the terminal, as the terminal's reads cannot tell (a write
  // may come in several reads, and several writes in one). Nothing where the system keeps
  // no such account.
  std::optional<long> WriteCalls() const;
  // The times the program has given up the processor of its own accord so far: each wait
  // for a key, and each pause (a sleep) besides. Nothing once it has ended.
  std::optional<long> VoluntarySwitches() const;

 private:
  // Hands the bytes read to libvterm, holding back a character cut at their end.
  void Feed(std::string_view bytes);
  static int OnTermProp(VTermProp prop, VTermValue* value, void* user);
  static int OnBell(void* user);

  int master_ = -1;
  std::string slave_name_;  // the program's side, opened again to see what waits there
  pid_t child_ = -1;  // the stand-in shell, whose exit code is the program's
  pid_t job_ = -1;    // the program
  std::optional<int> exit_code_;
  int ending_signal_ = 0;
  termios initial_modes_{};
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_ = 0;
  int columns_ = 0;
  std::size_t bytes_received_ = 0;
  // The start of a UTF-8 character whose other bytes have not been read yet.
  std::string unfinished_character_;
  int bells_ = 0;
  bool alt_screen_ = false;
  bool ever_alt_screen_ = false;
  bool cursor_visible_ = true;
  bool closed_ = false;  // the program's side of the terminal is gone
  bool sent_lone_esc_ = false;  // what was typed last ends in an Esc not yet settled
};

// The outcome of running the program without a terminal.
struct PlainRun {
  int exit_code;
  std::string out;
  std::string err;
};

// Runs the program with standard input from /dev/null and its output into pipes.
PlainRun RunWithoutTerminal(const std::string& working_directory, const std::string& program = kProgram);

// Starts the program on an 80 × 25 pseudo-terminal that is not its controlling terminal, so
// that no hangup signal can reach it; once its output holds the text, closes the terminal, as
// one that goes away without a SIGHUP does (the program's reads meet the end of its input).
// Returns how the program ended (128 + signal), or nothing when it has not ended within the
// wait limit (it is killed then).
std::optional<int> RunUntilTheTerminalGoesAway(const std::string& working_directory, std::string_view text);

// A fresh directory under the system's temporary directory, removed with what it holds.
class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A copy of the program alone in a fresh directory of its own, TEMP/bin/veldor: neither
// that directory, nor ../share/veldor from it, holds the files that lie beside the built
// program (the font driver, the texts).
class LoneProgram {
 public:
  LoneProgram();
  const std::string& program() const { return program_; }
  const std::string& directory() const { return directory_; }

 private:
  TempDirectory temp_;
  std::string directory_;
  std::string program_;
};

// For measurements, without a test failure: reads until a row shows the text (true) or
// the limit passes, looking at every read.
bool PumpUntil(PtyTerminal& terminal, std::string_view text, std::chrono::milliseconds limit = kWaitLimit);
// Reads until more than the bytes given have come (or the limit passes), then until the
// program waits for a key.
void PumpPast(PtyTerminal& terminal, std::size_t bytes, std::chrono::milliseconds limit = kWaitLimit);

// Draws the whole picture again, as the program does when the terminal is made larger and
// then its size again, and reads both pictures.
void RedrawWhole(PtyTerminal& terminal);

// Expects the terminal given back after the program ended (as a test failure otherwise).
void ExpectGivenBack(const PtyTerminal& terminal);

// The way out a user takes from the main menu: Esc, then any key on the farewell screen
// (which shows only where its text lies beside the program). Expects exit code 0 and the
// terminal given back.
void EndThroughFarewell(PtyTerminal& terminal);

// The splash screen's title row and the farewell's first line.
inline constexpr std::string_view kSplashTitle = "V E L D O R";
inline constexpr std::string_view kFarewell = "Děkujeme, že jste použili";

}  // namespace veldor::e2e
