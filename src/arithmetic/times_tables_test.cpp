#include "arithmetic/times_tables.h"

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class TimesTablesTest : public ScreenTest {};

TEST_F(TimesTablesTest, SmallTable) {
  RunToWait(SmallTimesTableCalc);
  EXPECT_TRUE(MatchesGolden("small_times_table", 7, 19));
  EXPECT_FALSE(CursorVisible());
  // Window column c is screen column 20 + c: 1 ends in column 2, 100 stands in 36–38.
  EXPECT_EQ(RowPart(8, 21, 22), " 1");
  EXPECT_EQ(RowPart(17, 56, 58), "100");
}

TEST_F(TimesTablesTest, LargeTable) {
  RunToWait(LargeTimesTableCalc);
  EXPECT_TRUE(MatchesGolden("large_times_table", 6, 19));
  EXPECT_FALSE(CursorVisible());
  // Window column c is screen column 19 + c.
  EXPECT_EQ(RowPart(8, 21, 22), "11");    // row 2, columns 2–3
  EXPECT_EQ(RowPart(17, 56, 58), "200");  // row 11, columns 37–39
}

TEST_F(TimesTablesTest, AKeyClosesTheTable) {
  const ScreenImage before = ScreenMemory();
  Type("x");
  SmallTimesTableCalc();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(KeysLeft(), 0u);
}

}  // namespace
}  // namespace veldor
