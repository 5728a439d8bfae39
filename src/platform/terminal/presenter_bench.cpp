// What the terminal presenter sends and how long a Present takes, on a real curses screen
// (xterm-256color) over a pseudo-terminal whose output is read back and counted.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/console.h"
#include "platform/terminal/presenter.h"
#include "pty_screen.h"

namespace veldor {
namespace {

// A busy screen of the kind the program shows: runs of a few attributes, Czech letters and
// frame characters among plain ones. The variant shifts every cell, so two variants differ
// in every cell.
void FillScreen(int variant) {
  static constexpr std::uint8_t kAttrs[] = {0x1F, 0x2E, 0x4F, 0x40, 0x07, 0x08, 0x2F, 0x1E};
  static constexpr std::uint8_t kChars[] = {'V', 0x87, 'e', 0xA0, 0xCD, 'l', 0xBA, 'd', 0x9E, 'o', ' ', 'r'};
  ScreenImage& memory = ScreenMemory();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    memory[2 * i] = kChars[(i + variant) % sizeof kChars];
    memory[2 * i + 1] = kAttrs[((i / 10) + variant) % sizeof kAttrs];
  }
}

// Recolours a 12-cell segment of a row, as a menu bar being drawn or taken away.
void PaintSegment(int column, int row, std::uint8_t attr) {
  ScreenImage& memory = ScreenMemory();
  for (int c = column; c < column + 12; ++c) memory[((row - 1) * kScreenWidth + (c - 1)) * 2 + 1] = attr;
}

// Presents a first picture, then per iteration makes the change and presents again; reports
// the bytes each Present sent. Only the change and the Present are timed.
template <typename Change>
void MeasurePresents(benchmark::State& state, bool hide_cursor, Change change) {
  PtyScreen pty;
  if (!pty.ok()) return state.SkipWithError("no curses screen on a pseudo-terminal");
  ResetConsole();
  if (hide_cursor) SetCursorShape(32, 32);
  FillScreen(0);
  pty.presenter().Present();
  pty.Drain();
  std::size_t bytes = 0;
  std::size_t presents = 0;
  for (auto _ : state) {
    change();
    pty.presenter().Present();
    state.PauseTiming();
    bytes += pty.Drain();
    ++presents;
    state.ResumeTiming();
  }
  state.counters["bytes_per_present"] =
      benchmark::Counter(presents ? static_cast<double>(bytes) / static_cast<double>(presents) : 0);
}

void BM_PresentRowSegment(benchmark::State& state) {
  bool lit = false;
  MeasurePresents(state, true, [&] {
    lit = !lit;
    PaintSegment(30, 10, lit ? 0x40 : 0x2E);
  });
}
BENCHMARK(BM_PresentRowSegment);

// The bar moves one row down a menu: one segment back to the menu's colours, the next lit.
void BM_PresentMenuBarMove(benchmark::State& state) {
  int row = 5;
  MeasurePresents(state, true, [&] {
    PaintSegment(30, row, 0x2E);
    row = row == 15 ? 5 : row + 1;
    PaintSegment(30, row, 0x40);
  });
}
BENCHMARK(BM_PresentMenuBarMove);

void BM_PresentWholeScreen(benchmark::State& state) {
  int variant = 0;
  MeasurePresents(state, false, [&] { FillScreen(++variant); });
}
BENCHMARK(BM_PresentWholeScreen);

// Nothing changed: the cost of looking, and the bytes of placing the cursor alone.
void BM_PresentUnchanged(benchmark::State& state) {
  MeasurePresents(state, false, [] {});
}
BENCHMARK(BM_PresentUnchanged);

}  // namespace
}  // namespace veldor
