#include "platform/screen_notes.h"

#include <gtest/gtest.h>

#include "platform/cp_text.h"
#include "platform/scripted_backend.h"

namespace veldor {
namespace {

// A label is JSON text whatever it holds: its Czech letters in UTF-8, a quote and a
// backslash escaped, the PC glyph of a control byte as that glyph; blanks around it go.
TEST(ScreenNoteJsonTest, LabelsBecomeJsonStrings) {
  ScriptedBackend backend;
  backend.KeepNotes();
  SetBackend(&backend);
  NoteMenu({std::string("  ZPĚT  "_cp), R"(a "b" \c)", std::string("\x01", 1)}, 2);
  SetBackend(nullptr);
  ASSERT_EQ(backend.Notes().size(), 1U);
  EXPECT_EQ(backend.Notes()[0], R"({"menu":["ZPĚT","a \"b\" \\c","☺"],"selected":2})");
}

}  // namespace
}  // namespace veldor
