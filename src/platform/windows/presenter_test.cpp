/*
 * Checks that ConsoleCell turns a code-page byte into the matching UTF-16 character and passes the
 * attribute through unchanged.
 */
#include "platform/windows/presenter.h"

#include <gtest/gtest.h>

namespace veldor {
namespace {

TEST(WindowsPresenterTest, CellIsTheCodePageCharacterWithTheAttributeByteAsItStands) {
  struct Case {
    std::uint8_t byte, attr;
    wchar_t character;
  };
  const Case cases[] = {
      {'A', 0x07, L'A'},
      {0x91, 0x1E, L'ž'},
      {0xC9, 0x4F, L'╔'},
      {0xB1, 0x70, L'▒'},
      {0x03, 0x8C, L'♥'},  // bit 7 stays: the console shows it as a bright background
      {0x00, 0x00, L' '},
  };
  for (const Case& c : cases) {
    const CHAR_INFO cell = ConsoleCell(c.byte, c.attr);
    // int{} makes a failure print the byte as a number; a streamed uint8_t would come out as a
    // character.
    EXPECT_EQ(cell.Char.UnicodeChar, c.character) << int{c.byte};
    EXPECT_EQ(cell.Attributes, c.attr) << int{c.byte};
  }
}

}  // namespace
}  // namespace veldor
