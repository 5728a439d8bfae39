// The trigonometric functions typed as one word, such as sin3.14 (the item GONIOMETRICKÉ
// FUNKCE): the name of a function followed directly by its argument in radians.
#pragma once

namespace veldor {

void TrigCalc();

}  // namespace veldor
