// Several numbers typed on one line: the lever and the vessels ask for three values at once.
#pragma once

#include <array>

#include "dialog/real.h"

namespace veldor {

// Reads three numbers like ReadReal, but the rest of a line stays for the next of them:
// blanks and line ends separate them, so "2 1 100" and three lines of one number each
// give the same. What follows the third number is discarded. A comma separates nothing:
// "2,1,100" is one malformed number, fault 106.
std::array<Real, 3> ReadThreeReals();

}  // namespace veldor
