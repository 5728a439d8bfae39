#include "platform/key_decoder.h"

#include <cwchar>
#include <iterator>
#include <string_view>

#include "platform/code_page.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace veldor {
namespace {

constexpr std::uint8_t kEsc = key::kEsc;  // the byte that starts a terminal's sequences, and Esc
// No key is longer; a longer sequence is still read to its end, but only its start is kept.
constexpr std::size_t kLongestSequence = 16;

struct BuiltInSequence {
  const char* bytes;
  int key;
};

// The numeric keypad in application mode (as tmux and screen switch it): its keys are
// the keypad's, whatever the terminal's description says.
constexpr BuiltInSequence kApplicationKeypad[] = {
    {"\033OM", key::kEnter},
    {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
    {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
    {"\033Ok", '+'}, {"\033Om", '-'}, {"\033Oj", '*'}, {"\033Oo", '/'}, {"\033On", '.'},
    {"\033Ol", ','}, {"\033OX", '='},
};

// What the common terminals send for the PC's extended keys, in their normal mode and in
// their application mode, so that a key works whatever the terminal's description says.
constexpr BuiltInSequence kCommonSequences[] = {
    // Cursor keys.
    {"\033[A", ExtendedKey(scan::kUp)},
    {"\033[B", ExtendedKey(scan::kDown)},
    {"\033[C", ExtendedKey(scan::kRight)},
    {"\033[D", ExtendedKey(scan::kLeft)},
    {"\033OA", ExtendedKey(scan::kUp)},
    {"\033OB", ExtendedKey(scan::kDown)},
    {"\033OC", ExtendedKey(scan::kRight)},
    {"\033OD", ExtendedKey(scan::kLeft)},
    // Home and End: xterm's, the VT220's, rxvt's.
    {"\033[H", ExtendedKey(scan::kHome)},
    {"\033[F", ExtendedKey(scan::kEnd)},
    {"\033OH", ExtendedKey(scan::kHome)},
    {"\033OF", ExtendedKey(scan::kEnd)},
    {"\033[1~", ExtendedKey(scan::kHome)},
    {"\033[4~", ExtendedKey(scan::kEnd)},
    {"\033[7~", ExtendedKey(scan::kHome)},
    {"\033[8~", ExtendedKey(scan::kEnd)},
    // The editing keys.
    {"\033[2~", ExtendedKey(scan::kInsert)},
    {"\033[3~", ExtendedKey(scan::kDelete)},
    {"\033[5~", ExtendedKey(scan::kPgUp)},
    {"\033[6~", ExtendedKey(scan::kPgDn)},
    // F1–F12: the VT100's SS3 P–S, the VT220's numbered ones, the Linux console's F1–F5.
    {"\033OP", ExtendedKey(scan::kF1)},
    {"\033OQ", ExtendedKey(scan::kF1 + 1)},
    {"\033OR", ExtendedKey(scan::kF1 + 2)},
    {"\033OS", ExtendedKey(scan::kF1 + 3)},
    {"\033[11~", ExtendedKey(scan::kF1)},
    {"\033[12~", ExtendedKey(scan::kF1 + 1)},
    {"\033[13~", ExtendedKey(scan::kF1 + 2)},
    {"\033[14~", ExtendedKey(scan::kF1 + 3)},
    {"\033[15~", ExtendedKey(scan::kF1 + 4)},
    {"\033[17~", ExtendedKey(scan::kF1 + 5)},
    {"\033[18~", ExtendedKey(scan::kF1 + 6)},
    {"\033[19~", ExtendedKey(scan::kF1 + 7)},
    {"\033[20~", ExtendedKey(scan::kF1 + 8)},
    {"\033[21~", ExtendedKey(scan::kF1 + 9)},
    {"\033[23~", ExtendedKey(scan::kF11)},
    {"\033[24~", ExtendedKey(scan::kF12)},
    {"\033[[A", ExtendedKey(scan::kF1)},
    {"\033[[B", ExtendedKey(scan::kF1 + 1)},
    {"\033[[C", ExtendedKey(scan::kF1 + 2)},
    {"\033[[D", ExtendedKey(scan::kF1 + 3)},
    {"\033[[E", ExtendedKey(scan::kF1 + 4)},
};

// Alt with a key gives 0 and the key's scan code; the scan codes run along the rows of the
// PC keyboard, and the row of digits has Alt codes of its own.
struct KeyRow {
  std::string_view keys;
  int first_scan_code;
};

constexpr KeyRow kAltRows[] = {
    {"qwertyuiop", 16},
    {"asdfghjkl", 30},
    {"zxcvbnm", 44},
    {"1234567890-=", 120},
};

}  // namespace

int AltKey(std::uint8_t c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
  for (const KeyRow& row : kAltRows) {
    if (const std::size_t at = row.keys.find(static_cast<char>(c)); at != std::string_view::npos) {
      return ExtendedKey(row.first_scan_code + static_cast<int>(at));
    }
  }
  return 0;
}

void AppendKey(int key, std::deque<int>& bytes) {
  if (key >= 256) {
    bytes.push_back(0);
    bytes.push_back(key - 256);
  } else if (key > 0) {
    bytes.push_back(key);
  }
}

namespace {

// A character typed on the keyboard: the terminal's Enter and Backspace variants become the
// PC's CR and BS; control characters pass as they are; the rest goes through the code page.
// NUL would read as the start of an extended key, so it is dropped.
void DeliverCharacter(char32_t c, std::deque<int>& bytes) {
  switch (c) {
    case '\n':
    case '\r':
      bytes.push_back(key::kEnter);
      break;
    case 127:
    case key::kBackspace:
      bytes.push_back(key::kBackspace);
      break;
    default:
      AppendKey(UnicodeToCodePage(c), bytes);
      break;
  }
}

// The smallest value a UTF-8 character of each length may have; a smaller one is an
// invalid over-long form.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsFinalByte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool IsParameterByte(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }

}  // namespace

KeyDecoder::KeyDecoder(bool utf8, const std::vector<KeySequence>& terminal_keys) : utf8_(utf8) {
  // The first sequence to claim its bytes keeps them.
  for (const BuiltInSequence& k : kApplicationKeypad) known_.emplace(k.bytes, k.key);
  for (const KeySequence& k : terminal_keys) {
    if (k.bytes.size() >= 2 && k.bytes[0] == static_cast<char>(kEsc)) known_.emplace(k.bytes, k.key);
  }
  for (const BuiltInSequence& k : kCommonSequences) known_.emplace(k.bytes, k.key);
}

void KeyDecoder::Reset() {
  sequence_.clear();
  missing_ = 0;
}

void KeyDecoder::Take(std::uint8_t byte, std::deque<int>& bytes) {
  // Ctrl-C is never part of a key: it breaks off whatever has begun and always counts.
  if (byte == kCtrlBreak) {
    Reset();
    bytes.push_back(kCtrlBreak);
  } else if (!sequence_.empty()) {
    TakeInSequence(byte, bytes);
  } else if (missing_ > 0) {
    TakeContinuation(byte, bytes);
  } else {
    TakeFirst(byte, bytes);
  }
}

void KeyDecoder::TakeFirst(std::uint8_t byte, std::deque<int>& bytes) {
  if (byte == kEsc) {
    sequence_.assign(1, static_cast<char>(kEsc));
  } else if (byte < 0x80) {
    DeliverCharacter(byte, bytes);
  } else if (!utf8_) {
    if (const std::wint_t c = std::btowc(byte); c != WEOF) DeliverCharacter(static_cast<char32_t>(c), bytes);
  } else {
    StartCharacter(byte, false);
  }
}

void KeyDecoder::StartCharacter(std::uint8_t lead, bool dropped) {
  // C0, C1 and F5–FF never lead a character, and a continuation byte cannot come first:
  // such a byte is dropped alone.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length_ = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length_ = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length_ = 4;
  } else {
    return;
  }
  missing_ = length_ - 1;
  character_ = lead & (0x7F >> length_);
  drop_character_ = dropped;
}

void KeyDecoder::TakeContinuation(std::uint8_t byte, std::deque<int>& bytes) {
  if ((byte & 0xC0) != 0x80) {
    // The character is cut short: only its own bytes are lost, this one counts by itself.
    missing_ = 0;
    TakeFirst(byte, bytes);
    return;
  }
  character_ = (character_ << 6) | (byte & 0x3F);
  if (--missing_ > 0) return;
  const bool valid = character_ >= kSmallestOfLength[length_] && character_ <= 0x10FFFF &&
                     (character_ < 0xD800 || character_ > 0xDFFF);
  if (valid && !drop_character_) DeliverCharacter(character_, bytes);
}

void KeyDecoder::TakeInSequence(std::uint8_t byte, std::deque<int>& bytes) {
  if (byte == kEsc) {
    // An ESC begins a new key: a lone ESC before it was Esc, a begun sequence is cut off.
    if (sequence_.size() == 1) bytes.push_back(kEsc);
    sequence_.assign(1, static_cast<char>(kEsc));
    return;
  }
  sequence_ += static_cast<char>(byte);

  // A known key, unless a longer known one begins with the same bytes.
  const auto match = known_.lower_bound(sequence_);
  const bool exact = match != known_.end() && match->first == sequence_;
  const auto next = exact ? std::next(match) : match;
  if (next != known_.end() && next->first.starts_with(sequence_)) return;
  if (exact) {
    AppendKey(match->second, bytes);
    sequence_.clear();
    return;
  }

  if (sequence_.size() == 2) {
    if (byte == '[' || byte == 'O') return;  // CSI or SS3: the rest follows
    sequence_.clear();
    if (byte >= 0x80) {
      // Alt with a letter beyond ASCII: the whole character is dropped.
      if (utf8_) StartCharacter(byte, true);
    } else if (byte > ' ' && byte < 0x7F) {
      AppendKey(AltKey(byte), bytes);
    }
    // Alt with Enter, Tab, Backspace or Space has no code here: dropped.
    return;
  }
  // Inside CSI or SS3, parameter and intermediate bytes go on and a final byte ends the
  // sequence, which no known key matched: it is dropped.
  if (IsParameterByte(byte)) {
    if (sequence_.size() > kLongestSequence) sequence_.pop_back();
    return;
  }
  sequence_.clear();
  // Any other byte cannot belong to a sequence: it cuts it off and counts by itself.
  if (!IsFinalByte(byte)) TakeFirst(byte, bytes);
}

void KeyDecoder::Pause(std::deque<int>& bytes) {
  missing_ = 0;
  if (sequence_.empty()) return;
  if (const auto known = known_.find(sequence_); known != known_.end()) {
    AppendKey(known->second, bytes);
  } else if (sequence_.size() == 1) {
    bytes.push_back(kEsc);
  } else if (sequence_.size() == 2) {
    // ESC [ or ESC O with nothing after it: Alt with [ or O.
    AppendKey(AltKey(static_cast<std::uint8_t>(sequence_[1])), bytes);
  }
  sequence_.clear();
}

}  // namespace veldor
