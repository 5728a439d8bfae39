// The program as a user meets it, measured end-to-end through a pseudo-terminal read by
// libvterm: the time from start to the main menu on the screen, the bytes and the write
// calls sent for the splash, a menu move and a dialog opened and closed, the times the
// program gave up the processor for a menu move (its wait for the next key, and any pause
// besides), the processor time to the first screen, and the peak memory at the splash and
// after a session. Beside each, where it makes sense, the same for `dialog --menu` and
// `whiptail --menu` (each skipped when it is not installed).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/leaf_walk.h"
#include "e2e/pty_terminal.h"

namespace veldor::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDialog = "/usr/bin/dialog";
constexpr const char* kWhiptail = "/usr/bin/whiptail";
// The same menu for both tools: they take the same arguments.
const std::vector<std::string> kDialogMenu = {"--menu", "VELDOR", "12", "40",   "4", "1",    "MATEMATIKA",
                                              "2",      "FYZIKA", "3",  "HELP", "4", "KONEC"};

// The peak resident memory of a running program, in kB (VmHWM).
long PeakMemoryKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// The processor time a running program has had so far, in ms (the first field of
// /proc/<pid>/schedstat, in ns).
double CpuMilliseconds(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  return nanoseconds / 1e6;
}

bool Installed(const char* tool) { return ::access(tool, X_OK) == 0; }

// The counters of a program's first screen: its bytes, its writes (the program's own
// account), its processor time and its peak memory.
void CountFirstScreen(benchmark::State& state, const PtyTerminal& terminal) {
  state.counters["start_bytes"] = static_cast<double>(terminal.BytesReceived());
  state.counters["start_writes"] = static_cast<double>(terminal.WriteCalls().value_or(-1));
  state.counters["start_cpu_ms"] = CpuMilliseconds(terminal.ProgramId());
  state.counters["start_peak_memory_kB"] = static_cast<double>(PeakMemoryKb(terminal.ProgramId()));
}

// One Down in a menu: its bytes, writes and the times the program gave the processor up
// (1 is the wait for the next key; more are pauses).
void CountMenuMove(benchmark::State& state, PtyTerminal& terminal) {
  const std::size_t bytes = terminal.BytesReceived();
  const long writes = terminal.WriteCalls().value_or(0);
  const long switches = terminal.VoluntarySwitches().value_or(0);
  terminal.Press(VTERM_KEY_DOWN);
  PumpPast(terminal, bytes);
  state.counters["menu_move_bytes"] = static_cast<double>(terminal.BytesReceived() - bytes);
  state.counters["menu_move_writes"] = static_cast<double>(terminal.WriteCalls().value_or(0) - writes);
  state.counters["menu_move_switches"] = static_cast<double>(terminal.VoluntarySwitches().value_or(0) - switches);
}

void EndVeldor(PtyTerminal& terminal) {
  terminal.Send("\x1b");
  if (PumpUntil(terminal, kFarewell)) terminal.Send("x");
  terminal.WaitForExit();
}

void EndMenuTool(PtyTerminal& terminal) {
  terminal.Send("\x1b");
  terminal.WaitForExit();
}

