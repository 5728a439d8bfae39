// VELDOR: a school aid that solves the exercises of mathematics and physics of the upper
// grades and shows the working the way pupils learn it by hand.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/exit.h"
#include "platform/files.h"
#include "platform/host.h"
#include "shell/command_line.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  // The build's host, made once; the layers reach it from here on as CurrentHost().
  const std::unique_ptr<veldor::Host> host = veldor::MakeHost();
  veldor::UseHost(host.get());
  switch (veldor::ReadCommandLine(argc, argv, host->System())) {
    case veldor::CommandLineAction::kShowHelp: {
      const auto language = host->UserReadsCzech() ? veldor::Language::kCzech : veldor::Language::kEnglish;
      host->PrintText(stdout, veldor::HelpText(host->System(), language));
      return 0;
    }
    case veldor::CommandLineAction::kShowVersion:
      host->PrintText(stdout, veldor::VersionText());
      return 0;
    case veldor::CommandLineAction::kRunProgram:
      break;
  }
  veldor::StopOnOutOfMemory();
  veldor::SetProgramDirectory(host->ProgramDirectory(argv[0]));
  if (const std::optional<std::string> refusal = host->Start()) {
    // A closing message: a console that would close with the program keeps it until a key.
    host->PrintClosingMessage("veldor: " + *refusal + "\n");
    return 1;
  }
  veldor::ProgramExit(veldor::RunProgram());
}
