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

// The literal without its closing NUL.
template <Utf8Literal L>
constexpr std::string_view TextOf() {
  return {L.text, sizeof(L.text) - 1};
}

template <Utf8Literal L>
consteval std::size_t EncodedLength() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < TextOf<L>().size(); i += DecodeUtf8(TextOf<L>(), i).length) ++n;
  return n;
}

template <Utf8Literal L>
consteval auto Encode() {
  std::array<char, EncodedLength<L>() + 1> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < TextOf<L>().size();) {
    const Utf8Character c = DecodeUtf8(TextOf<L>(), i);
    if (!c.valid) throw "not a UTF-8 text";  // a compile error
    const int b = UnicodeToCodePage(c.code);
    if (b < 0) throw "character not in the Kamenický code page";  // a compile error
    out[n++] = static_cast<char>(b);
    i += c.length;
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
