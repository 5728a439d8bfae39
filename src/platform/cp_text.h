// Program texts are written in the source as UTF-8 and become code-page bytes at compile
// time: "Výsledek"_cp is a std::string_view of Kamenický bytes whose length is the text's
// width on screen. A character the code page lacks fails the build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/code_page.h"

namespace veldor {
namespace cp_detail {

template <std::size_t N>
struct Utf8Literal {
  char text[N];
  consteval Utf8Literal(const char (&s)[N]) {  // NOLINT: implicit by design
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// Decodes one UTF-8 sequence at text[i]; advances i. constexpr rather than consteval:
// clang 14 refuses a consteval call on the literal inside the consteval Encode.
constexpr char32_t DecodeUtf8(const char* text, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return text[i++];
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
  i += extra + 1;
  return c;
}

template <Utf8Literal L>
consteval std::size_t EncodedLength() {
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
    DecodeUtf8(L.text, i);
    ++n;
  }
  return n;
}

template <Utf8Literal L>
consteval auto Encode() {
  std::array<char, EncodedLength<L>() + 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
    int b = UnicodeToCodePage(DecodeUtf8(L.text, i));
    if (b < 0) throw "character not in the Kamenický code page";  // a compile error
    out[n++] = static_cast<char>(b);
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kEncoded = Encode<L>();

}  // namespace cp_detail

template <cp_detail::Utf8Literal L>
consteval std::string_view operator""_cp() {
  return {cp_detail::kEncoded<L>.data(), cp_detail::kEncoded<L>.size() - 1};
}

}  // namespace veldor
