#include "screen/tones.h"

#include "platform/speaker.h"

namespace veldor {

bool& SoundEnabled() {
  static bool enabled = false;
  return enabled;
}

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
