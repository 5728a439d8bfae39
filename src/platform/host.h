// What a host gives the portable program: the screen and keyboard taken over and given
// back, the program's own folder, starting an outside program, and text for a stream
// outside the screen. Each host lives in a folder of its own (the terminal in terminal/);
// the build links exactly one. While it runs, a host also notes what asks the program to
// end from outside (signals, console events): an interrupt becomes Ctrl-Break, any other
// ending request ends the program through ProgramExit, and every way out gives the screen
// back as it was.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace veldor {

// Takes over the screen and keyboard and makes the host's backend the current one. Nothing
// when it has; a one-line reason when it cannot, because standard input or output is not a
// terminal or the host cannot drive it, and nothing has been drawn then.
std::optional<std::string> StartHost();

// Gives the screen back as it was (cursor visible, the shell's screen restored). Harmless
// when the host was not started or has been stopped already.
void StopHost();

// Hands the screen to an outside program for a while, and takes it back.
void SuspendHost();
void ResumeHost();

// Whether the host's screen shows the code page's Czech letters of itself (a browser page,
// the Windows console), so that the font driver has nothing to do and is not looked for.
bool HostShowsCodePage();

// The folder the program lies in, where its files are looked for next. Paths are UTF-8
// strings throughout the program, whatever the host's file system keeps them as.
std::string ProgramDirectory(const char* argv0);

enum class StartResult {
  kRan,           // it started and has ended (its own exit code is not looked at)
  kFileNotFound,  // there is no such file
  kOtherFailure,  // it exists but could not be started (not executable, no memory, …)
};

// Starts the program at the path with the argument tail (split at blanks; empty for none)
// and waits for it.
StartResult StartProgram(const std::string& path, const std::string& tail);

// Writes a UTF-8 text (the answers to --help and --version) to the stream as the locale
// can show it: UTF-8 where it can, else each character as its nearest plain one, so a
// terminal in another locale shows "skolni" rather than garbage.
void PrintText(std::FILE* stream, std::string_view utf8);

// Whether the user reads Czech, for the texts printed outside the screen: a Czech locale
// (LC_ALL, LC_MESSAGES, LANG; in a browser, its language), on Windows a Czech language of
// the user's Windows.
bool UserReadsCzech();

}  // namespace veldor
