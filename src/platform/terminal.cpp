/*
 * Starting always fails with a reason in error; the other calls do nothing.
 */
#include "platform/terminal.h"

namespace veldor {

bool StartTerminal(std::string& error) {
  error = "the terminal backend is not built yet";
  return false;
}
void StopTerminal() {}
void SuspendTerminal() {}
void ResumeTerminal() {}

}  // namespace veldor
