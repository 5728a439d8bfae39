// Part of the platform layer in a Windows build, where it stands in for the standard opener:
// the wide name reaches every folder, whatever script it is named in.
#include "platform/open_file.h"

#include "wide_text.h"

namespace veldor {

std::FILE* OpenFile(const std::string& path) { return _wfopen(WidePath(path).c_str(), L"rb"); }

}  // namespace veldor
