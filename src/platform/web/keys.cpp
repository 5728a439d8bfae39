/*
 * Hands the decoder each byte unsigned, then lets Pause settle what the piece left open.
 */
#include "platform/web/keys.h"

#include <cstdint>

namespace veldor {

void TakeInput(KeyDecoder& decoder, std::string_view piece, std::deque<int>& bytes) {
  for (const char c : piece) decoder.Take(static_cast<std::uint8_t>(c), bytes);
  decoder.Pause(bytes);
}

}  // namespace veldor
