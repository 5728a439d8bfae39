// The keys of the Windows console, turned into what the PC keyboard delivers: a character
// of the code page, or 0 followed by the scan code of an extended key.
#pragma once

#include <windows.h>

#include <deque>

namespace veldor {

// Appends the PC bytes of a key event from ReadConsoleInputW (nothing for a release, a
// modifier alone, a dead key or a character the code page lacks; the release of Alt after
// a code on the keypad gives the code's character). A held key counts as often as it
// repeated.
void TranslateKeyEvent(const KEY_EVENT_RECORD& event, std::deque<int>& bytes);

}  // namespace veldor
