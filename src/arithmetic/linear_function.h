// The table of a linear function y = Ax + B (the item TABULKA LINEÁRNÍ FUNKCE): its points
// on the axes, then y for one x after another until Esc.
#pragma once

namespace veldor {

void LinearFunctionCalc();

}  // namespace veldor
