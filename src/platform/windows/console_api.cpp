/*
 * Carries out console requests through the Win32 console functions, so that callers hold a
 * ConsoleApi and need not know which console is behind it. The object keeps no state of its own:
 * callers hold the handles, and a buffer from CreateBuffer goes back through CloseBuffer. Methods
 * returning bool pass on the success Win32 reports, while those returning nothing drop it.
 */
#include "platform/windows/console_api.h"

namespace veldor {
namespace {

class Win32Console final : public ConsoleApi {
 public:
  HANDLE StdHandle(DWORD which) override { return GetStdHandle(which); }
  bool GetMode(HANDLE handle, DWORD& mode) override { return GetConsoleMode(handle, &mode); }
  bool SetMode(HANDLE handle, DWORD mode) override { return SetConsoleMode(handle, mode); }

  HANDLE CreateBuffer() override {
    return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     CONSOLE_TEXTMODE_BUFFER, nullptr);
  }
  void CloseBuffer(HANDLE buffer) override { CloseHandle(buffer); }
  bool SetActiveBuffer(HANDLE buffer) override { return SetConsoleActiveScreenBuffer(buffer); }
  bool GetBufferInfo(HANDLE buffer, CONSOLE_SCREEN_BUFFER_INFO& info) override {
    return GetConsoleScreenBufferInfo(buffer, &info);
  }
  bool SetBufferSize(HANDLE buffer, COORD size) override { return SetConsoleScreenBufferSize(buffer, size); }
  bool SetWindow(HANDLE buffer, const SMALL_RECT& window) override {
    // TRUE makes the rectangle absolute buffer coordinates rather than offsets from the present
    // window.
    return SetConsoleWindowInfo(buffer, TRUE, &window);
  }
  COORD LargestWindow(HANDLE buffer) override { return GetLargestConsoleWindowSize(buffer); }
  COORD ScrollBarCells(HANDLE buffer) override {
    // A terminal's console has no window that shows (Windows Terminal's is hidden), nor a
    // font of its own (its size reads 0 in wine's).
    const HWND window = GetConsoleWindow();
    if (window == nullptr || !IsWindowVisible(window)) return {0, 0};
    CONSOLE_FONT_INFO font{};
    // A font size of 0 would divide by zero below.
    if (!GetCurrentConsoleFont(buffer, FALSE, &font) || font.dwFontSize.X <= 0 || font.dwFontSize.Y <= 0) return {0, 0};
    // Rounds up, so that a bar covering part of a cell takes the whole: 17 pixels over cells 8
    // wide give (17 + 7) / 8 = 3.
    const auto cells = [](int pixels, SHORT cell) { return static_cast<SHORT>((pixels + cell - 1) / cell); };
    return {cells(GetSystemMetrics(SM_CXVSCROLL), font.dwFontSize.X), cells(GetSystemMetrics(SM_CYHSCROLL), font.dwFontSize.Y)};
  }

  void Fill(HANDLE buffer, wchar_t c, WORD attributes, DWORD cells, COORD from) override {
    DWORD written = 0;
    // Both fills run on past a row's end into the next row.
    FillConsoleOutputCharacterW(buffer, c, cells, from, &written);
    FillConsoleOutputAttribute(buffer, attributes, cells, from, &written);
  }
  void WriteCells(HANDLE buffer, const CHAR_INFO* cells, COORD size, SMALL_RECT& target) override {
    // Win32 puts the rectangle it really wrote back into target.
    WriteConsoleOutputW(buffer, cells, size, {0, 0}, &target);
  }
  void WriteText(HANDLE buffer, std::wstring_view text) override {
    DWORD written = 0;
    WriteConsoleW(buffer, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  void SetTextAttribute(HANDLE buffer, WORD attributes) override { SetConsoleTextAttribute(buffer, attributes); }
  bool GetCursorInfo(HANDLE buffer, CONSOLE_CURSOR_INFO& cursor) override {
    return GetConsoleCursorInfo(buffer, &cursor);
  }
  void SetCursorInfo(HANDLE buffer, const CONSOLE_CURSOR_INFO& cursor) override {
    SetConsoleCursorInfo(buffer, &cursor);
  }
  void SetCursorPosition(HANDLE buffer, COORD position) override { SetConsoleCursorPosition(buffer, position); }

  std::wstring Title(std::size_t longest) override {
    std::wstring title(longest, L'\0');
    // Cuts the buffer to the length the call returns; a failed call returns 0 and leaves an empty
    // title.
    title.resize(GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size())));
    return title;
  }
  void SetTitle(const std::wstring& title) override { SetConsoleTitleW(title.c_str()); }

  bool ReadInput(HANDLE input, INPUT_RECORD* records, DWORD most, DWORD& count) override {
    return ReadConsoleInputW(input, records, most, &count);
  }
  void FlushInput(HANDLE input) override { FlushConsoleInputBuffer(input); }

  DWORD ProcessCount() override {
    // Two slots are enough to tell a lone process: with three attached, the call stores no ids but
    // still returns 3.
    DWORD processes[2];
    return GetConsoleProcessList(processes, 2);
  }

  void SetControlHandler(PHANDLER_ROUTINE handler, bool add) override { SetConsoleCtrlHandler(handler, add); }
  // INFINITE never elapses, so the calling thread stays here until the process ends.
  void AwaitProcessEnd() override { ::Sleep(INFINITE); }
};

}  // namespace

ConsoleApi& SystemConsole() {
  static Win32Console console;
  return console;
}

}  // namespace veldor
