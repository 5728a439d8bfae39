// The keys a host has read and the program has not: PC bytes (a character of the code page,
// or 0 followed by a scan code) in the order typed. Every host fills one from its own input
// and the program's reads take from it.
#pragma once

#include <deque>

namespace veldor {

class KeyQueue {
 public:
  // Nothing waits and no Ctrl-Break has been read: a host that starts.
  void Reset();

  bool Empty() const { return bytes_.empty(); }
  // Takes the first byte. A Ctrl-Break taken is noted: the program ends on it, having
  // written "^C" on its own screen.
  int Take();
  // Throws away what waits.
  void Clear() { bytes_.clear(); }

  // Where a host appends the bytes of the keys it has read.
  std::deque<int>& Bytes() { return bytes_; }
  // Ctrl-Break from outside the keyboard (an interrupt, a console's Ctrl-C): it takes the
  // place of what waits, so that it is read next.
  void Break();
  // A key read while the screen is too small for the program, as the bytes it gives: only
  // Ctrl-Break counts, as Break; any other key is lost, for the program waits for room.
  void AddWhileTooSmall(const std::deque<int>& key);

  // Whether the program has read a Ctrl-Break (and so is ending on it).
  bool BreakRead() const { return break_read_; }

 private:
  std::deque<int> bytes_;
  bool break_read_ = false;
};

}  // namespace veldor
