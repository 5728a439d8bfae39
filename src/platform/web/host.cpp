// The web host: the program in a page, its screen an xterm.js terminal. The presenter
// writes the changed cells to the page; a key read waits for the page's next input; the
// speaker's tones sound through the page. Every way out ends in the page: the last
// picture stays on its terminal and the page learns the exit code.
#include "platform/host.h"

#include <emscripten.h>

#include "platform/backend.h"
#include "platform/exit.h"
#include "platform/host_session.h"
#include "platform/key_decoder.h"
#include "platform/key_queue.h"
#include "platform/screen_notes.h"
#include "platform/web/keys.h"
#include "platform/web/page.h"
#include "platform/web/presenter.h"

namespace veldor {
namespace {

// The bell: a short beep of the PC's speaker.
constexpr int kBellFrequency = 800;
constexpr int kBellMilliseconds = 100;

class WebBackend final : public Backend {
 public:
  int ReadKey() override {
    while (keys_.Empty()) TakeInput(decoder_, PageNextInput(), keys_.Bytes());
    return keys_.Take();
  }

  // The pieces the page holds back while the program does not wait are its own: only the
  // keys already taken are thrown away.
  void DiscardKeys() override {
    keys_.Clear();
    decoder_.Reset();
  }

  void Present() override;

  void RingBell() override {
    ToneOn(kBellFrequency);
    Sleep(kBellMilliseconds);
    ToneOff();
  }

  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override { PageToneOn(frequency); }
  void ToneOff() override { PageToneOff(); }

  void Note(const ScreenNote& note) override { PageNote(ScreenNoteJson(note)); }

  void Sleep(int milliseconds) override {
    Present();
    emscripten_sleep(static_cast<unsigned>(milliseconds));
  }

  void Start() {
    keys_.Reset();
    decoder_ = KeyDecoder();
  }

 private:
  KeyQueue keys_;
  KeyDecoder decoder_;
};

struct WebState {
  HostSession session;
  // Whether stopping draws what screen memory holds last.
  bool present_at_stop = true;
  WebBackend backend;
};

WebState& State() {
  static WebState state;
  return state;
}

bool Active() { return State().session.Active(); }

void WebBackend::Present() {
  if (Active()) PresentScreen();
}

// The page keeps the last picture and offers to start again; the program itself only
// stops, for a process cannot end inside a page. After a normal end that picture is the
// farewell the pupil saw last: the program's closing clear gives a terminal back to its
// shell, and a page has no shell to give it to. Any other end shows its last words ("^C").
[[noreturn]] void EndInPage(int code) {
  if (code == 0) State().present_at_stop = false;
  RunExitCleanup();
  PageExited(code);
  PageWaitForever();
}

}  // namespace

std::optional<std::string> StartHost() {
  WebState& state = State();
  if (state.session.Started()) return std::nullopt;
  // A fresh terminal: everything is written at the next Present.
  StartPresenter();
  state.backend.Start();
  state.present_at_stop = true;
  state.session.Begin(state.backend);
  SetExitCleanup(StopHost);
  SetExitHandler(EndInPage);
  return std::nullopt;
}

void StopHost() {
  WebState& state = State();
  if (!state.session.Started()) return;
  if (state.present_at_stop) PresentScreen();
  state.session.End();
}

// Nothing can be started from a page, so the screen is never handed over.
void SuspendHost() {}
void ResumeHost() {}

}  // namespace veldor
