// The terminal's window grown to the program's 80 × 25 where it is smaller and lets a
// program ask (xterm's window operation CSI 8 ; rows ; columns t, which VTE's terminals
// honour too), and its old size given back at the end. Most terminals open at 80 × 24, one
// row short of the screen. A terminal that refuses the request or does not know it keeps
// its size, and the too-small message shows there as before.
#pragma once

#include <optional>

namespace veldor {

// Keeps what it asked of the window, to give the old size back.
class TerminalWindowSize {
 public:
  // Once curses runs on the terminal: where the window is smaller than 80 × 25, asks it to
  // grow (a dimension already large enough keeps its size), waits a moment for the new size
  // and tells curses of it, so that the first picture is drawn at that size. Nothing is sent
  // to a terminal large enough.
  void GrowSmall();

  // Gives the window the size it had before it grew, unless it was not grown or has been
  // given another size since (the user's own choice stays). Harmless when nothing was
  // asked. Only writes to the terminal, so it may come after curses has ended.
  void GiveBack();

 private:
  struct Size {
    int height;  // in rows
    // in columns; not "columns", which term.h defines as a macro (a terminfo capability)
    int width;
    bool operator==(const Size&) const = default;
  };
  // The size asked for and the one before it, once a request has gone out.
  struct Grown {
    Size before;
    Size asked;
  };

  static std::optional<Size> Current();
  static void AskFor(Size size);

  std::optional<Grown> grown_;
};

}  // namespace veldor
