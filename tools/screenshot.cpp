// veldor_screenshot: runs the program's main loop on a scripted key sequence and writes the
// screen memory, as it stands when the script runs out, as an SVG picture: 80 × 25 cells in
// the 16 PC colours, each character through the code page. Frames, shades and blocks are
// drawn as shapes, so they join up whatever monospace font the viewer has.
//
// Usage: veldor_screenshot OUTPUT.svg KEYS
// KEYS is in the notation of the scripted keyboard: {Enter} {Down} {Esc} …, text as typed.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "menus/main_menu.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/scripted_host.h"
#include "screen/scripted_start.h"

namespace veldor {
namespace {

constexpr int kCellWidth = 10;
constexpr int kCellHeight = 20;
constexpr double kFontSize = 16.6;  // a monospace advance of about 0.6 em fills the cell
constexpr int kBaseline = 15;     // from the top of a cell
constexpr double kLineGap = 2.5;  // half the distance between the two strokes of a double line
constexpr double kStroke = 1.6;

// The colours of the PC's text mode, 0 black … 15 white.
constexpr const char* kPalette[16] = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// Runs the main loop until the script runs out of keys; false when the program ended first.
bool RunUntilKeysRunOut(const std::string& keys) {
  ScriptedHost keyboard;
  StartScripted(keyboard);
  keyboard.Type(keys);
  bool waiting = false;
  try {
    MainMenu();
  } catch (const KeyScriptExhausted&) {
    waiting = true;
  } catch (const ProgramEnded&) {
  }
  UseHost(nullptr);
  return waiting;
}

// The arms of a line-drawing character: 0 none, 1 single, 2 double line.
struct Arms {
  int left, right, up, down;
};

// The single and the double line characters; the mixed ones are left to the font.
const std::map<char32_t, Arms>& LineCharacters() {
  static const std::map<char32_t, Arms> table = {
      {0x2500, {1, 1, 0, 0}}, {0x2502, {0, 0, 1, 1}}, {0x250C, {0, 1, 0, 1}}, {0x2510, {1, 0, 0, 1}},
      {0x2514, {0, 1, 1, 0}}, {0x2518, {1, 0, 1, 0}}, {0x251C, {0, 1, 1, 1}}, {0x2524, {1, 0, 1, 1}},
      {0x252C, {1, 1, 0, 1}}, {0x2534, {1, 1, 1, 0}}, {0x253C, {1, 1, 1, 1}}, {0x2550, {2, 2, 0, 0}},
      {0x2551, {0, 0, 2, 2}}, {0x2554, {0, 2, 0, 2}}, {0x2557, {2, 0, 0, 2}}, {0x255A, {0, 2, 2, 0}},
      {0x255D, {2, 0, 2, 0}}, {0x2560, {0, 2, 2, 2}}, {0x2563, {2, 0, 2, 2}}, {0x2566, {2, 2, 0, 2}},
      {0x2569, {2, 2, 2, 0}}, {0x256C, {2, 2, 2, 2}},
  };
  return table;
}

std::string Number(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

void Line(std::ostream& out, double x1, double y1, double x2, double y2) {
  out << "M" << Number(x1) << ' ' << Number(y1) << 'L' << Number(x2) << ' ' << Number(y2);
}

// The strokes of one arm, from the cell's edge towards its centre. A double arm's two strokes
// stop where they meet the strokes of the arms across them, as on the PC's glyphs.
void ArmStrokes(std::ostream& out, const Arms& a, bool horizontal, int side, double x, double y) {
  const double cx = x + kCellWidth / 2.0, cy = y + kCellHeight / 2.0;
  const int weight = horizontal ? (side < 0 ? a.left : a.right) : (side < 0 ? a.up : a.down);
  const int opposite = horizontal ? (side < 0 ? a.right : a.left) : (side < 0 ? a.down : a.up);
  if (weight == 0) return;
  const double edge = horizontal ? (side < 0 ? x : x + kCellWidth) : (side < 0 ? y : y + kCellHeight);
  const double centre = horizontal ? cx : cy;
  auto stroke = [&](double offset, double end) {
    if (horizontal) Line(out, edge, cy + offset, end, cy + offset);
    else Line(out, cx + offset, edge, cx + offset, end);
  };
  if (weight == 1) {
    stroke(0, centre);
    return;
  }
  for (int lane : {-1, 1}) {
    // The arm across on this lane's side: up/down for a horizontal arm, left/right else.
    const int across = horizontal ? (lane < 0 ? a.up : a.down) : (lane < 0 ? a.left : a.right);
    double end;
    if (across != 0) end = centre + side * kLineGap;  // meets the near stroke across
    else if (opposite != 0) end = centre;             // runs on through the other arm
    else end = centre - side * kLineGap;              // a corner: out to the far stroke
    stroke(lane * kLineGap, end);
  }
}

// The character of a code-page byte as UTF-8, escaped for XML.
std::string Escaped(std::uint8_t byte) {
  switch (byte) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\'': return "&apos;";
    default: return CodePageToUtf8(std::string(1, static_cast<char>(byte)));
  }
}

// A shade character as a pattern of dots in its colour: ░ a quarter, ▒ half, ▓ three quarters.
std::string ShadePattern(std::map<std::pair<int, int>, std::string>& patterns, std::ostream& defs,
                         int level, int colour) {
  auto [it, added] = patterns.try_emplace({level, colour}, "s" + std::to_string(level) + "c" + std::to_string(colour));
  if (added) {
    defs << "<pattern id=\"" << it->second << "\" width=\"2\" height=\"2\" patternUnits=\"userSpaceOnUse\">";
    const char* fill = kPalette[colour];
    defs << "<rect width=\"1\" height=\"1\" fill=\"" << fill << "\"/>";
    if (level >= 2) defs << "<rect x=\"1\" y=\"1\" width=\"1\" height=\"1\" fill=\"" << fill << "\"/>";
    if (level >= 3) defs << "<rect x=\"1\" width=\"1\" height=\"1\" fill=\"" << fill << "\"/>";
    defs << "</pattern>";
  }
  return it->second;
}

std::string ScreenSvg() {
  std::ostringstream defs, backgrounds, shapes, texts;
  std::map<std::pair<int, int>, std::string> patterns;
  std::map<int, std::ostringstream> lines;  // path data per colour
  for (int row = 1; row <= kScreenHeight; ++row) {
    const int y = (row - 1) * kCellHeight;
    // Backgrounds, one rectangle per run of a colour.
    for (int col = 1; col <= kScreenWidth;) {
      const int bg = (CellAttr(col, row) >> 4) & 7;
      int end = col;
      while (end < kScreenWidth && ((CellAttr(end + 1, row) >> 4) & 7) == bg) ++end;
      backgrounds << "<rect x=\"" << (col - 1) * kCellWidth << "\" y=\"" << y << "\" width=\""
                  << (end - col + 1) * kCellWidth << "\" height=\"" << kCellHeight << "\" fill=\""
                  << kPalette[bg] << "\"/>\n";
      col = end + 1;
    }
    // Characters: shapes for lines, shades and blocks; the rest as text, one element per run
    // of a colour with every character placed on its cell.
    int run_colour = -1;
    std::string run_x, run_text;
    auto flush = [&] {
      if (!run_text.empty()) {
        texts << "<text x=\"" << run_x << "\" y=\"" << y + kBaseline << "\" fill=\"" << kPalette[run_colour]
              << "\">" << run_text << "</text>\n";
      }
      run_x.clear();
      run_text.clear();
      run_colour = -1;
    };
    for (int col = 1; col <= kScreenWidth; ++col) {
      const std::uint8_t byte = CellChar(col, row);
      const int fg = CellAttr(col, row) & 15;
      const char32_t c = kCodePage[byte];
      const int x = (col - 1) * kCellWidth;
      auto cell_rect = [&](double dx, double dy, double w, double h, const std::string& fill) {
        shapes << "<rect x=\"" << Number(x + dx) << "\" y=\"" << Number(y + dy) << "\" width=\"" << Number(w)
               << "\" height=\"" << Number(h) << "\" fill=\"" << fill << "\"/>\n";
      };
      if (const auto line = LineCharacters().find(c); line != LineCharacters().end()) {
        for (bool horizontal : {true, false}) {
          for (int side : {-1, 1}) ArmStrokes(lines[fg], line->second, horizontal, side, x, y);
        }
        flush();
      } else if (c >= 0x2591 && c <= 0x2593) {
        const std::string id = ShadePattern(patterns, defs, static_cast<int>(c - 0x2590), fg);
        cell_rect(0, 0, kCellWidth, kCellHeight, "url(#" + id + ")");
        flush();
      } else if (c == 0x2588 || c == 0x2580 || c == 0x2584 || c == 0x258C || c == 0x2590) {
        const double w = kCellWidth, h = kCellHeight;
        if (c == 0x2588) cell_rect(0, 0, w, h, kPalette[fg]);
        if (c == 0x2580) cell_rect(0, 0, w, h / 2, kPalette[fg]);
        if (c == 0x2584) cell_rect(0, h / 2, w, h / 2, kPalette[fg]);
        if (c == 0x258C) cell_rect(0, 0, w / 2, h, kPalette[fg]);
        if (c == 0x2590) cell_rect(w / 2, 0, w / 2, h, kPalette[fg]);
        flush();
      } else if (c == ' ' || c == 0xA0) {
        flush();
      } else {
        if (fg != run_colour) flush();
        run_colour = fg;
        if (!run_x.empty()) run_x += ' ';
        run_x += std::to_string(x + 1);
        run_text += Escaped(byte);
      }
    }
    flush();
  }
  // The cursor, where the program shows it, as the PC's underline in the cell's colour.
  if (CursorVisible()) {
    const int col = CursorScreenColumn(), row = CursorScreenRow();
    shapes << "<rect x=\"" << (col - 1) * kCellWidth << "\" y=\"" << row * kCellHeight - 3 << "\" width=\""
           << kCellWidth << "\" height=\"2\" fill=\"" << kPalette[CellAttr(col, row) & 15] << "\"/>\n";
  }
  std::ostringstream svg;
  const int width = kScreenWidth * kCellWidth, height = kScreenHeight * kCellHeight;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" xml:space=\"preserve\">\n"
      << "<defs>" << defs.str() << "</defs>\n"
      << "<g shape-rendering=\"crispEdges\">\n" << backgrounds.str() << shapes.str() << "</g>\n";
  for (auto& [colour, path] : lines) {
    svg << "<path d=\"" << path.str() << "\" stroke=\"" << kPalette[colour] << "\" stroke-width=\"" << kStroke
        << "\" stroke-linecap=\"square\" fill=\"none\"/>\n";
  }
  svg << "<g font-family=\"'DejaVu Sans Mono', 'Liberation Mono', Menlo, Consolas, monospace\" font-size=\""
      << kFontSize << "\">\n" << texts.str() << "</g>\n</svg>\n";
  return svg.str();
}

}  // namespace
}  // namespace veldor

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: veldor_screenshot OUTPUT.svg KEYS\n";
    return 2;
  }
  if (!veldor::RunUntilKeysRunOut(argv[2])) {
    std::cerr << "veldor_screenshot: the program ended before the keys ran out\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << veldor::ScreenSvg();
  if (!out) {
    std::cerr << "veldor_screenshot: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
