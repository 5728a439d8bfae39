// The texts beside the program must fit the windows that show them: a line as wide as its
// window wraps and pushes the rest of the page down, so every line stays narrower.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace veldor {
namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> SourceLines(const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream text(ReadWhole(std::string(VELDOR_SOURCE_DIR) + "/data/" + name + ".txt"));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

TEST(TextsTest, LineCountsAndWidthsFitTheirWindows) {
  struct Text {
    std::string name;
    std::size_t min_lines, max_lines;
    std::size_t max_width;  // in screen cells, without the viewer's leading blank
  };
  const Text texts[] = {
      {"TABULKA", 85, 85, 62},  // 64 columns with the leading blank
      {"FYZIKA", 35, 35, 62},   // 64 columns with the leading blank
      {"EULA", 115, 133, 61},   // 62 columns, no leading blank; text on all seven pages
      {"END", 17, 17, 53},      // 55 columns with the leading blank
  };
  for (const Text& text : texts) {
    SCOPED_TRACE(text.name);
    const std::vector<std::string> lines = SourceLines(text.name);
    EXPECT_GE(lines.size(), text.min_lines);
    EXPECT_LE(lines.size(), text.max_lines);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string bytes = Utf8ToCodePage(lines[k]);
      EXPECT_LE(bytes.size(), text.max_width) << "line " << k + 1 << ": " << lines[k];
      EXPECT_EQ(lines[k].find('\r'), std::string::npos) << "line " << k + 1;
    }
  }
}

TEST(TextsTest, ConvertedTextsAreTheSourcesInTheCodePage) {
  for (const std::string name : {"TABULKA", "FYZIKA", "EULA", "END"}) {
    SCOPED_TRACE(name);
    std::string source;
    std::string expected;
    for (const std::string& line : SourceLines(name)) {
      source += line;
      expected += Utf8ToCodePage(line) + "\r\n";
    }
    const std::string converted = ReadWhole(std::string(VELDOR_BINARY_DIR) + "/" + name);
    EXPECT_EQ(converted, expected);
    // Every character was in the code page: the only '?' are the ones written.
    EXPECT_EQ(std::count(converted.begin(), converted.end(), '?'), std::count(source.begin(), source.end(), '?'));
  }
}

}  // namespace
}  // namespace veldor
