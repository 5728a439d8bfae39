// The bytes a terminal sends for the keys, turned into what the PC keyboard delivers: a
// character of the code page, or 0 followed by the scan code of an extended key.
//
// A terminal sends Esc as a lone ESC byte, but also starts every other key that is no plain
// character with ESC: the cursor and function keys (ESC [ A, ESC O P), the numeric keypad
// in application mode (ESC O M for Enter), Alt with a key (ESC x), and reports nobody
// pressed a key for (focus, the start of a paste). Only an ESC that nothing follows within
// the Esc delay is Esc; a key the PC knows becomes its PC bytes; any other sequence is read
// to its end and dropped, so none of its bytes is taken for Esc or typed as letters.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/key_codes.h"

namespace veldor {

// The Alt code of a character typed with Alt (as ExtendedKey), or 0 for one the PC keyboard
// has none for.
int AltKey(std::uint8_t c);

// Appends a key's PC bytes: a character as itself, an extended key as 0 and its scan code,
// none for 0 or less (no key).
void AppendKey(int key, std::deque<int>& bytes);

// The bytes a terminal sends for a key (starting with ESC), and the key.
struct KeySequence {
  std::string bytes;
  int key;
};

class KeyDecoder {
 public:
  // utf8: whether the terminal sends characters in UTF-8; otherwise each byte is a
  // character of the locale's one-byte character set. terminal_keys: the sequences the
  // terminal's description names; they take precedence over the common ones built in,
  // except the application keypad's, which always mean the keypad's keys.
  explicit KeyDecoder(bool utf8 = true, const std::vector<KeySequence>& terminal_keys = {});

  // Takes the next byte from the terminal and appends the PC bytes of the key it completes.
  void Take(std::uint8_t byte, std::deque<int>& bytes);
  // The terminal has sent nothing more within the Esc delay: what has begun is all there
  // is (a lone ESC is Esc, ESC O is Alt+O, a cut sequence or character is dropped).
  void Pause(std::deque<int>& bytes);
  // Whether a key has begun and its further bytes are still to come.
  bool Pending() const { return !sequence_.empty() || missing_ > 0; }
  // Forgets a key that has begun.
  void Reset();

 private:
  void TakeFirst(std::uint8_t byte, std::deque<int>& bytes);
  void TakeInSequence(std::uint8_t byte, std::deque<int>& bytes);
  void TakeContinuation(std::uint8_t byte, std::deque<int>& bytes);
  void StartCharacter(std::uint8_t lead, bool dropped);

  bool utf8_;
  std::map<std::string, int, std::less<>> known_;
  std::string sequence_;  // an escape sequence so far, from its ESC on
  // A UTF-8 character so far: its value, the bytes still missing and its length in all.
  char32_t character_ = 0;
  int missing_ = 0;
  int length_ = 0;
  bool drop_character_ = false;  // typed with Alt, which the PC has no code for
};

}  // namespace veldor
