/*
 * Checks the parser by whole step lists, compared with ScriptStep's own equality, so that kind,
 * text and key must all match. One test holds scripts that parse and the other those that must
 * throw; each script is traced, so a failure names it.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/scan_codes.h"

namespace veldor {
namespace {

using Kind = ScriptStep::Kind;

ScriptStep Text(const char* text) { return {Kind::kText, text}; }
ScriptStep Key(int key) { return {Kind::kKey, "", key}; }

// A closing brace without an opening one is plain text, so "{{x}" gives the two runs "{" and "x}".
TEST(KeyScript, TextRunsReachToTheNextKey) {
  const struct {
    const char* script;
    std::vector<ScriptStep> steps;
  } cases[] = {
      {"", {}},
      {"3,5 kg", {Text("3,5 kg")}},
      {"žluť\n", {Text("žluť"), Key(13)}},
      {"a{Esc}b", {Text("a"), Key(27), Text("b")}},
      {"{{x}", {Text("{"), Text("x}")}},
      {"{Enter}{Tab}{Bksp}", {Key(13), Key(9), Key(8)}},
      {"{Up}{PgDn}{Del}", {Key(ExtendedKey(scan::kUp)), Key(ExtendedKey(scan::kPgDn)), Key(ExtendedKey(scan::kDelete))}},
      {"{F1}{F10}{F11}{F12}",
       {Key(ExtendedKey(scan::kF1)), Key(ExtendedKey(scan::kF1 + 9)), Key(ExtendedKey(scan::kF11)),
        Key(ExtendedKey(scan::kF12))}},
      // ^H and ^M are the control characters, not Bksp and Enter, which a terminal encodes
      // its own way.
      {"{^A}{^H}{^M}{^Z}", {{Kind::kControl, "", 1}, {Kind::kControl, "", 8}, {Kind::kControl, "", 13},
                           {Kind::kControl, "", 26}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseKeyScript(c.script), c.steps);
  }
}

TEST(KeyScript, UnknownNamesAndUnclosedBracesAreRefused) {
  // F0 and F13 lie just outside the range, ^a has a small letter, and {} asks for an empty name.
  for (const char* script : {"{Enterr}", "{F0}", "{F13}", "{F1x}", "{^a}", "{}", "ab{Esc"}) {
    SCOPED_TRACE(script);
    EXPECT_THROW(ParseKeyScript(script), std::invalid_argument);
  }
}

}  // namespace
}  // namespace veldor
