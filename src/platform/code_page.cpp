/*
 * Converts text between UTF-8 and the single-byte code page, and reduces it to plain characters.
 * PlainText takes the way through the code page, so a character missing there has already become
 * '?' before the fallback table is consulted.
 */
#include "platform/code_page.h"

namespace veldor {
namespace {

// Plain stand-ins for 0x80–0xFF, in byte order.
constexpr char kPlain[129] =
    "CuedaDTceELIllAA"  // 80
    "EzZooOuUyOUSLYRt"  // 90
    "aiounNUOsrrR%S<>"  // A0
    "###|++++++|+++++"  // B0
    "++++-++++++++=++"  // C0
    "+++++++++++#####"  // D0
    "aBGpSsmtFTOd8fen"  // E0
    "=+><()/~o..v^2# ";  // F0

}  // namespace

// The lead byte tells the length and each following byte carries six bits: 0xE9 becomes 0xC0 | 3 =
// 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char PlainFallback(std::uint8_t byte) {
  if (byte >= 0x80) return kPlain[byte - 0x80];
  if (byte < 0x20 || byte == 0x7F) return ' ';
  return static_cast<char>(byte);
}

std::string Utf8ToCodePage(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = DecodeUtf8(utf8, i);
    const int b = c.valid ? UnicodeToCodePage(c.code) : -1;
    out += b < 0 ? '?' : static_cast<char>(b);
    // Invalid input also advances by the decoder's length, giving one '?' for each piece it
    // rejects.
    i += c.length;
  }
  return out;
}

std::string PlainText(std::string_view utf8) {
  std::string plain;
  for (char byte : Utf8ToCodePage(utf8)) {
    // Line ends are let through here because PlainFallback would turn them into blanks.
    plain += byte == '\n' ? '\n' : PlainFallback(static_cast<std::uint8_t>(byte));
  }
  return plain;
}

std::string CodePageToUtf8(std::string_view bytes) {
  std::string out;
  // Without the unsigned cast, a byte from 0x80 up could index before the table.
  for (char ch : bytes) AppendUtf8(out, kCodePage[static_cast<unsigned char>(ch)]);
  return out;
}

}  // namespace veldor
