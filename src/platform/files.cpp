#include "platform/files.h"

namespace veldor {
namespace {

std::filesystem::path& ProgramDirectoryPath() {
  static std::filesystem::path directory;
  return directory;
}

// Opening is the one test of "can be read" that every host's file system answers alike
// (a path of std::filesystem also reaches folders named in any script on Windows).
bool Readable(const std::filesystem::path& path) { return std::ifstream(path, std::ios::binary).is_open(); }

constexpr std::size_t kMaxLine = 255;
constexpr int kCtrlZ = 26;

}  // namespace

void SetProgramDirectory(const std::filesystem::path& directory) { ProgramDirectoryPath() = directory; }

std::optional<std::filesystem::path> FindDataFile(const std::string& name) {
  if (const std::filesystem::path here = std::filesystem::path(".") / name; Readable(here)) return here;
  const std::filesystem::path& dir = ProgramDirectoryPath();
  if (!dir.empty()) {
    if (const std::filesystem::path beside = dir / name; Readable(beside)) return beside;
    if (const std::filesystem::path shared = dir / ".." / "share" / "veldor" / name; Readable(shared)) return shared;
  }
  return std::nullopt;
}

bool TextFile::Open(const std::string& name) {
  Close();
  const std::optional<std::filesystem::path> path = FindDataFile(name);
  if (!path) return false;
  file_.open(*path, std::ios::binary);
  return file_.is_open();
}

std::string TextFile::ReadLine() {
  std::string line;
  if (!file_.is_open() || ended_) return line;
  for (;;) {
    const int c = file_.get();
    if (c == std::ifstream::traits_type::eof() || c == kCtrlZ) {  // Ctrl-Z ends the text
      ended_ = true;
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      if (file_.peek() == '\n') file_.get();
      break;
    }
    if (line.size() < kMaxLine) line += static_cast<char>(c);
  }
  return line;
}

void TextFile::Close() {
  file_.close();
  file_.clear();
  ended_ = false;
}

}  // namespace veldor
