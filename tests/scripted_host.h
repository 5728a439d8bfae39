// The in-process tests run without a host. The part of a host the tested code calls,
// handing the screen to an outside program and starting it, is recorded here instead of
// done; the host's own tests start real programs.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace veldor {

// What the tested code asked of the host since the last ForgetHostCalls, in order:
// "suspend", "start <path>", "resume".
const std::vector<std::string>& HostCalls();
void ForgetHostCalls();

// What StartProgram reports from now on (kRan at first).
void SetStartResult(StartResult result);

// What HostShowsCodePage answers from now on (false at first, as a terminal answers).
void SetShowsCodePage(bool shows);

}  // namespace veldor
