// A list of numbers ended by 0, added, subtracted, divided or multiplied in turn.
#pragma once

namespace veldor {

// operation: '+', '-', ':' (division) or '*'; it is also shown to the pupil.
void ListOperation(char operation);

}  // namespace veldor
