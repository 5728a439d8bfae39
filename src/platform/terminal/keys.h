// What a key read from curses delivers as PC keyboard bytes: a character of the code page,
// or 0 followed by the scan code of an extended key.
#pragma once

#include <cstdint>
#include <deque>

namespace veldor {

// Appends the bytes of one key: get_wch's result (OK or KEY_CODE_YES) and its value. A
// key with no PC code (an unknown function key, a character the code page lacks) appends
// nothing.
void TranslateKey(int status, std::uint32_t key, std::deque<int>& bytes);

// Teaches curses the cursor-key sequences a terminal sends outside keypad mode (ESC [ A and
// the like), which its description may leave out, so they never read as Esc and letters.
void DefineExtraKeySequences();

}  // namespace veldor
