/*
 * Bytes leave one at a time from the front, and only Take turns break_read_ on.
 */
#include "platform/key_queue.h"

#include "platform/keyboard.h"

namespace veldor {

void KeyQueue::Reset() {
  bytes_.clear();
  break_read_ = false;
}

int KeyQueue::Take() {
  // A byte must be waiting: front on an empty deque is undefined.
  const int byte = bytes_.front();
  bytes_.pop_front();
  if (byte == kCtrlBreak) break_read_ = true;
  return byte;
}

void KeyQueue::Break() { bytes_.assign(1, kCtrlBreak); }

void KeyQueue::AddWhileTooSmall(const std::deque<int>& key) {
  if (!key.empty() && key.front() == kCtrlBreak) Break();
}

}  // namespace veldor
