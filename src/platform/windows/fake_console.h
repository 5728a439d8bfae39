// A console for the host's tests, in place of the one the program runs in: screen buffers
// with their sizes and windows, input records the test queues, and the user's hand on the
// window, which wine's console cannot show. Two kinds: the classic console, whose window
// the program sizes, whose buffer grows with a larger window, and whose scroll bars take
// cells of the window where the buffer is larger; and a terminal (Windows Terminal), whose
// view keeps the size the user gives it, whatever window the console reports, and whose
// resizing resizes the shown buffer and says so.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/console_api.h"

namespace veldor {

class FakeConsole final : public ConsoleApi {
 public:
  enum class Kind { kClassic, kTerminal };

  struct Buffer {
    COORD size{0, 0};
    SMALL_RECT window{0, 0, -1, -1};
    std::vector<wchar_t> cells;
    std::wstring written;  // WriteText's text
    bool written_while_shown = false;
    CONSOLE_CURSOR_INFO cursor{25, TRUE};
    COORD cursor_position{0, 0};
    COORD written_at{-1, -1};  // the cursor where WriteText's text began
    WORD attributes = 0x07;
    bool closed = false;
  };

  // The shell's buffer of the given size, shown in a window of `view` at row `top`; the
  // largest window the screen has room for.
  FakeConsole(Kind kind, COORD view, COORD shell_buffer, SHORT top = 0, COORD largest = {200, 60})
      : kind_(kind), view_(view), largest_(largest) {
    input_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    shell_ = NewBuffer(shell_buffer, L'$');
    buffers_[shell_].window = {0, top, static_cast<SHORT>(view.X - 1), static_cast<SHORT>(top + view.Y - 1)};
    shown_ = shell_;
  }
  ~FakeConsole() override { CloseHandle(input_); }

  HANDLE shell() const { return shell_; }
  HANDLE shown() const { return shown_; }
  Buffer& buffer(HANDLE handle) { return buffers_.at(handle); }
  // The input mode as it reads, and the QuickEdit and insert mode the console is in,
  // which the mode shows only with the extended flags.
  DWORD input_mode() const {
    return extended_ ? input_mode_ | ENABLE_EXTENDED_FLAGS | (quick_edit_ ? ENABLE_QUICK_EDIT_MODE : 0) |
                           (insert_mode_ ? ENABLE_INSERT_MODE : 0)
                     : input_mode_;
  }
  bool quick_edit() const { return quick_edit_; }
  bool insert_mode() const { return insert_mode_; }
  DWORD output_mode() const { return output_mode_; }
  const std::wstring& title() const { return title_; }
  // The user's input mode; without the extended flags QuickEdit and insert mode stay on,
  // as the console's settings have them.
  void set_input_mode(DWORD mode) { SetMode(input_, mode); }
  void set_output_mode(DWORD mode) { output_mode_ = mode; }
  // As wine does: the shell's cursor moves wherever a program's buffer has its cursor put.
  void set_cursor_shared(bool shared) { cursor_shared_ = shared; }
  void set_process_count(DWORD count) { process_count_ = count; }
  void set_error_is_console(bool console) { error_is_console_ = console; }
  // Run when the input is flushed for the given time from now: keys typed after that.
  void on_flush(std::function<void()> typed, int time = 1) {
    on_flush_ = std::move(typed);
    flushes_to_go_ = time;
  }
  PHANDLER_ROUTINE control_handler() const { return handler_; }

  // What the user sees, row by row: the shown buffer through its window; in a terminal,
  // where its view is larger than that window, the shell's old text ('$') beside it.
  std::vector<std::wstring> Seen() const {
    const Buffer& b = buffers_.at(shown_);
    const COORD view = kind_ == Kind::kTerminal ? view_ : WindowSize(b.window);
    std::vector<std::wstring> rows;
    for (SHORT r = 0; r < view.Y; ++r) {
      std::wstring row;
      for (SHORT c = 0; c < view.X; ++c) {
        const int x = b.window.Left + c;
        const int y = b.window.Top + r;
        const bool in_window = x <= b.window.Right && y <= b.window.Bottom;
        row += in_window ? b.cells[static_cast<std::size_t>(y * b.size.X + x)] : L'$';
      }
      rows.push_back(row);
    }
    return rows;
  }

