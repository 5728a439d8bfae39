// The files that lie beside the program (its texts and the font driver). A text is looked
// for in the current directory first, then in the program's own directory, then in
// ../share/veldor from there, so an installed program finds its files from anywhere and a
// text of the same name in the current directory comes first. A program to start is looked
// for only among the program's own files. Nothing is ever written.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace veldor {

// Tells the lookup where the program lies (the host's ProgramDirectory; empty for nowhere).
void SetProgramDirectory(const std::string& directory);

// The path of the named file (UTF-8, its parts joined with '/', which every host's file
// system takes), or nothing when it is in none of the places.
std::optional<std::string> FindDataFile(const std::string& name);

// The path of one of the program's own files that is started (the font driver): beside the
// program, then in ../share/veldor from there, never in the current directory unless that
// is the program's own. Whoever can write to the folder the program is started in (a
// shared folder of the pupils) must not have a program of theirs run by the one starting it.
std::optional<std::string> FindProgramFile(const std::string& name);

// A text file read line by line: lines end with CR LF (or LF alone); a Ctrl-Z ends the
// text; a line longer than 255 characters keeps its first 255 and loses the rest. Past the
// end every line reads empty.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() { Close(); }

  // Opens the named file (FindDataFile); false when it is missing or cannot be read.
  bool Open(const std::string& name);
  std::string ReadLine();
  void Close();

 private:
  std::FILE* file_ = nullptr;
  bool ended_ = false;
};

}  // namespace veldor
