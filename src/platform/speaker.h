// The PC speaker: the host's own tones where it has a speaker, else the terminal bell stands
// for a tone. Tones that follow one another closely (a rising alarm) ring the bell once,
// not once per tone.
#pragma once

namespace veldor {

// Starts a tone of the frequency; where the host has no speaker this rings the bell unless
// a tone ended only a moment ago.
void SpeakerOn(int frequency);
void SpeakerOff();
// A single short beep (the BEL character written to the console).
void Beep();
// Waits the given number of milliseconds.
void Delay(int milliseconds);

// How many times the bell has rung since start; for tests.
int BellCount();

}  // namespace veldor
