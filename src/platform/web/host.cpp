// Taking the page's terminal and keyboard, and the end in the page (the class in
// web_host.h). Making the host touches nothing of the page: the in-process tests make one
// under node only to open files as the page does.
#include "platform/web/web_host.h"

#include <emscripten.h>

#include "platform/screen_notes.h"
#include "platform/web/keys.h"
#include "platform/web/page.h"

namespace veldor {
namespace {

// The bell: a short beep of the PC's speaker.
constexpr int kBellFrequency = 800;
constexpr int kBellMilliseconds = 100;

}  // namespace

std::unique_ptr<Host> MakeHost() { return std::make_unique<WebHost>(); }

std::optional<std::string> WebHost::Start() {
  if (session_.Started()) return std::nullopt;
  // A fresh terminal: everything is written at the next Present.
  presenter_.Forget();
  keys_.Reset();
  decoder_ = KeyDecoder();
  present_at_stop_ = true;
  session_.Begin();
  return std::nullopt;
}

void WebHost::Stop() {
  if (!session_.Started()) return;
  if (present_at_stop_) presenter_.Present();
  session_.End();
}

int WebHost::ReadKey() {
  while (keys_.Empty()) TakeInput(decoder_, PageNextInput(), keys_.Bytes());
  return keys_.Take();
}

// The pieces the page holds back while the program does not wait are its own: only the
// keys already taken are thrown away.
void WebHost::DiscardKeys() {
  keys_.Clear();
  decoder_.Reset();
}

void WebHost::Present() {
  if (session_.Active()) presenter_.Present();
}

void WebHost::RingBell() {
  ToneOn(kBellFrequency);
  Sleep(kBellMilliseconds);
  ToneOff();
}

// Only a started host sounds and tells the page what it shows; a tone that sounds is
// always let stop.
void WebHost::ToneOn(int frequency) {
  if (session_.Active()) PageToneOn(frequency);
}

void WebHost::ToneOff() { PageToneOff(); }

void WebHost::Note(const ScreenNote& note) {
  if (session_.Active()) PageNote(ScreenNoteJson(note));
}

// The picture is brought up to date first: the page draws nothing while the program sleeps.
void WebHost::Sleep(int milliseconds) {
  Present();
  emscripten_sleep(static_cast<unsigned>(milliseconds));
}

// After a normal end the last picture is the farewell the pupil saw last: the program's
// closing clear gives a terminal back to its shell, and a page has no shell to give it to.
// Any other end shows its last words ("^C"). Nothing runs after: emscripten's way of
// ending would reach the page as an error.
void WebHost::End(int code) {
  if (code == 0) present_at_stop_ = false;
  Stop();
  PageExited(code);
  PageWaitForever();
}

}  // namespace veldor
