// A conversion request as the pupil types it on one line, "23 cm dm": a number made of
// digits and points, then the unit converted from and the unit converted to.
#pragma once

#include <string>
#include <string_view>

#include "dialog/real.h"

namespace veldor {

struct ConversionRequest {
  Real value;        // 0 when the digits and points do not form a number
  std::string from;  // lower-cased first word after the number
  std::string to;    // lower-cased first word after that; empty when none was typed
};

// Never reports anything: a sign, a comma or an exponent cannot be part of the number, so
// "-5 m km" has the value 0 and the unit "-5", and words after the to-unit are ignored.
ConversionRequest ParseConversionRequest(std::string_view request);

}  // namespace veldor
