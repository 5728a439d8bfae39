// A fresh, empty working directory for a test that needs files to be missing or to hold
// its own texts: the program looks for its files in the current directory and then in its
// own directory, so both point here while the object lives.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace veldor {

// A path of the test's file system as the program writes paths, in UTF-8, and back.
inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}
inline std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

class TempDirectory {
 public:
  TempDirectory() : previous_(std::filesystem::current_path()) {
    // A name no other directory has: create_directory is false for one that exists.
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() / ("veldor-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
    std::filesystem::current_path(path_);
    SetProgramDirectory(Utf8(path_));
  }
  ~TempDirectory() {
    std::filesystem::current_path(previous_);
    SetProgramDirectory(VELDOR_BINARY_DIR);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file of the given bytes (code-page text) into the directory.
  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace veldor
