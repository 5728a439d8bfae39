// The prompts and result texts that the three motion dialogs share.
#pragma once

#include <string_view>

#include "platform/cp_text.h"

namespace veldor {

// The keyword inline lets the including source files share one definition. Each prompt ends in a
// space, so the typed answer stands apart from the colon.
inline constexpr std::string_view kAskTime = " Zadejte čas (s) : "_cp;
inline constexpr std::string_view kAskDistance = " Zadejte dráhu (m) : "_cp;
inline constexpr std::string_view kAskSpeed = " Zadejte rychlost (m/s) : "_cp;
inline constexpr std::string_view kAskAcceleration = " Zadejte zrychlení (m/s2) : "_cp;

inline constexpr std::string_view kSpeedIs = " Rychlost je : "_cp;
inline constexpr std::string_view kDistanceIs = " Dráha je : "_cp;
inline constexpr std::string_view kTimeIs = " Čas je : "_cp;

// The leading space matters: WriteQuantity writes the unit straight after the last digit, as in
// "2.50000 m/s.".
inline constexpr std::string_view kSpeedUnit = " m/s."_cp;
inline constexpr std::string_view kDistanceUnit = " m."_cp;
inline constexpr std::string_view kTimeUnit = " s."_cp;

inline constexpr std::string_view kAskQuantityRdc =
    " Vyberte si výpočet : Rychlost, Dráha, Čas (R,D,C) : "_cp;

}  // namespace veldor
