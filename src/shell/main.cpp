// VELDOR: a school aid that solves the exercises of mathematics and physics of the upper
// grades and shows the working the way pupils learn it by hand.
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>

#include "platform/exit.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "platform/text_output.h"
#include "shell/command_line.h"
#include "shell/startup.h"

namespace {

std::string ProgramDirectory(const char* argv0) {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  std::string path = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(argv0 ? argv0 : "");
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  switch (veldor::ReadCommandLine(argc, argv)) {
    case veldor::CommandLineAction::kShowHelp:
      veldor::PrintText(stdout, veldor::HelpText());
      return 0;
    case veldor::CommandLineAction::kShowVersion:
      veldor::PrintText(stdout, veldor::VersionText());
      return 0;
    case veldor::CommandLineAction::kRunProgram:
      break;
  }
  veldor::StopOnOutOfMemory();
  veldor::SetProgramDirectory(ProgramDirectory(argv[0]));
  std::string error;
  if (!veldor::StartTerminal(error)) {
    std::fprintf(stderr, "veldor: %s\n", error.c_str());
    return 1;
  }
  const int code = veldor::RunProgram();
  veldor::ProgramExit(code);
}
