// The page's input, a piece at a time as xterm.js gives it (a key, or a pasted text), in
// UTF-8. A piece holds whole keys, so what has begun at its end is all there is: a lone
// ESC is Esc at once, with no delay to wait for the rest of a sequence.
#pragma once

#include <deque>
#include <string_view>

#include "platform/key_decoder.h"

namespace veldor {

// Appends the PC bytes of the keys in the piece.
void TakeInput(KeyDecoder& decoder, std::string_view piece, std::deque<int>& bytes);

}  // namespace veldor
