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
    auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
      out += '?';  // a stray continuation byte or a cut sequence
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += extra + 1;
    int b = UnicodeToCodePage(c);
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

std::string CodePageToUtf8(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) AppendUtf8(out, kCodePage[static_cast<unsigned char>(ch)]);
  return out;
}

}  // namespace veldor
