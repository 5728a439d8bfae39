/*
 * Tells the host which words a question offers when the object is made, and sends an empty list
 * when it is destroyed.
 */
#include "dialog/offers.h"

#include "platform/screen_notes.h"

namespace veldor {
namespace {

std::string_view TypedAfter(OfferedAs as) {
  switch (as) {
    case OfferedAs::kAnswer: return "enter";
    case OfferedAs::kWord: return "blank";
    case OfferedAs::kRunningOn: return "";
  }
  return "";
}

}  // namespace

OfferedAnswers::OfferedAnswers(const std::vector<std::string>& words, OfferedAs as) {
  NoteOffers(words, TypedAfter(as));
}

OfferedAnswers::~OfferedAnswers() { NoteOffers({}, ""); }

std::vector<std::string> EachLetter(std::string_view letters) {
  std::vector<std::string> words;
  // One string per byte: "ab" gives "a" and "b", an empty text gives no words.
  for (char c : letters) words.emplace_back(1, c);
  return words;
}

}  // namespace veldor
