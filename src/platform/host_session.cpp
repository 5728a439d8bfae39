/*
 * Begin and End overwrite both flags and Suspend needs an active session, so suspended_ is never
 * true while started_ is false.
 */
#include "platform/host_session.h"

namespace veldor {

void HostSession::Begin() {
  started_ = true;
  suspended_ = false;
}

void HostSession::End() {
  started_ = false;
  suspended_ = false;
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
