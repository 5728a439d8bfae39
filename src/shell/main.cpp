// VELDOR: a school aid that solves the exercises of mathematics and physics of the upper
// grades and shows the working the way pupils learn it by hand.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/exit.h"
#include "platform/files.h"
#include "platform/host.h"
#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  switch (veldor::ReadCommandLine(argc, argv)) {
    case veldor::CommandLineAction::kShowHelp: {
      const auto language = veldor::UserReadsCzech() ? veldor::Language::kCzech : veldor::Language::kEnglish;
      veldor::PrintText(stdout, veldor::HelpText(veldor::kBuildSystem, language));
      return 0;
    }
    case veldor::CommandLineAction::kShowVersion:
      veldor::PrintText(stdout, veldor::VersionText());
      return 0;
    case veldor::CommandLineAction::kRunProgram:
      break;
  }
  veldor::StopOnOutOfMemory();
  veldor::SetProgramDirectory(veldor::ProgramDirectory(argv[0]));
  if (const std::optional<std::string> refusal = veldor::StartHost()) {
    // A closing message: a console that would close with the program keeps it until a key.
    veldor::PrintClosingMessage("veldor: " + *refusal + "\n");
    return 1;
  }
  const int code = veldor::RunProgram();
  veldor::ProgramExit(code);
}
