/*
 * Every function here works on one shared record: setters preset the answers, while the host calls
 * append to a list or return a preset.
 */
#include "scripted_host.h"

namespace veldor {
namespace {

struct ScriptedHost {
  std::vector<std::string> calls;
  StartResult start_result = StartResult::kRan;
  bool shows_code_page = false;
};

ScriptedHost& Host() {
  static ScriptedHost host;
  return host;
}

}  // namespace

const std::vector<std::string>& HostCalls() { return Host().calls; }
// Empties only the list; preset answers last until set again, even into a later test of the same
// process.
void ForgetHostCalls() { Host().calls.clear(); }
void SetStartResult(StartResult result) { Host().start_result = result; }
void SetShowsCodePage(bool shows) { Host().shows_code_page = shows; }

bool HostShowsCodePage() { return Host().shows_code_page; }

void SuspendHost() { Host().calls.push_back("suspend"); }
void ResumeHost() { Host().calls.push_back("resume"); }

StartResult StartProgram(const std::string& path, const std::string& tail) {
  // Path "A" with tail "B" records "start A B"; an empty tail leaves no trailing space.
  Host().calls.push_back("start " + path + (tail.empty() ? "" : " " + tail));
  return Host().start_result;
}

}  // namespace veldor
