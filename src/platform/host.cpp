/*
 * Holds the host in use and the default bodies of some Host operations. Until UseHost hands one
 * over, and again after it is given null, CurrentHost returns a NullHost, so callers always have
 * an object to call.
 */
#include "platform/host.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace veldor {
namespace {

// Before a host is handed over: nothing to show, no keys to read, nothing to start.
class NullHost final : public Host {
 public:
  std::optional<std::string> Start() override { return std::nullopt; }
  void Stop() override {}
  void Suspend() override {}
  void Resume() override {}
  int ReadKey() override { throw std::logic_error("no keyboard: no host was handed over"); }
  void DiscardKeys() override {}
  void Present() override {}
  void RingBell() override {}
  void Sleep(int) override {}
  HostSystem System() const override { return HostSystem::kUnix; }
  std::string_view BuiltWith() const override { return "C++"; }
  bool ShowsCodePage() const override { return false; }
  std::string ProgramDirectory(const char*) const override { return ""; }
  StartResult StartProgram(const std::string&, const std::string&) override { return StartResult::kFileNotFound; }
  bool UserReadsCzech() const override { return false; }
};

Host& Null() {
  static NullHost null_host;
  return null_host;
}

Host*& Current() {
  static Host* current = &Null();
  return current;
}

// An exception that escapes gives the screen back before the program aborts.
void StopOnTerminate() {
  // The static is initialised once, so later UseHost calls do not install the handler again and
  // previous cannot become this handler itself.
  static const std::terminate_handler previous = std::set_terminate([] {
    // Looked up when the handler runs, so the host in use at that moment is stopped.
    CurrentHost().Stop();
    if (previous) previous();
    std::abort();
  });
}

}  // namespace

void Host::End(int code) {
  Stop();
  std::exit(code);
}

void Host::PrintClosingMessage(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

void Host::PrintText(std::FILE* stream, std::string_view utf8) const {
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

// Binary mode leaves CR LF and Ctrl-Z for TextFile to handle.
std::FILE* Host::OpenFile(const std::string& path) const { return std::fopen(path.c_str(), "rb"); }

Host& CurrentHost() { return *Current(); }

void UseHost(Host* host) {
  StopOnTerminate();
  // Just the pointer is kept, so the host must outlive its use here.
  Current() = host ? host : &Null();
}

}  // namespace veldor
