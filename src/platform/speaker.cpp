/*
 * Plays tones on the host or rings its bell for them, keeping in the platform state whether a tone
 * is on and when the last one ended.
 */
#include "platform/speaker.h"

#include <chrono>

#include "platform/host.h"
#include "platform/platform_state.h"

namespace veldor {
namespace {

using Clock = std::chrono::steady_clock;

// Tones closer together than this ring one bell: the rising alarm is one sound.
constexpr auto kJoinGap = std::chrono::milliseconds(100);

SpeakerState& State() { return platform_state.speaker; }

void Ring() {
  ++State().bells;
  CurrentHost().RingBell();
}

}  // namespace

void SpeakerOn(int frequency) {
  SpeakerState& s = State();
  if (s.on) return;
  Host& host = CurrentHost();
  // The first tone rings because ever is still false. Later, one starting 40 ms after the last
  // ended stays silent, and its own end restarts the gap.
  if (host.PlaysTones()) {
    host.ToneOn(frequency);
  } else if (!s.ever || Clock::now() - s.last_off > kJoinGap) {
    Ring();
  }
  s.on = true;
  s.ever = true;
}

void SpeakerOff() {
  SpeakerState& s = State();
  if (!s.on) return;
  if (CurrentHost().PlaysTones()) CurrentHost().ToneOff();
  s.on = false;
  s.last_off = Clock::now();
}

void Beep() { Ring(); }

void Delay(int milliseconds) { CurrentHost().Sleep(milliseconds); }

int BellCount() { return State().bells; }

}  // namespace veldor
