// The texts and numbers the dialogs of the plane figures and the solids share
// (dialog/figure_dialog.h runs them).
#pragma once

#include <string_view>

#include "platform/cp_text.h"

namespace veldor {

inline constexpr std::string_view kKnownValuesLine = " K výpočtu potřebujete znát hodnoty :"_cp;
inline constexpr std::string_view kCentimetresLine = " !!! hodnoty zadávejte v centrimetrech !!!"_cp;
inline constexpr std::string_view kSurfaceKindIntro = " Vyberte druh povrchu :"_cp;
inline constexpr std::string_view kSurfaceKindLine =
    " 1:celkový-S    2:podstavy-Sp   3:pláště-Spl   vaše volba : "_cp;

// The shortened π of the school tables and its multiples, each its own constant, not
// computed from each other: every result depends on these decimals.
inline constexpr double kPi = 3.1415;
inline constexpr double kTwoPi = 6.283;
inline constexpr double kFourPi = 12.566;

// Unit texts of the result lines (WriteResult puts the blank before them).
inline constexpr std::string_view kCm = "cm";
inline constexpr std::string_view kCm2 = "cm²"_cp;  // the superscript two is byte 0xFD
inline constexpr std::string_view kCm3 = "cm3";     // volumes: a plain digit 3

// Names that make a value's prompt read " Zadejte hodnotu "a" (v cm) : " (the square, the
// rectangle's two sides, the rhombus's side).
inline constexpr std::string_view kValueA = "hodnotu \"a\" (v cm)";
inline constexpr std::string_view kValueB = "hodnotu \"b\" (v cm)";
inline constexpr std::string_view kValueU = "hodnotu \"u\" (v cm)";
inline constexpr std::string_view kValueS = "hodnotu \"s\" (v cm)";
inline constexpr std::string_view kValueO = "hodnotu \"o\" (v cm)";

}  // namespace veldor
