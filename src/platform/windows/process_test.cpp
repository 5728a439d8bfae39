/*
 * Runs the host functions against the real system: looks for the test program in its own folder,
 * then starts cmd.exe, a path with no file and a file that is no program, expecting a different
 * result for each.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/host.h"

namespace veldor {
namespace {

std::filesystem::path SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return std::filesystem::path(std::wstring(folder, length));
}

TEST(WindowsProcessTest, ProgramDirectoryIsTheFolderOfTheRunningProgram) {
  EXPECT_TRUE(std::filesystem::exists(ProgramDirectory(nullptr) / "veldor_windows_tests.exe"));
}

TEST(WindowsProcessTest, StartProgramRunsWaitsAndTellsMissingFromUnstartable) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / u8"VELDOR zkouška Jiří";
  std::filesystem::create_directories(folder);
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // StartProgram looks at it.
  std::ofstream(folder / "vgacs.com", std::ios::binary) << "no program";
  // cmd.exe ends at once with the exit code it is given, which is not looked at.
  EXPECT_EQ(StartProgram(SystemFolder() / "cmd.exe", "/c exit 3"), StartResult::kRan);
  EXPECT_EQ(StartProgram(folder / "missing.exe", ""), StartResult::kFileNotFound);
  EXPECT_EQ(StartProgram(folder / "vgacs.com", ""), StartResult::kOtherFailure);
  // With an error_code remove_all reports a failed clean-up there instead of throwing.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

TEST(WindowsProcessTest, TheConsoleShowsTheCodePageItself) { EXPECT_TRUE(HostShowsCodePage()); }

}  // namespace
}  // namespace veldor
