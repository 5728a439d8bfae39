// The state of the program before its first key, on a host of the caller's: a blank
// light-grey-on-black screen, no windows, an empty line input and the sound off, each layer
// put back by its one reset, and the caller's host in use. The in-process tests, the fuzz
// targets, the benchmarks and the picture tool run the program's own routines from here on
// a scripted host, so every run starts from the same state.
#pragma once

#include "platform/host.h"

namespace veldor {

void StartScripted(Host& host);

}  // namespace veldor
