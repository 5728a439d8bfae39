/*
 * Begin and End set both flags and the current backend whatever the state before, while Suspend
 * and Resume only flip suspended_ and leave the backend alone.
 */
#include "platform/host_session.h"

#include "platform/backend.h"

namespace veldor {

void HostSession::Begin(Backend& backend) {
  started_ = true;
  suspended_ = false;
  SetBackend(&backend);
}

void HostSession::End() {
  started_ = false;
  suspended_ = false;
  SetBackend(nullptr);
}

bool HostSession::Suspend() {
  if (!Active()) return false;
  suspended_ = true;
  return true;
}

bool HostSession::Resume() {
  if (!started_ || !suspended_) return false;
  suspended_ = false;
  return true;
}

}  // namespace veldor
