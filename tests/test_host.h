// The host of the in-process tests: a scripted host (platform/scripted_host.h) that records
// what the tested code asks of it instead of doing it. The hosts' own tests start real
// programs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scripted_host.h"

namespace veldor {

class TestHost : public ScriptedHost {
 public:
  TestHost();
  ~TestHost() override;

  // What the tested code asked since the last ForgetCalls, in order: "suspend",
  // "start <path>", "resume".
  const std::vector<std::string>& Calls() const { return calls_; }
  void ForgetCalls() { calls_.clear(); }
  // What StartProgram reports from now on (kRan at first).
  void SetStartResult(StartResult result) { start_result_ = result; }
  // How often the screen has been given back.
  int Stops() const { return stops_; }
  // The keys read so far.
  int KeysRead() const { return keys_read_; }

  void Stop() override { ++stops_; }
  void Suspend() override { calls_.push_back("suspend"); }
  void Resume() override { calls_.push_back("resume"); }
  StartResult StartProgram(const std::string& path, const std::string& tail) override;
  int ReadKey() override;
  // Files open as the build's host opens them: on Windows through the wide names, which
  // reach a folder named in Czech.
  std::FILE* OpenFile(const std::string& path) const override;
  // The about box names what the build's host is built with, as the program's does.
  std::string_view BuiltWith() const override { return system_->BuiltWith(); }

 private:
  std::unique_ptr<Host> system_;
  std::vector<std::string> calls_;
  StartResult start_result_ = StartResult::kRan;
  int stops_ = 0;
  int keys_read_ = 0;
};

}  // namespace veldor