  // Queues a key; the input is signalled while anything is queued.
  void Key(WORD virtual_key, wchar_t c, bool down = true, DWORD modifiers = 0) {
    INPUT_RECORD record{};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = 1;
    record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
    record.Event.KeyEvent.uChar.UnicodeChar = c;
    record.Event.KeyEvent.dwControlKeyState = modifiers;
    Queue({record, nullptr});
  }
  // Queues something done when the host reads that far; it ends the records read at once.
  void Then(std::function<void()> action) { Queue({{}, std::move(action)}); }
  // From here on every read fails, as when the console has gone away.
  void Vanish() { Then([this] { vanished_ = true; }); }

  // The user drags the window to `view` cells. The classic console's buffer grows where
  // the window is larger, with an event, and never shrinks; the window shows the view
  // less the scroll bars the buffer then needs, and a window that shrinks reports nothing.
  // A terminal's view, with the shown buffer resized to it and an event. New cells stale:
  // '?'.
  void UserResizes(COORD view) {
    Buffer& b = buffers_.at(shown_);
    if (kind_ == Kind::kClassic) {
      const COORD size{std::max(view.X, b.size.X), std::max(view.Y, b.size.Y)};
      if (size.X != b.size.X || size.Y != b.size.Y) {
        Reshape(b, size, L'?');
        ReportSize(size);
      }
      const COORD window = WindowBeside(view, size);
      b.window = {0, 0, static_cast<SHORT>(window.X - 1), static_cast<SHORT>(window.Y - 1)};
      return;
    }
    view_ = view;
    Reshape(b, view, L'?');
    b.window = {0, 0, static_cast<SHORT>(view.X - 1), static_cast<SHORT>(view.Y - 1)};
    ReportSize(view);
  }

  static COORD WindowSize(const SMALL_RECT& w) {
    return {static_cast<SHORT>(w.Right - w.Left + 1), static_cast<SHORT>(w.Bottom - w.Top + 1)};
  }

