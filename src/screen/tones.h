// Speaker tones. They sound only once start-up has switched them on.
#pragma once

namespace veldor {

// Whether tones sound; off until start-up switches it on.
bool SoundEnabled();
void EnableSound(bool on);

// A tone of the frequency for the duration, when SoundEnabled; it blocks meanwhile.
void Tone(int frequency, int milliseconds);
// Five rising tones, 1000 to 1800 Hz, 30 ms each.
void AlarmTones();

}  // namespace veldor
