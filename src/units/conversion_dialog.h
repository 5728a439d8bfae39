// The one dialog of the seven unit converters: header lines, a prompt, the request typed on
// one line, and the result row " Výsledek je : 2.30000 dm.".
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/real.h"
#include "units/conversion_request.h"

namespace veldor {

struct ConvertedValue {
  Real value;
  std::string unit;  // the unit text written after the value
};

// What a converter's table makes of a request; nothing for a pair it does not support.
using Converter = std::function<std::optional<ConvertedValue>(const ConversionRequest&)>;

// Header lines and prompt are code-page texts; the units are offered as words of the request
// while it is typed. For a pair the converter does not support
// the row reads " Výsledek je :  Neznámý převod.": a pupil never sees a number that was
// not computed.
void RunConversionDialog(std::initializer_list<std::string_view> header, std::string_view prompt,
                         const Converter& convert, const std::vector<std::string>& units);

}  // namespace veldor