  // ConsoleApi
  HANDLE StdHandle(DWORD which) override {
    if (which == STD_INPUT_HANDLE) return input_;
    if (which == STD_ERROR_HANDLE && !error_is_console_) return kNotConsole;
    return shell_;
  }
  bool GetMode(HANDLE handle, DWORD& mode) override {
    if (handle == kNotConsole) return false;
    mode = handle == input_ ? input_mode() : output_mode_;
    return true;
  }
  bool SetMode(HANDLE handle, DWORD mode) override {
    if (handle != input_) {
      output_mode_ = mode;
      return true;
    }
    // QuickEdit and insert mode change only with the extended flags, and show only in a
    // mode set with them.
    extended_ = (mode & ENABLE_EXTENDED_FLAGS) != 0;
    if (extended_) {
      quick_edit_ = (mode & ENABLE_QUICK_EDIT_MODE) != 0;
      insert_mode_ = (mode & ENABLE_INSERT_MODE) != 0;
    }
    input_mode_ = mode & ~(ENABLE_EXTENDED_FLAGS | ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE);
    return true;
  }
  HANDLE CreateBuffer() override {
    // A new buffer the size of the console's default, blank.
    const HANDLE handle = NewBuffer({120, 9001}, L' ');
    buffers_[handle].window = {0, 0, static_cast<SHORT>(view_.X - 1), static_cast<SHORT>(view_.Y - 1)};
    return handle;
  }
  void CloseBuffer(HANDLE buffer) override { buffers_.at(buffer).closed = true; }
  bool SetActiveBuffer(HANDLE buffer) override {
    shown_ = buffer;
    return true;
  }
  bool GetBufferInfo(HANDLE buffer, CONSOLE_SCREEN_BUFFER_INFO& info) override {
    if (!buffers_.count(buffer)) return false;
    const Buffer& b = buffers_.at(buffer);
    info = {};
    info.dwSize = b.size;
    info.srWindow = b.window;
    info.wAttributes = b.attributes;
    info.dwCursorPosition = b.cursor_position;
    info.dwMaximumWindowSize = b.size;
    return true;
  }
  bool SetBufferSize(HANDLE buffer, COORD size) override {
    Buffer& b = buffers_.at(buffer);
    if (size.X <= b.window.Right || size.Y <= b.window.Bottom) return false;
    Reshape(b, size, L' ');
    return true;
  }
  bool SetWindow(HANDLE buffer, const SMALL_RECT& w) override {
    Buffer& b = buffers_.at(buffer);
    const COORD size = WindowSize(w);
    const COORD largest = LargestWindow(buffer);
    if (w.Left < 0 || w.Top < 0 || w.Right >= b.size.X || w.Bottom >= b.size.Y || size.X < 1 || size.Y < 1 ||
        size.X > largest.X || size.Y > largest.Y) {
      return false;
    }
    b.window = w;
    return true;
  }
  COORD LargestWindow(HANDLE) override { return kind_ == Kind::kTerminal ? view_ : largest_; }
  COORD ScrollBarCells(HANDLE) override { return kind_ == Kind::kClassic ? kScrollBars : COORD{0, 0}; }
  void Fill(HANDLE buffer, wchar_t c, WORD, DWORD cells, COORD from) override {
    Buffer& b = buffers_.at(buffer);
    const std::size_t at = static_cast<std::size_t>(from.Y * b.size.X + from.X);
    std::fill_n(b.cells.begin() + at, std::min<std::size_t>(cells, b.cells.size() - at), c);
  }
  void WriteCells(HANDLE buffer, const CHAR_INFO* cells, COORD size, SMALL_RECT& target) override {
    Buffer& b = buffers_.at(buffer);
    for (SHORT r = 0; r < size.Y; ++r) {
      for (SHORT c = 0; c < size.X; ++c) {
        const int x = target.Left + c;
        const int y = target.Top + r;
        if (x < b.size.X && y < b.size.Y) b.cells[static_cast<std::size_t>(y * b.size.X + x)] = cells[r * size.X + c].Char.UnicodeChar;
      }
    }
  }
  void WriteText(HANDLE buffer, std::wstring_view text) override {
    Buffer& b = buffers_.at(buffer);
    if (b.written.empty()) b.written_at = b.cursor_position;
    b.written += text;
    b.written_while_shown = buffer == shown_;
  }
  void SetTextAttribute(HANDLE buffer, WORD attributes) override { buffers_.at(buffer).attributes = attributes; }
  bool GetCursorInfo(HANDLE buffer, CONSOLE_CURSOR_INFO& cursor) override {
    cursor = buffers_.at(buffer).cursor;
    return true;
  }
  void SetCursorInfo(HANDLE buffer, const CONSOLE_CURSOR_INFO& cursor) override { buffers_.at(buffer).cursor = cursor; }
  void SetCursorPosition(HANDLE buffer, COORD position) override {
    buffers_.at(buffer).cursor_position = position;
    if (cursor_shared_) buffers_.at(shell_).cursor_position = position;
  }
  std::wstring Title(std::size_t) override { return title_; }
  void SetTitle(const std::wstring& title) override { title_ = title; }
  bool ReadInput(HANDLE, INPUT_RECORD* records, DWORD most, DWORD& count) override {
    ++reads_;
    count = 0;
    while (!steps_.empty() && steps_.front().action && !vanished_) {
      auto action = std::move(steps_.front().action);
      steps_.pop_front();
      action();
    }
    if (vanished_) return false;
    while (count < most && !steps_.empty() && !steps_.front().action) {
      records[count++] = steps_.front().record;
      steps_.pop_front();
    }
    if (steps_.empty()) ResetEvent(input_);
    return true;
  }
  void FlushInput(HANDLE) override {
    steps_.clear();
    ResetEvent(input_);
    if (on_flush_ && --flushes_to_go_ == 0) std::exchange(on_flush_, nullptr)();
  }
  DWORD ProcessCount() override { return process_count_; }
  void SetControlHandler(PHANDLER_ROUTINE handler, bool add) override { handler_ = add ? handler : nullptr; }
  void AwaitProcessEnd() override {}

