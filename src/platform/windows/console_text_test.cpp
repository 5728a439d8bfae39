#include "platform/windows/console_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/windows/fake_console.h"

namespace veldor {
namespace {

constexpr std::string_view kText = "Školní pomůcka\nČTIMNE.txt\n";

enum class Reader { kConsole, kPipe, kFile, kFileWithText };

// UTF-16 as Windows keeps it in memory, little-endian.
std::string Utf16Bytes(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// The bytes the reader gets of the text: a console's UTF-16 (little-endian, as Windows
// keeps it), a pipe's or a file's own bytes. A file with text keeps it and is added to.
std::string WrittenFor(Reader reader, UINT code_page) {
  if (reader == Reader::kConsole) {
    FakeConsole console(FakeConsole::Kind::kClassic, {80, 25}, {80, 300});
    EXPECT_TRUE(WriteMessage(console, console.shell(), kText));
    return Utf16Bytes(console.buffer(console.shell()).written);
  }
  if (reader == Reader::kPipe) {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    EXPECT_TRUE(CreatePipe(&read, &write, nullptr, 0));
    WriteOutsideConsole(write, kText, code_page);
    CloseHandle(write);
    std::string bytes;
    char piece[256];
    DWORD count = 0;
    while (ReadFile(read, piece, sizeof piece, &count, nullptr) && count > 0) bytes.append(piece, count);
    CloseHandle(read);
    return bytes;
  }
  const std::filesystem::path path = std::filesystem::temp_directory_path() / u8"nápověda veldor.txt";
  if (reader == Reader::kFileWithText) std::ofstream(path, std::ios::binary) << "x\r\n";
  // As the command prompt opens a file for > and >>: for writing, at its end.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE);
  SetFilePointerEx(file, LARGE_INTEGER{}, nullptr, FILE_END);
  WriteOutsideConsole(file, kText, code_page);
  CloseHandle(file);
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  std::filesystem::remove(path);
  return bytes;
}

// What `veldor --help | more`, `veldor --help > nápověda.txt` and the console itself get:
// a console its characters whatever its code page; a pipe or a file the bytes of the
// console's code page (852 is the Czech one, 1250 after chcp 1250, 437 has no Š, Č or ů);
// with no console (0) UTF-8, a new file with its byte order mark.
TEST(ConsoleTextTest, EachReaderGetsTheBytesItReads) {
  const struct {
    Reader reader;
    UINT code_page;
    std::string bytes;
  } cases[] = {
      {Reader::kConsole, 852,
       Utf16Bytes(L"Školní pomůcka\nČTIMNE.txt\n")},
      {Reader::kPipe, 852, "\xE6koln\xA1 pom\x85" "cka\r\n\xACTIMNE.txt\r\n"},
      {Reader::kPipe, 1250, "\x8Akoln\xED pom\xF9" "cka\r\n\xC8TIMNE.txt\r\n"},
      {Reader::kPipe, 437, "Skoln\xA1 pomucka\r\nCTIMNE.txt\r\n"},
      {Reader::kPipe, CP_UTF8, "Školní pomůcka\r\nČTIMNE.txt\r\n"},
      {Reader::kPipe, 0, "Školní pomůcka\r\nČTIMNE.txt\r\n"},
      {Reader::kFile, 852, "\xE6koln\xA1 pom\x85" "cka\r\n\xACTIMNE.txt\r\n"},
      {Reader::kFile, 0, "\xEF\xBB\xBFŠkolní pomůcka\r\nČTIMNE.txt\r\n"},
      // Added to a file (>>), the text starts no second byte order mark.
      {Reader::kFileWithText, 0, "x\r\nŠkolní pomůcka\r\nČTIMNE.txt\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.reader) << " in " << c.code_page);
    EXPECT_EQ(WrittenFor(c.reader, c.code_page), c.bytes);
  }
}

TEST(ConsoleTextTest, NoHandleTakesNothing) {
  WriteOutsideConsole(INVALID_HANDLE_VALUE, kText, 0);
  WriteOutsideConsole(nullptr, kText, 852);
  FakeConsole console(FakeConsole::Kind::kClassic, {80, 25}, {80, 300});
  EXPECT_FALSE(WriteToConsole(console, INVALID_HANDLE_VALUE, kText));
}

}  // namespace
}  // namespace veldor
