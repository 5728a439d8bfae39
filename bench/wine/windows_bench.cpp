// Figures of the Windows build: the size of veldor.exe as built and stripped and of the
// zip, and, under wine, the time from start to the first screen and the bytes written per
// menu move, each beside the terminal build measured the same way in the same harness.
// wine's figures are only indicative: they include wine's server, its console (which
// redraws in its own way) and its translation of the console into terminal text, none of
// which a Windows console has.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "leaf_walk.h"
#include "pty_terminal.h"
#include "wine_prefix.h"

namespace veldor::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWineLimit{30000};
constexpr int kMoves = 10;

enum class Build { kTerminal, kWindows };

std::unique_ptr<PtyTerminal> Start(Build build) {
  if (build == Build::kTerminal) return std::make_unique<PtyTerminal>(VELDOR_BINARY_DIR);
  return std::make_unique<PtyTerminal>(kWindowsBuild, kWine, 80, 25, std::vector<std::string>{kWindowsProgram});
}

void End(PtyTerminal& terminal) {
  terminal.Send("\x1b");
  if (PumpUntil(terminal, kFarewell, kWineLimit)) terminal.Send("x");
  terminal.WaitForExit(kWineLimit);
}

void BM_StartToFirstScreen(benchmark::State& state, Build build) {
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto terminal = Start(build);
    if (!PumpUntil(*terminal, "MATEMATIKA", kWineLimit)) state.SkipWithError("the main menu did not appear");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    terminal->Settle();
    End(*terminal);
  }
}
BENCHMARK_CAPTURE(BM_StartToFirstScreen, terminal, Build::kTerminal)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_StartToFirstScreen, wine, Build::kWindows)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first screen's bytes, and the bytes of a move of the main menu's bar (Down and Up in
// turn), on average.
void BM_MenuMoveBytes(benchmark::State& state, Build build) {
  for (auto _ : state) {
    const auto terminal = Start(build);
    PumpUntil(*terminal, "MATEMATIKA", kWineLimit);
    terminal->Settle();
    const std::size_t first_screen = terminal->BytesReceived();
    for (int move = 0; move < kMoves; ++move) {
      const std::size_t before = terminal->BytesReceived();
      terminal->Press(move % 2 == 0 ? VTERM_KEY_DOWN : VTERM_KEY_UP);
      PumpPast(*terminal, before, kWineLimit);
    }
    state.counters["first_screen_bytes"] = static_cast<double>(first_screen);
    state.counters["bytes_per_move"] =
        static_cast<double>(terminal->BytesReceived() - first_screen) / static_cast<double>(kMoves);
    End(*terminal);
  }
}
BENCHMARK_CAPTURE(BM_MenuMoveBytes, terminal, Build::kTerminal)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_MenuMoveBytes, wine, Build::kWindows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The exe as built and stripped (a copy, by the cross toolchain's strip), and the zip the
// Windows build's package step made (0 when it has made none).
void BM_WindowsSizes(benchmark::State& state) {
  namespace fs = std::filesystem;
  for (auto _ : state) {
    const fs::path stripped = fs::temp_directory_path() / "veldor-stripped.exe";
    const std::string command =
        std::string("'") + VELDOR_MINGW_STRIP + "' -o '" + stripped.string() + "' '" + kWindowsProgram + "'";
    if (std::system(command.c_str()) != 0) state.SkipWithError("strip failed");
    std::error_code ignored;
    state.counters["exe_bytes"] = static_cast<double>(fs::file_size(kWindowsProgram, ignored));
    state.counters["stripped_exe_bytes"] = static_cast<double>(fs::file_size(stripped, ignored));
    fs::remove(stripped, ignored);
    double zip = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kWindowsBuild, ignored)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("veldor-") && name.ends_with("-windows-x86_64.zip")) zip = static_cast<double>(entry.file_size());
    }
    state.counters["zip_bytes"] = zip;
  }
}
BENCHMARK(BM_WindowsSizes)->Iterations(1);

}  // namespace
}  // namespace veldor::e2e

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const veldor::e2e::WinePrefix prefix;
  if (!prefix.ready()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
