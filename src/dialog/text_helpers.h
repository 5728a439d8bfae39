// Small text routines shared by the conversions, the lower-cased questions of the figure
// dialogs and the physics dialogs. Texts are code-page bytes; only the blank separates words.
#pragma once

#include <string>
#include <string_view>

namespace veldor {

// A–Z become a–z; every other byte, the Czech letters included, stays as it is.
std::string LowerAscii(std::string_view text);

// From the first non-blank character up to the next blank or the end; empty when the text
// holds only blanks.
std::string FirstWord(std::string_view text);

}  // namespace veldor
