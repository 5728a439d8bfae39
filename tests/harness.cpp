/*
 * Turns the console's cells into UTF-8 text that tests can compare. Whole rows, the full screen,
 * golden comparisons and the prefix search all build on RowPart. The readers need no fixture, as
 * they see whatever the console's cells hold at that moment.
 */
#include "harness.h"

#include <fstream>
#include <sstream>

#include "dialog/fault.h"
#include "platform/code_page.h"
#include "platform/console.h"
#include "screen/scripted_start.h"
#include "screen/window_stack.h"
#include "text_trim.h"

namespace veldor {

void ScreenTest::SetUp() { StartScripted(host_); }

void ScreenTest::TearDown() {
  // host_ dies with the fixture, so the console has to let go of it here.
  UseHost(nullptr);
  CloseWindowsTo(0);
}

std::string ScreenTest::RowPart(int row, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(CellChar(c, row));
  // Columns are picked before converting, since one cell is one byte here but may be several in
  // UTF-8.
  return CodePageToUtf8(bytes);
}

std::string ScreenTest::Row(int row) { return RowPart(row, 1, kScreenWidth); }

std::string ScreenTest::TrimmedRow(int row) { return TrimRight(Row(row)); }

std::string ScreenTest::ScreenText() {
  std::string text;
  for (int r = 1; r <= kScreenHeight; ++r) text += TrimmedRow(r) + "\n";
  return text;
}

std::uint8_t ScreenTest::Attr(int column, int row) { return CellAttr(column, row); }

::testing::AssertionResult MatchesGolden(const std::string& name, int first, int last) {
  std::string actual;
  for (int r = first; r <= last; ++r) actual += ScreenTest::TrimmedRow(r) + "\n";
  const std::string path = std::string(VELDOR_SOURCE_DIR) + "/tests/golden/" + name + ".txt";
  // Only the exact value "1" rewrites the file, and the test then passes without comparing.
  if (const char* update = std::getenv("VELDOR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path << "; the screen is:\n" << actual;
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << name << "\n--- expected\n"
                                       << expected.str() << "--- actual\n"
                                       << actual;
}

std::string FindRowStartingWith(std::string_view prefix) {
  for (int r = 1; r <= kScreenHeight; ++r) {
    std::string text = ScreenTest::TrimmedRow(r);
    // The topmost match wins; trailing blanks are already cut, so a prefix ending in one needs
    // text after it.
    if (text.starts_with(prefix)) return text;
  }
  return "";
}

int FaultCodeOf(const std::function<void()>& compute) {
  try {
    // Exceptions other than Fault pass through to the caller.
    compute();
  } catch (const Fault& fault) {
    return fault.code;
  }
  return 0;
}

}  // namespace veldor
