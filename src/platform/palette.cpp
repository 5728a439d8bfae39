/*
 * Exchanges bits 0 and 2 and keeps bit 3: 9 gives 12.
 */
#include "platform/palette.h"

namespace veldor {
namespace {

constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int PaletteIndex(int pc_colour) { return kPcToAnsi[pc_colour & 7] | (pc_colour & 8); }

}  // namespace veldor
