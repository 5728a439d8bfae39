// Build tool: converts a UTF-8 text file to the Kamenický code page with CR LF line ends,
// the form in which the program reads its texts. Fails on a character the page lacks, so a
// typo in a text cannot reach the screen as '?'.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/code_page.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: cp_convert INPUT.txt OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cp_convert: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string out;
  std::istringstream lines(text.str());
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string bytes = veldor::Utf8ToCodePage(line);
    if (std::count(bytes.begin(), bytes.end(), '?') != std::count(line.begin(), line.end(), '?')) {
      std::cerr << argv[1] << ':' << number << ": a character outside the Kamenický code page\n";
      return 1;
    }
    out += bytes;
    out += "\r\n";
  }
  std::ofstream(argv[2], std::ios::binary) << out;
  return 0;
}
