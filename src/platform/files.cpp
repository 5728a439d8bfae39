/*
 * Finds files by trying directories in turn and reads texts line by line. FindDataFile tries the
 * current directory, then falls back on FindProgramFile; TextFile opens the path found and reads
 * it until the end of the file or a Ctrl-Z sets ended_.
 */
#include "platform/files.h"

#include "platform/host.h"
#include "platform/platform_state.h"

namespace veldor {
namespace {

std::string& ProgramDirectoryPath() { return platform_state.program_directory; }

std::string Join(const std::string& directory, const std::string& name) {
  return directory.ends_with('/') ? directory + name : directory + '/' + name;
}

// Opening is the one test of "can be read" that every host's file system answers alike.
bool Readable(const std::string& path) {
  std::FILE* file = CurrentHost().OpenFile(path);
  if (file) std::fclose(file);
  return file != nullptr;
}

constexpr std::size_t kMaxLine = 255;
constexpr int kCtrlZ = 26;

}  // namespace

void SetProgramDirectory(const std::string& directory) { ProgramDirectoryPath() = directory; }

std::optional<std::string> FindDataFile(const std::string& name) {
  if (std::string here = Join(".", name); Readable(here)) return here;
  return FindProgramFile(name);
}

std::optional<std::string> FindProgramFile(const std::string& name) {
  const std::string& dir = ProgramDirectoryPath();
  // Joining an empty directory would give "/name", a path in the root.
  if (!dir.empty()) {
    if (std::string beside = Join(dir, name); Readable(beside)) return beside;
    if (std::string shared = Join(dir, "../share/veldor/" + name); Readable(shared)) return shared;
  }
  return std::nullopt;
}

bool TextFile::Open(const std::string& name) {
  // Closing also clears ended_, so one object can read several files in turn.
  Close();
  const std::optional<std::string> path = FindDataFile(name);
  if (!path) return false;
  file_ = CurrentHost().OpenFile(*path);
  return file_ != nullptr;
}

std::string TextFile::ReadLine() {
  std::string line;
  if (!file_ || ended_) return line;
  for (;;) {
    const int c = std::getc(file_);
    if (c == EOF || c == kCtrlZ) {  // Ctrl-Z ends the text
      ended_ = true;
      break;
    }
    if (c == '\n') break;
    if (c == '\r') {
      // The LF of a CR LF is swallowed; any other byte belongs to the next line and is put back.
      if (const int next = std::getc(file_); next != '\n' && next != EOF) std::ungetc(next, file_);
      break;
    }
    // Excess bytes are still read, so the next call starts after the line end.
    if (line.size() < kMaxLine) line += static_cast<char>(c);
  }
  return line;
}

void TextFile::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  ended_ = false;
}

}  // namespace veldor