void BM_StartToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    PtyTerminal terminal(VELDOR_BINARY_DIR);
    if (!PumpUntil(terminal, "MATEMATIKA")) state.SkipWithError("the main menu did not appear");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    EndVeldor(terminal);
  }
}
BENCHMARK(BM_StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_DialogStartToMenu(benchmark::State& state) {
  if (!Installed(kDialog)) {
    state.SkipWithError("dialog is not installed");
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    PtyTerminal terminal(VELDOR_BINARY_DIR, kDialog, 80, 25, kDialogMenu);
    if (!PumpUntil(terminal, "KONEC")) state.SkipWithError("dialog's menu did not appear");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    EndMenuTool(terminal);
  }
}
BENCHMARK(BM_DialogStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Bytes: the splash with the main menu, one Down, a submenu opened and closed, the circle dialog opened and closed, and
// the peak memory of the session (menus, a calculator, a viewer) before the farewell.
void BM_VeldorSessionBytes(benchmark::State& state) {
  for (auto _ : state) {
    PtyTerminal terminal(VELDOR_BINARY_DIR);
    PumpUntil(terminal, "MATEMATIKA");
    terminal.Settle();
    const std::size_t splash = terminal.BytesReceived();
    CountFirstScreen(state, terminal);

    CountMenuMove(state, terminal);
    const std::size_t move = terminal.BytesReceived() - splash;
    terminal.Press(VTERM_KEY_UP);
    PumpPast(terminal, splash + move);

    // MATEMATIKA opened and left again through its ZPĚT.
    const std::size_t before_submenu = terminal.BytesReceived();
    terminal.Send("\r");
    PumpUntil(terminal, "ARITMETIKA");
    terminal.Settle();
    const std::size_t submenu_open = terminal.BytesReceived() - before_submenu;
    terminal.Press(VTERM_KEY_UP);
    terminal.Settle();
    const std::size_t before_back = terminal.BytesReceived();
    terminal.Send("\r");
    PumpPast(terminal, before_back);
    const std::size_t submenu_close = terminal.BytesReceived() - before_back;

    GoToEntry(terminal, {"MATEMATIKA", "GEOMETRIE", "PLOŠNÉ ÚTVARY", "KRUH"});
    const std::size_t at_entry = terminal.BytesReceived();
    terminal.Send("\r");
    PumpUntil(terminal, "Co chcete vypočítat?");
    terminal.Settle();
    const std::size_t open = terminal.BytesReceived() - at_entry;
    TypeKeys(terminal, "s\n1\n1\n");
    PumpUntil(terminal, " Výsledek : s = 3.14150");
    terminal.Settle();
    const std::size_t before_close = terminal.BytesReceived();
    terminal.Send("x");
    PumpPast(terminal, before_close);
    const std::size_t close = terminal.BytesReceived() - before_close;

    terminal.Send("\t");  // the main menu, then HELP › EULA, a page down and back
    terminal.Settle();
    GoToEntry(terminal, {"HELP", "EULA"});
    terminal.Send("\r");
    PumpUntil(terminal, "LICENČNÍ PODMÍNKY");
    terminal.Press(VTERM_KEY_PAGEDOWN);
    terminal.Settle();
    terminal.Send("\r\t");
    terminal.Settle();
    const long peak = PeakMemoryKb(terminal.ProgramId());
    EndVeldor(terminal);

    state.counters["submenu_open_bytes"] = static_cast<double>(submenu_open);
    state.counters["submenu_close_bytes"] = static_cast<double>(submenu_close);
    state.counters["dialog_open_bytes"] = static_cast<double>(open);
    state.counters["dialog_close_bytes"] = static_cast<double>(close);
    state.counters["peak_memory_kB"] = static_cast<double>(peak);
  }
}
BENCHMARK(BM_VeldorSessionBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bytes of a menu tool (dialog, whiptail) showing the same menu, and of one Down in it.
void MenuToolSessionBytes(benchmark::State& state, const char* tool) {
  if (!Installed(tool)) {
    state.SkipWithError((std::string(tool) + " is not installed").c_str());
    return;
  }
  for (auto _ : state) {
    PtyTerminal terminal(VELDOR_BINARY_DIR, tool, 80, 25, kDialogMenu);
    PumpUntil(terminal, "KONEC");
    terminal.Settle();
    CountFirstScreen(state, terminal);
    CountMenuMove(state, terminal);
    const long peak = PeakMemoryKb(terminal.ProgramId());
    EndMenuTool(terminal);
    state.counters["peak_memory_kB"] = static_cast<double>(peak);
  }
}

void BM_DialogSessionBytes(benchmark::State& state) { MenuToolSessionBytes(state, kDialog); }
BENCHMARK(BM_DialogSessionBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WhiptailSessionBytes(benchmark::State& state) { MenuToolSessionBytes(state, kWhiptail); }
BENCHMARK(BM_WhiptailSessionBytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace veldor::e2e
