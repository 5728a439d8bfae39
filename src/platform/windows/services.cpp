// What the Windows host gives the program beyond the screen and the keys: its own folder,
// starting an outside program, opening a file and text for a stream outside the screen, all
// with wide (UTF-16) strings, so that a folder named in Czech
// (C:\Users\Jiří\Plocha\VELDOR 1.0) works.
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <string>

#include "platform/windows/console_host.h"
#include "platform/windows/console_text.h"
#include "platform/windows/wide_text.h"

namespace veldor {
namespace {

// The folder part of a file's path: all before its last separator, nothing when it has none.
template <typename Char>
std::basic_string<Char> FolderOf(std::basic_string<Char> path) {
  const std::size_t separator = path.find_last_of(std::basic_string<Char>{Char('\\'), Char('/')});
  path.resize(separator == std::basic_string<Char>::npos ? 0 : separator);
  return path;
}

}  // namespace

// Where the running program's file lies, as Windows knows it; argv[0] where it does not say.
std::string ConsoleHost::ProgramDirectory(const char* argv0) const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return FolderOf(std::string(argv0 ? argv0 : ""));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(FolderOf(path));
    }
    path.resize(path.size() * 2);
  }
}

StartResult ConsoleHost::StartProgram(const std::string& path, const std::string& tail) {
  const std::wstring program = WidePath(path);
  // Whatever Windows cannot find or look at (no such file or folder, a folder it may not
  // read) is not there for the program.
  if (GetFileAttributesW(program.c_str()) == INVALID_FILE_ATTRIBUTES) return StartResult::kFileNotFound;
  // The program by its path, never searched for; the tail after it, as a command line has it.
  std::wstring command_line = L"\"" + program + L"\"";
  if (!tail.empty()) command_line += L" " + Widen(tail);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // The file is there: whatever keeps it from starting (no program, one for DOS, which
  // 64-bit Windows cannot run, no memory) is a failure of its own, whatever error it names.
  if (!CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return StartResult::kOtherFailure;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return StartResult::kRan;
}

// A console shows the text as it is, in UTF-16; a file or pipe gets the bytes its reader
// takes (console_text.h).
void ConsoleHost::PrintText(std::FILE* stream, std::string_view utf8) const {
  std::fflush(stream);
  WriteMessage(console_, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), utf8);
}

bool ConsoleHost::UserReadsCzech() const { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH; }

// The standard opener would take the name in the system's ANSI code page, which lacks most
// scripts: the wide name reaches every folder.
std::FILE* ConsoleHost::OpenFile(const std::string& path) const { return _wfopen(WidePath(path).c_str(), L"rb"); }

}  // namespace veldor
