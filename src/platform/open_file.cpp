/*
 * Opens in binary mode, so that the bytes arrive untranslated.
 */
#include "platform/open_file.h"

namespace veldor {

std::FILE* OpenFile(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

}  // namespace veldor
