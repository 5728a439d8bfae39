// The web host: the program in a page, its screen an xterm.js terminal. The presenter
// writes the changed cells to the page; a key read waits for the page's next input; the
// speaker's tones sound through the page. Every way out ends in the page: the last
// picture stays on its terminal and the page learns the exit code.
#include "platform/host.h"

#include <emscripten.h>

#include <deque>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/key_decoder.h"
#include "platform/web/input.h"
#include "platform/web/page.h"
#include "platform/web/vt_presenter.h"

namespace veldor {
namespace {

// The bell: a short beep of the PC's speaker.
constexpr int kBellFrequency = 800;
constexpr int kBellMilliseconds = 100;

class WebBackend final : public Backend {
 public:
  int ReadKey() override {
    while (pending_.empty()) TakeInput(decoder_, PageNextInput(), pending_);
    const int byte = pending_.front();
    pending_.pop_front();
    return byte;
  }

  // The pieces the page holds back while the program does not wait are its own: only the
  // keys already taken are thrown away.
  void DiscardKeys() override {
    pending_.clear();
    decoder_.Reset();
  }

  void Present() override {
    const CursorPlace cursor{CursorVisible(), CursorScreenRow() - 1, CursorScreenColumn() - 1};
    const std::string text = presenter_.Update(ScreenMemory(), cursor);
    if (!text.empty()) PageWrite(text);
  }

  void RingBell() override {
    ToneOn(kBellFrequency);
    Sleep(kBellMilliseconds);
    ToneOff();
  }

  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override { PageToneOn(frequency); }
  void ToneOff() override { PageToneOff(); }

  void Sleep(int milliseconds) override {
    Present();
    emscripten_sleep(static_cast<unsigned>(milliseconds));
  }

  // A fresh terminal: everything is written at the next Present.
  void Start() {
    pending_.clear();
    decoder_ = KeyDecoder();
    presenter_.Forget();
  }

 private:
  std::deque<int> pending_;
  KeyDecoder decoder_;
  VtPresenter presenter_;
};

struct WebState {
  bool started = false;
  // Whether stopping draws what screen memory holds last.
  bool present_at_stop = true;
  WebBackend backend;
};

WebState& State() {
  static WebState state;
  return state;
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
  if (state.started) return std::nullopt;
  state.backend.Start();
  state.started = true;
  state.present_at_stop = true;
  SetBackend(&state.backend);
  SetExitCleanup(StopHost);
  SetExitHandler(EndInPage);
  return std::nullopt;
}

void StopHost() {
  WebState& state = State();
  if (!state.started) return;
  if (state.present_at_stop) state.backend.Present();
  state.started = false;
  SetBackend(nullptr);
}

// Nothing can be started from a page, so the screen is never handed over.
void SuspendHost() {}
void ResumeHost() {}

}  // namespace veldor
