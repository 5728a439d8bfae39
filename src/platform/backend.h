// What the console needs from the machine it runs on: keys, presenting the screen memory,
// the bell and time. The program runs on its host's backend; tests and fuzz targets run
// the same code on a scripted one. Nothing asks whether a key is waiting: every wait goes
// through ReadKey or Sleep, so a host that must not busy-wait (a browser) can suspend there.
#pragma once

namespace veldor {

struct ScreenNote;

class Backend {
 public:
  virtual ~Backend() = default;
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
};

// The backend in use; until one is set, a silent one with no keys (every read fails).
Backend& CurrentBackend();
void SetBackend(Backend* backend);

}  // namespace veldor
