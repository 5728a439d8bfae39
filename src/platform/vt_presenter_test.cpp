#include "platform/vt_presenter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <tuple>
#include <vector>

#include "platform/code_page.h"

namespace veldor {
namespace {

// A terminal that understands what the presenter writes (cursor moves, palette colours,
// the cursor shown or hidden, UTF-8 characters with xterm's wrap at the last column), to
// check that the text turns one picture into the next.
class ModelTerminal {
 public:
  struct Cell {
    char32_t character = U' ';
    int foreground = 7;
    int background = 0;
    bool operator==(const Cell&) const = default;
  };

  void Write(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '\x1b') {
        ASSERT_EQ(text[i + 1], '[') << text.substr(i);
        const std::size_t end = text.find_first_of("Hmhl", i + 2);
        ASSERT_NE(end, std::string::npos);
        Control(std::string(text.substr(i + 2, end - i - 2)), text[end]);
        i = end + 1;
        continue;
      }
      const Utf8Character c = DecodeUtf8(text, i);
      ASSERT_TRUE(c.valid);
      i += c.length;
      if (column_ == kScreenWidth) {  // the wrap that waited
        column_ = 0;
        ++row_;
      }
      ASSERT_LT(row_, kScreenHeight) << "the terminal would scroll";
      cells_[row_ * kScreenWidth + column_++] = {c.code, foreground_, background_};
    }
  }

  Cell At(int row, int column) const { return cells_[row * kScreenWidth + column]; }
  bool cursor_shown() const { return cursor_shown_; }
  int row() const { return row_; }
  int column() const { return column_; }

 private:
  void Control(const std::string& parameters, char final) {
    int a = 0, b = 0, c = 0;
    if (final == 'H') {
      ASSERT_EQ(std::sscanf(parameters.c_str(), "%d;%d", &a, &b), 2) << parameters;
      row_ = a - 1;
      column_ = b - 1;
    } else if (final == 'm') {
      ASSERT_EQ(std::sscanf(parameters.c_str(), "%d;%d;%d", &a, &b, &c), 3) << parameters;
      ASSERT_EQ(b, 5);
      (a == 38 ? foreground_ : background_) = c;
    } else {
      ASSERT_EQ(parameters, "?25");
      cursor_shown_ = final == 'h';
    }
  }

  std::vector<Cell> cells_ = std::vector<Cell>(kScreenWidth * kScreenHeight);
  int row_ = 0, column_ = 0, foreground_ = 7, background_ = 0;
  bool cursor_shown_ = true;
};

ScreenImage Blank() {
  ScreenImage memory;
  for (std::size_t i = 0; i < memory.size(); i += 2) {
    memory[i] = ' ';
    memory[i + 1] = 0x07;
  }
  return memory;
}

void Put(ScreenImage& memory, int row, int column, std::uint8_t byte, std::uint8_t attr) {
  memory[2 * (row * kScreenWidth + column)] = byte;
  memory[2 * (row * kScreenWidth + column) + 1] = attr;
}

constexpr CursorPlace kHidden{false, 0, 0};
// The palette's order of the PC's colours 0–7.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The text for a change, exactly as the page's terminal gets it.
TEST(VtPresenter, WritesOnlyTheChangedCells) {
  VtPresenter presenter;
  ScreenImage memory = Blank();
  presenter.Update(memory, kHidden);
  EXPECT_EQ(presenter.Update(memory, kHidden), "");

  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::uint8_t, std::uint8_t>> cells;
    const char* text;
  };
  const Case kCases[] = {
      // White on red (PC 15 on 4): palette 15 on 1.
      {"one cell", {{2, 5, 'X', 0x4F}}, "\x1b[3;6H\x1b[38;5;15m\x1b[48;5;1mX"},
      {"a run, placed once", {{2, 5, 'A', 0x4F}, {2, 6, 'B', 0x4F}}, "\x1b[3;6H\x1b[38;5;15m\x1b[48;5;1mAB"},
      // Yellow on blue; ž (0x91) as Unicode.
      {"a Czech letter", {{0, 0, 0x91, 0x1E}}, "\x1b[1;1H\x1b[38;5;11m\x1b[48;5;4m\u017e"},
      {"a frame corner", {{24, 79, 0xC9, 0x07}}, "\x1b[25;80H\u2554"},
      // Blink (bit 7) changes no colour.
      {"blinking", {{1, 1, '*', 0x87}}, "\x1b[2;2H*"},
  };
  for (const Case& c : kCases) {
    for (const auto& [row, column, byte, attr] : c.cells) Put(memory, row, column, byte, attr);
    EXPECT_EQ(presenter.Update(memory, kHidden), c.text) << c.what;
    memory = Blank();
    presenter.Update(memory, kHidden);
  }
}

