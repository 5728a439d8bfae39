// The Win32 console functions the host, its presenter and its closing message call, behind
// an interface: the program's host is made on the console it runs in (SystemConsole), and
// the host's tests make theirs on a console of their own, one they can resize, make too
// small or close (wine's console does none of these).
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace veldor {

class ConsoleApi {
 public:
  virtual ~ConsoleApi() = default;

  virtual HANDLE StdHandle(DWORD which) = 0;
  virtual bool GetMode(HANDLE handle, DWORD& mode) = 0;
  virtual bool SetMode(HANDLE handle, DWORD mode) = 0;

  // Screen buffers, their size and their window (the part of the buffer that shows).
  virtual HANDLE CreateBuffer() = 0;
  virtual void CloseBuffer(HANDLE buffer) = 0;
  virtual bool SetActiveBuffer(HANDLE buffer) = 0;
  virtual bool GetBufferInfo(HANDLE buffer, CONSOLE_SCREEN_BUFFER_INFO& info) = 0;
  virtual bool SetBufferSize(HANDLE buffer, COORD size) = 0;
  // The window in buffer cells, as absolute coordinates.
  virtual bool SetWindow(HANDLE buffer, const SMALL_RECT& window) = 0;
  virtual COORD LargestWindow(HANDLE buffer) = 0;
  // The cells a scroll bar of the console's window covers: columns for the vertical one
  // (shown where the buffer is taller than the window), rows for the horizontal one; none
  // where the console draws no scroll bars of its own (a terminal).
  virtual COORD ScrollBarCells(HANDLE buffer) = 0;

  // What a buffer shows.
  virtual void Fill(HANDLE buffer, wchar_t c, WORD attributes, DWORD cells, COORD from) = 0;
  virtual void WriteCells(HANDLE buffer, const CHAR_INFO* cells, COORD size, SMALL_RECT& target) = 0;
  virtual void WriteText(HANDLE buffer, std::wstring_view text) = 0;
  virtual void SetTextAttribute(HANDLE buffer, WORD attributes) = 0;
  virtual bool GetCursorInfo(HANDLE buffer, CONSOLE_CURSOR_INFO& cursor) = 0;
  virtual void SetCursorInfo(HANDLE buffer, const CONSOLE_CURSOR_INFO& cursor) = 0;
  virtual void SetCursorPosition(HANDLE buffer, COORD position) = 0;

  // The window's title, at most `longest` characters of it.
  virtual std::wstring Title(std::size_t longest) = 0;
  virtual void SetTitle(const std::wstring& title) = 0;

  // Input records; the input handle is signalled while some are waiting.
  virtual bool ReadInput(HANDLE input, INPUT_RECORD* records, DWORD most, DWORD& count) = 0;
  virtual void FlushInput(HANDLE input) = 0;

  // How many processes share the console (1: the program has it alone, as when it was
  // started by a double-click, and the console closes when it ends).
  virtual DWORD ProcessCount() = 0;

  virtual void SetControlHandler(PHANDLER_ROUTINE handler, bool add) = 0;
  // Where the control handler waits, after a close, for the program's thread to end the
  // process.
  virtual void AwaitProcessEnd() = 0;
};

// The console the program runs in. Its functions keep nothing of their own (the system
// keeps the console), so one object serves every host made on it.
ConsoleApi& SystemConsole();

}  // namespace veldor
