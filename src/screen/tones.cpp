/*
 * Plays blocking speaker tones behind a switch kept in screen_state, so replacing that state in
 * ScreenInit also resets the switch.
 */
#include "screen/tones.h"

#include "platform/speaker.h"
#include "screen/screen_state.h"

namespace veldor {

bool SoundEnabled() { return screen_state.sound; }
void EnableSound(bool on) { screen_state.sound = on; }

void Tone(int frequency, int milliseconds) {
  if (!SoundEnabled()) return;
  SpeakerOn(frequency);
  Delay(milliseconds);
  SpeakerOff();
}

void AlarmTones() {
  for (int frequency = 1000; frequency <= 1800; frequency += 200) Tone(frequency, 30);
}

}  // namespace veldor