TEST(VtPresenter, SkipsTheColoursItHasAlready) {
  VtPresenter presenter;
  ScreenImage memory = Blank();
  presenter.Update(memory, kHidden);
  Put(memory, 3, 10, 'a', 0x4F);
  Put(memory, 3, 20, 'b', 0x4E);  // only the text colour differs
  EXPECT_EQ(presenter.Update(memory, kHidden),
            "\x1b[4;11H\x1b[38;5;15m\x1b[48;5;1ma\x1b[4;21H\x1b[38;5;11mb");
}

TEST(VtPresenter, PlacesShowsAndHidesTheCursor) {
  VtPresenter presenter;
  ScreenImage memory = Blank();
  presenter.Update(memory, kHidden);
  EXPECT_EQ(presenter.Update(memory, {true, 10, 40}), "\x1b[11;41H\x1b[?25h");
  EXPECT_EQ(presenter.Update(memory, {true, 10, 40}), "");
  // A cell written moves the terminal's cursor: it is put back.
  Put(memory, 0, 0, 'x', 0x07);
  EXPECT_EQ(presenter.Update(memory, {true, 10, 40}), "\x1b[1;1Hx\x1b[11;41H");
  EXPECT_EQ(presenter.Update(memory, kHidden), "\x1b[?25l");
}

// After the last column of a row the next cell is placed: a terminal that wraps would put
// it on the next row, one that does not on the same cell.
TEST(VtPresenter, PlacesTheCellAfterARowsEnd) {
  VtPresenter presenter;
  ScreenImage memory = Blank();
  presenter.Update(memory, kHidden);
  Put(memory, 4, 79, 'e', 0x07);
  Put(memory, 5, 0, 's', 0x07);
  EXPECT_EQ(presenter.Update(memory, kHidden), "\x1b[5;80He\x1b[6;1Hs");
}

// The first picture, and every one after Forget, is written whole; pictures after it only
// in their changes. Whatever the changes, the terminal ends up showing the screen memory.
TEST(VtPresenter, TheTerminalShowsEveryPicture) {
  VtPresenter presenter;
  ModelTerminal terminal;
  std::mt19937 random(13);
  ScreenImage memory = Blank();
  for (int picture = 0; picture < 40; ++picture) {
    if (picture == 20) {
      presenter.Forget();
      terminal = ModelTerminal();
    }
    const int changes = picture % 5 == 0 ? 2000 : picture % 7;
    for (int k = 0; k < changes; ++k) {
      Put(memory, random() % kScreenHeight, random() % kScreenWidth, random() % 256, random() % 256);
    }
    const CursorPlace cursor{picture % 3 != 0, static_cast<int>(random() % kScreenHeight),
                             static_cast<int>(random() % kScreenWidth)};
    terminal.Write(presenter.Update(memory, cursor));
    ASSERT_FALSE(HasFatalFailure());
    for (int row = 0; row < kScreenHeight; ++row) {
      for (int column = 0; column < kScreenWidth; ++column) {
        const std::uint8_t attr = memory[2 * (row * kScreenWidth + column) + 1];
        const ModelTerminal::Cell expected{kCodePage[memory[2 * (row * kScreenWidth + column)]],
                                           (attr & 0x08) | kAnsi[attr & 7], kAnsi[(attr >> 4) & 7]};
        ASSERT_EQ(terminal.At(row, column), expected) << picture << ": " << row << ", " << column;
      }
    }
    EXPECT_EQ(terminal.cursor_shown(), cursor.visible);
    if (cursor.visible) {
      EXPECT_EQ(terminal.row(), cursor.row);
      EXPECT_EQ(terminal.column(), cursor.column);
    }
  }
}

}  // namespace
}  // namespace veldor
