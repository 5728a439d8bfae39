// Opening a file to read its bytes: the one step of reading the program's files in which the
// systems differ. The standard library's fopen serves the terminal and the browser; Windows
// has an opener of its own (windows/open_file.cpp), whose fopen takes a name in the ANSI
// code page and so misses a folder named in Czech.
#pragma once

#include <cstdio>
#include <string>

namespace veldor {

// The file at the path (UTF-8, parts joined with '/'), opened for reading in binary; null
// when it cannot be.
std::FILE* OpenFile(const std::string& path);

}  // namespace veldor
