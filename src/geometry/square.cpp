/*
 * Computes a square's side, diagonal, area or perimeter from one of the other three. SquareCalc
 * passes RunFigureDialog a follow-up per target that asks for the source by letter, not by number.
 * The two letters form the case key, target first, so "a" then "u" selects "au", the side from the
 * diagonal.
 */
#include "dialog/figure_dialog.h"
#include "geometry/figure_texts.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr std::string_view kTargetQuestion = " Co chcete vypočítat? (a,u,s nebo o) : "_cp;

// After the target the window is cleared and the source of the value is asked.
constexpr FollowUp kFollowUps[] = {
    {.after = "a",
     .clear_window = true,
     .question = " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) : "_cp},
    {.after = "u",
     .clear_window = true,
     .question = " Z jaké hodnoty chcete vypočítat \"u\"? (a,s nebo o) : "_cp},
    {.after = "s",
     .clear_window = true,
     .question = " Z jaké hodnoty chcete vypočítat \"s\"? (a,u nebo o) : "_cp},
    {.after = "o",
     .clear_window = true,
     .question = " Z jaké hodnoty chcete vypočítat \"o\"? (a,u nebo s) : "_cp},
};

// The prompts read " Zadejte hodnotu "u" (v cm) : ", also for the area.
constexpr std::string_view kA = kValueA;
constexpr std::string_view kU = kValueU;
constexpr std::string_view kS = kValueS;
constexpr std::string_view kO = kValueO;

// Four targets with three sources each give twelve cases; a target is not offered as its own
// source. Most formulas that start from the perimeter go through the side: o = 12 gives a side of
// 3, so "so" gives 9 and "uo" gives √18, about 4.243.
constexpr FigureCase kCases[] = {
    {"au", {kU}, [](Real u) { return u / Sqrt(2); }, "a", kCm},
    {"as", {kS}, [](Real s) { return Sqrt(s); }, "a", kCm},
    {"ao", {kO}, [](Real o) { return o / 4; }, "a", kCm},
    {"ua", {kA}, [](Real a) { return Sqrt(Sqr(a) * 2); }, "u", kCm},
    {"us", {kS}, [](Real s) { return Sqrt(2 * s); }, "u", kCm},
    {"uo", {kO}, [](Real o) { return Sqrt(Sqr(o / 4) * 2); }, "u", kCm},
    {"sa", {kA}, [](Real a) { return Sqr(a); }, "s", kCm2},
    {"su", {kU}, [](Real u) { return Sqr(u) / 2; }, "s", kCm2},
    {"so", {kO}, [](Real o) { return Sqr(o / 4); }, "s", kCm2},
    {"oa", {kA}, [](Real a) { return 4 * a; }, "o", kCm},
    {"ou", {kU}, [](Real u) { return Sqrt(Sqr(u) / 2) * 4; }, "o", kCm},
    {"os", {kS}, [](Real s) { return Sqrt(s) * 4; }, "o", kCm},
};

}  // namespace

// The source letters offered in each follow-up question must match the second letters of that
// target's keys in kCases.
void SquareCalc() {
  RunFigureDialog({
      .header = {" a-strana čtverce, u-úhlopříčka, s-obsah, o-obvod"_cp, kCentimetresLine},
      .target_question = kTargetQuestion,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
