/*
 * Plays a tone on the host or rings the bell in its place. SpeakerOff records when a tone ended,
 * and the next SpeakerOn measures its gap from there.
 */
#include "platform/speaker.h"

#include <chrono>

#include "platform/backend.h"
#include "platform/platform_state.h"

namespace veldor {
namespace {

using Clock = std::chrono::steady_clock;

// Tones closer together than this ring one bell: the rising alarm is one sound.
constexpr auto kJoinGap = std::chrono::milliseconds(100);

SpeakerState& State() { return platform_state.speaker; }

void Ring() {
  ++State().bells;
  CurrentBackend().RingBell();
}

}  // namespace

void SpeakerOn(int frequency) {
  SpeakerState& s = State();
  // A tone already on keeps its frequency; SpeakerOff must come first to change it.
  if (s.on) return;
  Backend& backend = CurrentBackend();
  if (backend.PlaysTones()) {
    backend.ToneOn(frequency);
  } else if (!s.ever || Clock::now() - s.last_off > kJoinGap) {
    // A tone 60 ms after the last adds no bell, one after 150 ms does; the first has no end time
    // to measure from, so it rings.
    Ring();
  }
  s.on = true;
  s.ever = true;
}

void SpeakerOff() {
  SpeakerState& s = State();
  if (!s.on) return;
  if (CurrentBackend().PlaysTones()) CurrentBackend().ToneOff();
  s.on = false;
  s.last_off = Clock::now();
}

// Rings whatever the gap, and leaves on and last_off alone.
void Beep() { Ring(); }

void Delay(int milliseconds) { CurrentBackend().Sleep(milliseconds); }

int BellCount() { return State().bells; }

}  // namespace veldor
