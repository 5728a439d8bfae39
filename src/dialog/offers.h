// The answers a question offers, told to the host while the question waits (the page shows
// them as keys, so that a pupil on a phone answers without the on-screen keyboard). An offer
// lasts as long as its object: made before the question is read, withdrawn once it is
// answered, or when a fault leaves the question.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldor {

// How a word offered is typed.
enum class OfferedAs {
  kAnswer,     // the whole answer: the word and Enter
  kWord,       // one word of the line: the word and a blank
  kRunningOn,  // the start of the answer, the rest typed after it: the word alone
};

class OfferedAnswers {
 public:
  OfferedAnswers(const std::vector<std::string>& words, OfferedAs as);
  ~OfferedAnswers();
  OfferedAnswers(const OfferedAnswers&) = delete;
  OfferedAnswers& operator=(const OfferedAnswers&) = delete;
};

// Each character of the text as a word of its own: the letters a question accepts.
std::vector<std::string> EachLetter(std::string_view letters);

}  // namespace veldor
