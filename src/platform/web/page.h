// The page the program runs in: the hooks object it hands to createVeldor as veldorPage.
// write() draws VT text on its terminal, nextInput() gives the next piece of input (the
// program waits for it without blocking the browser, through Asyncify), toneOn() and
// toneOff() sound its speaker, exited() tells it the program has ended, note() tells it what
// the program shows (a JSON text, platform/screen_notes.h).
#pragma once

#include <string>
#include <string_view>

namespace veldor {

void PageWrite(std::string_view text);
// Waits for the next piece of input (UTF-8).
std::string PageNextInput();
void PageToneOn(int frequency);
void PageToneOff();
void PageExited(int code);
void PageNote(std::string_view json);

// Waits for nothing, for ever: what an ended program does, so that nothing runs after it
// and emscripten's way of ending (an exception out of the resumed stack) never reaches
// the page.
[[noreturn]] void PageWaitForever();

}  // namespace veldor