  int reads() const { return reads_; }

 private:
  struct Step {
    INPUT_RECORD record;
    std::function<void()> action;
  };
  static inline const HANDLE kNotConsole = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x7777));
  // wine's: 17 pixels in cells of 8 × 16.
  static constexpr COORD kScrollBars{3, 2};

  // The cells a classic window `view` cells large shows of a buffer of `size`: less the
  // vertical scroll bar where the buffer is taller, the horizontal one where it is wider,
  // each of which may make the other needed.
  static COORD WindowBeside(COORD view, COORD size) {
    COORD window = view;
    for (int pass = 0; pass < 2; ++pass) {
      window = {static_cast<SHORT>(view.X - (size.Y > window.Y ? kScrollBars.X : 0)),
                static_cast<SHORT>(view.Y - (size.X > window.X ? kScrollBars.Y : 0))};
    }
    return {std::min(window.X, size.X), std::min(window.Y, size.Y)};
  }
  // The event of a buffer's new size, read before anything queued.
  void ReportSize(COORD size) {
    INPUT_RECORD record{};
    record.EventType = WINDOW_BUFFER_SIZE_EVENT;
    record.Event.WindowBufferSizeEvent.dwSize = size;
    steps_.push_front({record, nullptr});
    SetEvent(input_);
  }

  void Queue(Step step) {
    steps_.push_back(std::move(step));
    SetEvent(input_);
  }
  HANDLE NewBuffer(COORD size, wchar_t fill) {
    const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x1000 + buffers_.size()));
    Buffer& b = buffers_[handle];
    b.size = size;
    b.cells.assign(static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y), fill);
    return handle;
  }
  // A new size, the cells kept where they were; the new ones `fill`.
  static void Reshape(Buffer& b, COORD size, wchar_t fill) {
    std::vector<wchar_t> cells(static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y), fill);
    for (SHORT y = 0; y < std::min(size.Y, b.size.Y); ++y) {
      for (SHORT x = 0; x < std::min(size.X, b.size.X); ++x) {
        cells[static_cast<std::size_t>(y * size.X + x)] = b.cells[static_cast<std::size_t>(y * b.size.X + x)];
      }
    }
    b.cells = std::move(cells);
    b.size = size;
  }

  Kind kind_;
  COORD view_;
  COORD largest_;
  HANDLE input_;
  HANDLE shell_;
  HANDLE shown_;
  std::map<HANDLE, Buffer> buffers_;
  std::deque<Step> steps_;
  bool vanished_ = false;
  // The console's default, 0x1F7: with QuickEdit and insert mode.
  DWORD input_mode_ = ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT |
                      ENABLE_AUTO_POSITION;
  bool extended_ = true;
  bool quick_edit_ = true;
  bool insert_mode_ = true;
  bool cursor_shared_ = false;
  DWORD output_mode_ = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
  DWORD process_count_ = 2;
  bool error_is_console_ = true;
  std::function<void()> on_flush_;
  int flushes_to_go_ = 0;
  std::wstring title_ = L"Příkazový řádek";
  PHANDLER_ROUTINE handler_ = nullptr;
  int reads_ = 0;
};

}  // namespace veldor
