/*
 * Asks terminfo for the bytes the terminal sends for each special key and pairs them with the PC
 * key value. Table and loop both go through AddDescribed, which leaves out keys the description
 * lacks.
 */
#include "platform/terminal/keys.h"

#include <curses.h>
#include <term.h>

#include <string>

#include "platform/scan_codes.h"

namespace veldor {
namespace {

struct DescribedKey {
  const char* capability;
  int key;
};

constexpr DescribedKey kDescribedKeys[] = {
    {"kcuu1", ExtendedKey(scan::kUp)},     {"kcud1", ExtendedKey(scan::kDown)},
    {"kcub1", ExtendedKey(scan::kLeft)},   {"kcuf1", ExtendedKey(scan::kRight)},
    {"khome", ExtendedKey(scan::kHome)},   {"kend", ExtendedKey(scan::kEnd)},
    {"kpp", ExtendedKey(scan::kPgUp)},     {"knp", ExtendedKey(scan::kPgDn)},
    {"kich1", ExtendedKey(scan::kInsert)}, {"kdch1", ExtendedKey(scan::kDelete)},
    {"kf11", ExtendedKey(scan::kF11)},     {"kf12", ExtendedKey(scan::kF12)},
    {"kent", 13},
};

void AddDescribed(const std::string& capability, int key, std::vector<KeySequence>& keys) {
  // tigetstr answers null for an absent capability and -1 for a name that is no string capability;
  // neither may be read as text.
  const char* bytes = tigetstr(const_cast<char*>(capability.c_str()));
  if (bytes != nullptr && bytes != reinterpret_cast<const char*>(-1)) keys.push_back({bytes, key});
}

}  // namespace

std::vector<KeySequence> TerminalKeySequences() {
  std::vector<KeySequence> keys;
  for (const DescribedKey& k : kDescribedKeys) AddDescribed(k.capability, k.key, keys);
  // F1 to F10 have consecutive scan codes, so F10 is kF1 + 9; F11 and F12 do not follow on and sit
  // in the table.
  for (int f = 1; f <= 10; ++f) AddDescribed("kf" + std::to_string(f), ExtendedKey(scan::kF1 + f - 1), keys);
  return keys;
}

}  // namespace veldor
