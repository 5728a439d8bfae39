#include "platform/windows/console_text.h"

#include <cstdint>
#include <iterator>

#include "platform/code_page.h"

namespace veldor {
namespace {

// A character as UTF-16, in one or two code units; the length.
int ToUtf16(char32_t code, wchar_t (&units)[2]) {
  if (code < 0x10000) {
    units[0] = static_cast<wchar_t>(code);
    return 1;
  }
  units[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
  units[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
  return 2;
}

// Bytes gathered into a piece and written when it is full, so that nothing is allocated.
class ByteWriter {
 public:
  explicit ByteWriter(HANDLE output) : output_(output) {}
  ~ByteWriter() { Flush(); }

  void Add(const char* bytes, std::size_t count) {
    if (length_ + count > sizeof piece_) Flush();
    for (std::size_t i = 0; i < count; ++i) piece_[length_++] = bytes[i];
  }

 private:
  void Flush() {
    DWORD written = 0;
    if (length_ > 0) WriteFile(output_, piece_, static_cast<DWORD>(length_), &written, nullptr);
    length_ = 0;
  }

  HANDLE output_;
  char piece_[256];
  std::size_t length_ = 0;
};

// Whether the handle is an empty file on a disk: a file added to (>>) has its start already.
bool EmptyFile(HANDLE output) {
  LARGE_INTEGER size{};
  return GetFileType(output) == FILE_TYPE_DISK && GetFileSizeEx(output, &size) && size.QuadPart == 0;
}

// The character in the code page, or its plain stand-in where the page has none. The bytes'
// count.
int InCodePage(UINT code_page, char32_t code, char (&bytes)[8]) {
  wchar_t units[2];
  const int length = ToUtf16(code, units);
  BOOL lacking = FALSE;
  const int count = WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, units, length, bytes,
                                        static_cast<int>(sizeof bytes), nullptr, &lacking);
  if (count > 0 && !lacking) return count;
  const int byte = UnicodeToCodePage(code);
  bytes[0] = byte < 0 ? '?' : PlainFallback(static_cast<std::uint8_t>(byte));
  return 1;
}

}  // namespace

bool WriteToConsole(ConsoleApi& console, HANDLE output, std::string_view utf8) {
  DWORD mode = 0;
  if (output == nullptr || output == INVALID_HANDLE_VALUE || !console.GetMode(output, mode)) return false;
  wchar_t piece[128];
  std::size_t length = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, i);
    i += c.length;
    wchar_t units[2];
    const int count = ToUtf16(c.valid ? c.code : U'\uFFFD', units);
    for (int k = 0; k < count; ++k) piece[length++] = units[k];
    if (length + 2 > std::size(piece) || i == utf8.size()) {
      console.WriteText(output, {piece, length});
      length = 0;
    }
  }
  return true;
}

void WriteOutsideConsole(HANDLE output, std::string_view utf8, UINT console_code_page) {
  if (output == nullptr || output == INVALID_HANDLE_VALUE) return;
  const bool utf8_out = console_code_page == 0 || console_code_page == CP_UTF8;
  ByteWriter writer(output);
  if (console_code_page == 0 && EmptyFile(output)) writer.Add("\xEF\xBB\xBF", 3);
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, i);
    if (c.code == '\n') {
      writer.Add("\r\n", 2);
    } else if (utf8_out || c.code < 0x80) {
      writer.Add(c.valid ? utf8.data() + i : "?", c.valid ? c.length : 1);
    } else {
      char bytes[8];
      writer.Add(bytes, static_cast<std::size_t>(InCodePage(console_code_page, c.valid ? c.code : U'?', bytes)));
    }
    i += c.length;
  }
}

bool WriteMessage(ConsoleApi& console, HANDLE output, std::string_view utf8) {
  if (WriteToConsole(console, output, utf8)) return true;
  WriteOutsideConsole(output, utf8, GetConsoleOutputCP());
  return false;
}

}  // namespace veldor
