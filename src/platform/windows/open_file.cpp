// Part of the platform layer in a Windows build, where it stands in for the standard opener:
// the wide name reaches every folder, whatever script it is named in.
#include "platform/open_file.h"

namespace veldor {

std::FILE* OpenFile(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }

}  // namespace veldor
