// A fresh wine prefix (the simulated Windows installation) for one run of the Windows
// program's tests or benchmarks: made once at the start, its wine server kept running so
// that each start of the program does not wait for a new one, and all of it removed at the
// end. While it lives, every program started from this process runs wine in it, quietly.
#pragma once

#include <string>

namespace veldor::e2e {

// The wine launcher, the Windows build folder and the terminal build folder, as the build
// gives them.
inline constexpr const char* kWine = VELDOR_WINE;
inline constexpr const char* kWindowsBuild = VELDOR_WINDOWS_BUILD;
inline constexpr const char* kWindowsProgram = VELDOR_WINDOWS_BUILD "/veldor.exe";

class WinePrefix {
 public:
  // Makes the prefix (a few seconds: wine sets up its registry and system folder) and
  // points WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES at it for the children to come.
  WinePrefix();
  // Stops the prefix's wine server and removes the prefix.
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  const std::string& path() const { return path_; }
  // Whether the prefix was made: a test without one fails at once instead of waiting.
  bool ready() const { return ready_; }

 private:
  std::string path_;
  bool ready_ = false;
};

}  // namespace veldor::e2e
