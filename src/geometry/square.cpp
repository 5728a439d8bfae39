#include "geometry/figure_dialog.h"
#include "geometry/geometry.h"

namespace veldor {
namespace {

constexpr std::string_view kTargetQuestion = " Co chcete vypočítat? (a,u,s nebo o) : "_cp;

// After the target the window is cleared and the source of the value is asked.
constexpr FollowUp kFollowUps[] = {
    {"a", true, {}, " Z jaké hodnoty chcete vypočítat \"a\"? (u,s nebo o) : "_cp},
    {"u", true, {}, " Z jaké hodnoty chcete vypočítat \"u\"? (a,s nebo o) : "_cp},
    {"s", true, {}, " Z jaké hodnoty chcete vypočítat \"s\"? (a,u nebo o) : "_cp},
    {"o", true, {}, " Z jaké hodnoty chcete vypočítat \"o\"? (a,u nebo s) : "_cp},
};

// The prompts read " Zadejte hodnotu "u" (v cm) : ", also for the area.
constexpr std::string_view kA = kValueA;
constexpr std::string_view kU = kValueU;
constexpr std::string_view kS = kValueS;
constexpr std::string_view kO = kValueO;

constexpr FigureCase kCases[] = {
    {"au", {kU}, [](Real u, Real, Real, Real) { return u / Sqrt(2); }, "a", kCm},
    {"as", {kS}, [](Real s, Real, Real, Real) { return Sqrt(s); }, "a", kCm},
    {"ao", {kO}, [](Real o, Real, Real, Real) { return o / 4; }, "a", kCm},
    {"ua", {kA}, [](Real a, Real, Real, Real) { return Sqrt(Sqr(a) * 2); }, "u", kCm},
    {"us", {kS}, [](Real s, Real, Real, Real) { return Sqrt(2 * s); }, "u", kCm},
    {"uo", {kO}, [](Real o, Real, Real, Real) { return Sqrt(Sqr(o / 4) * 2); }, "u", kCm},
    {"sa", {kA}, [](Real a, Real, Real, Real) { return Sqr(a); }, "s", kCm2},
    {"su", {kU}, [](Real u, Real, Real, Real) { return Sqr(u) / 2; }, "s", kCm2},
    {"so", {kO}, [](Real o, Real, Real, Real) { return Sqr(o / 4); }, "s", kCm2},
    {"oa", {kA}, [](Real a, Real, Real, Real) { return 4 * a; }, "o", kCm},
    {"ou", {kU}, [](Real u, Real, Real, Real) { return Sqrt(Sqr(u) / 2) * 4; }, "o", kCm},
    {"os", {kS}, [](Real s, Real, Real, Real) { return Sqrt(s) * 4; }, "o", kCm},
};

}  // namespace

void SquareCalc() {
  RunFigureDialog({
      .header = {" a-strana čtverce, u-úhlopříčka, s-obsah, o-obvod"_cp, kCentimetresLine},
      .target_question = kTargetQuestion,
      .follow_ups = kFollowUps,
      .cases = kCases,
  });
}

}  // namespace veldor
