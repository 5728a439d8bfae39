// An allocation hook for the in-process tests: the test binary replaces the global operator
// new, and on demand every allocation from then on fails the way a full heap does (the
// new-handler is called, and without one std::bad_alloc is thrown).
#pragma once

namespace veldor {

void FailAllocations();
void AllowAllocations();

}  // namespace veldor
