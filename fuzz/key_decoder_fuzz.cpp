// Feeds arbitrary terminal bytes, with pauses between bursts, to the key decoder and checks
// what the program relies on: every 0 it delivers is followed by the scan code of an
// extended key, no other byte is 0, and after a pause no key is left half read.
#include <cstdint>
#include <cstdlib>
#include <deque>

#include "platform/key_decoder.h"
#include "platform/scan_codes.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsScanCode(int b) {
  using namespace veldor::scan;
  return (b >= 16 && b <= 25) || (b >= 30 && b <= 38) || (b >= 44 && b <= 50) ||  // Alt+letters
         (b >= kF1 && b <= kF1 + 9) || b == kF11 || b == kF12 ||                   // function keys
         (b >= kHome && b <= kDelete) ||                                           // cursor, editing
         (b >= 120 && b <= 131);                                                   // Alt+digits, - and =
}

}  // namespace

// The first byte says after how many bytes the terminal pauses; the rest is what it sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t burst = data[0] % 16 + 1;
  veldor::KeyDecoder decoder(size % 2 == 0);
  std::deque<int> bytes;
  for (std::size_t i = 1; i < size; ++i) {
    decoder.Take(data[i], bytes);
    if (i % burst == 0) decoder.Pause(bytes);
  }
  decoder.Pause(bytes);
  Check(!decoder.Pending());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    Check(bytes[i] >= 0 && bytes[i] <= 0xFF);
    if (bytes[i] == 0) {
      Check(i + 1 < bytes.size() && IsScanCode(bytes[i + 1]));
      ++i;
    }
  }
  return 0;
}
