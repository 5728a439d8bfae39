#include "screen/message_box.h"

#include "harness.h"
#include "platform/cp_text.h"
#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

class MessageBoxTest : public ScreenTest {};

TEST_F(MessageBoxTest, CentresTheTextAndRestoresScreenAndColours) {
  SetTextColor(kCyan);
  SetTextBackground(kBlue);
  const ScreenImage before = ScreenMemory();
  const std::uint8_t attr = TextAttr();
  Type("{Esc}");
  // Look at the box while it waits: the script runs out right after the key.
  EXPECT_EQ(MessageBox(" Chyba v zadání"_cp), kKeyEsc);
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(TextAttr(), attr);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_TRUE(CursorVisible());
}

TEST_F(MessageBoxTest, Layout) {
  // No key: the box stays on the screen when the script runs out.
  EXPECT_THROW(MessageBox(" Nelze dělit nulou"_cp), KeyScriptExhausted);
  EXPECT_EQ(TrimmedRow(20), "   ║" + std::string(26, ' ') + " Nelze dělit nulou" + std::string(27, ' ') + "║");
  EXPECT_EQ(RowPart(21, 5, 53), std::string(22, ' ') + "Stiskni libovolnou klavesu.");
  EXPECT_EQ(Attr(5, 20), 0x4F);
  EXPECT_EQ(Attr(4, 19), 0x4F);
  EXPECT_EQ(Attr(77, 23), 0x08);
  EXPECT_EQ(Attr(6, 23), 0x08);
}

TEST_F(MessageBoxTest, EveryClosingKeyIsGivenBack) {
  for (const auto& [keys, code] : {std::pair{"{Tab}", 9}, {"x", 'x'}, {"{Down}", 336}}) {
    Type(keys);
    EXPECT_EQ(MessageBox(" Chyba v zadání"_cp), code);
  }
}

}  // namespace
}  // namespace veldor
