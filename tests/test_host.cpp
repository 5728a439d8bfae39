/*
 * Logs program starts and counts key reads, but opens files through the host that MakeHost
 * returns.
 */
#include "test_host.h"

namespace veldor {

TestHost::TestHost() : system_(MakeHost()) {}

TestHost::~TestHost() = default;

StartResult TestHost::StartProgram(const std::string& path, const std::string& tail) {
  calls_.push_back("start " + path + (tail.empty() ? "" : " " + tail));
  return start_result_;
}

int TestHost::ReadKey() {
  const int key = ScriptedHost::ReadKey();
  // Counted after the read, so a read that throws adds nothing.
  ++keys_read_;
  return key;
}

std::FILE* TestHost::OpenFile(const std::string& path) const { return system_->OpenFile(path); }

}  // namespace veldor
