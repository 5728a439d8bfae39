// The web host: the program in a page, its screen an xterm.js terminal. The presenter
// writes the changed cells to the page; a key read waits for the page's next input; the
// speaker's tones sound through the page. Every way out ends in the page: the last picture
// stays on its terminal and the page learns the exit code.
#pragma once

#include "platform/host.h"
#include "platform/host_session.h"
#include "platform/key_decoder.h"
#include "platform/key_queue.h"
#include "platform/web/presenter.h"

namespace veldor {

class WebHost final : public Host {
 public:
  std::optional<std::string> Start() override;
  void Stop() override;
  // Nothing can be started from a page, so the screen is never handed over.
  void Suspend() override {}
  void Resume() override {}

  int ReadKey() override;
  void DiscardKeys() override;
  void Present() override;
  void RingBell() override;
  bool PlaysTones() const override { return true; }
  void ToneOn(int frequency) override;
  void ToneOff() override;
  void Sleep(int milliseconds) override;
  void Note(const ScreenNote& note) override;

  // The page keeps the last picture and offers to start again; the program itself only
  // stops, for a process cannot end inside a page.
  [[noreturn]] void End(int code) override;

  // What the page offers beyond the screen and the keys (services.cpp).
  HostSystem System() const override;
  std::string_view BuiltWith() const override;
  bool ShowsCodePage() const override;
  std::string ProgramDirectory(const char* argv0) const override;
  StartResult StartProgram(const std::string& path, const std::string& tail) override;
  bool UserReadsCzech() const override;

 private:
  HostSession session_;
  PagePresenter presenter_;
  KeyQueue keys_;
  KeyDecoder decoder_;
  // Whether stopping draws what screen memory holds last.
  bool present_at_stop_ = true;
};

}  // namespace veldor
