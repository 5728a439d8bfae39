/*
 * Fills a KeyQueue through Bytes, Break or AddWhileTooSmall and checks what Take then hands out
 * and whether BreakRead has noticed a Ctrl-Break.
 */
#include "platform/key_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/keyboard.h"

namespace veldor {
namespace {

// Goes through Take, so draining a Ctrl-Break also sets BreakRead.
std::vector<int> Drain(KeyQueue& keys) {
  std::vector<int> bytes;
  while (!keys.Empty()) bytes.push_back(keys.Take());
  return bytes;
}

TEST(KeyQueue, KeysAreReadInTheOrderTyped) {
  KeyQueue keys;
  keys.Bytes().insert(keys.Bytes().end(), {'a', 0, 72, 'b'});
  EXPECT_EQ(Drain(keys), (std::vector<int>{'a', 0, 72, 'b'}));
  EXPECT_FALSE(keys.BreakRead());
}

TEST(KeyQueue, ACtrlBreakFromOutsideTakesThePlaceOfTheWaitingKeys) {
  KeyQueue keys;
  keys.Bytes().insert(keys.Bytes().end(), {'a', 'b'});
  keys.Break();
  EXPECT_EQ(Drain(keys), (std::vector<int>{kCtrlBreak}));
}

TEST(KeyQueue, WhileTheScreenIsTooSmallOnlyCtrlBreakCounts) {
  const struct {
    const char* name;
    std::deque<int> key;
    std::vector<int> read;
  } cases[] = {
      {"a letter is lost", {'x'}, {'a'}},
      {"an extended key is lost", {0, 72}, {'a'}},
      {"nothing at all (a release)", {}, {'a'}},
      {"Ctrl-Break replaces what waits", {kCtrlBreak}, {kCtrlBreak}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyQueue keys;
    // The waiting a shows both outcomes: it survives a lost key, and a Ctrl-Break replaces it.
    keys.Bytes().push_back('a');
    keys.AddWhileTooSmall(c.key);
    EXPECT_EQ(Drain(keys), c.read);
  }
}

TEST(KeyQueue, ReadingACtrlBreakIsNotedUntilTheNextStart) {
  KeyQueue keys;
  keys.Break();
  // Clear empties the queue without Take, so the Ctrl-Break leaves no mark.
  keys.Clear();
  EXPECT_FALSE(keys.BreakRead()) << "a Ctrl-Break thrown away unread";
  keys.Bytes().push_back(kCtrlBreak);
  EXPECT_EQ(keys.Take(), kCtrlBreak);
  EXPECT_TRUE(keys.BreakRead());
  // An ordinary key read afterwards must not undo the note; only Reset does.
  keys.Bytes().push_back('a');
  keys.Take();
  EXPECT_TRUE(keys.BreakRead());
  keys.Reset();
  EXPECT_FALSE(keys.BreakRead());
  EXPECT_TRUE(keys.Empty());
}

}  // namespace
}  // namespace veldor
