// Between the program's UTF-8 and the UTF-16 of the wide Win32 functions, so that a folder
// named in Czech (C:\Users\Jiří\Plocha\VELDOR 1.0) works.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace veldor {

inline std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

inline std::string Narrow(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length, nullptr, nullptr);
  return utf8;
}

// A path as Windows takes it: wide, with its own separator between the parts the program
// joined with '/'. A path given as \\?\ (a long one) is not normalised by Windows, which
// would take a '/' there as part of a name.
inline std::wstring WidePath(std::string_view utf8) {
  std::wstring wide = Widen(utf8);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

}  // namespace veldor
