// Where a host stands: started or not, and whether it has handed the screen to an outside
// program for a while. Every host keeps one as a member; only a started host that has not
// handed the screen over (an active one) draws and reads keys.
#pragma once

namespace veldor {

class HostSession {
 public:
  bool Started() const { return started_; }
  bool Suspended() const { return suspended_; }
  bool Active() const { return started_ && !suspended_; }

  // The host has taken the screen and keyboard.
  void Begin();
  // The host has given them back.
  void End();
  // The screen goes to an outside program; false, with nothing changed, unless active.
  bool Suspend();
  // The screen comes back; false, with nothing changed, unless it was handed over.
  bool Resume();

 private:
  bool started_ = false;
  bool suspended_ = false;
};

}  // namespace veldor
