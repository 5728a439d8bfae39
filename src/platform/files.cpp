#include "platform/files.h"

#include <unistd.h>

namespace veldor {
namespace {

std::string& ProgramDirectory() {
  static std::string directory;
  return directory;
}

bool Readable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

constexpr std::size_t kMaxLine = 255;

}  // namespace

void SetProgramDirectory(const std::string& directory) { ProgramDirectory() = directory; }

std::optional<std::string> FindDataFile(const std::string& name) {
  if (Readable(name)) return "./" + name;
  const std::string& dir = ProgramDirectory();
  if (!dir.empty()) {
    if (Readable(dir + "/" + name)) return dir + "/" + name;
    if (Readable(dir + "/../share/veldor/" + name)) return dir + "/../share/veldor/" + name;
  }
  return std::nullopt;
}

bool TextFile::Open(const std::string& name) {
  Close();
  const std::optional<std::string> path = FindDataFile(name);
  if (!path) return false;
  file_.reset(std::fopen(path->c_str(), "rb"));
  ended_ = false;
  return file_ != nullptr;
}

std::string TextFile::ReadLine() {
  std::string line;
  if (!file_ || ended_) return line;
  for (;;) {
    const int c = std::fgetc(file_.get());
    if (c == EOF || c == 26) {  // Ctrl-Z ends the text
      ended_ = true;
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      const int next = std::fgetc(file_.get());
      if (next != '\n' && next != EOF) std::ungetc(next, file_.get());
      break;
    }
    if (line.size() < kMaxLine) line += static_cast<char>(c);
  }
  return line;
}

void TextFile::Close() {
  file_.reset();
  ended_ = false;
}

}  // namespace veldor
