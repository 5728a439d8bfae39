// The state of the program before its first key, on a keyboard of the caller's: a blank
// light-grey-on-black screen, no windows, an empty line input and the sound off, each layer
// put back by its one reset. The in-process tests, the fuzz targets, the benchmarks and the
// picture tool run the program's own routines from here on a scripted keyboard, so every run
// starts from the same state.
#pragma once

#include "platform/backend.h"

namespace veldor {

void StartScripted(Backend& keyboard);

}  // namespace veldor
