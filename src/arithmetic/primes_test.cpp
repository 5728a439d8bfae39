#include "arithmetic/primes.h"

#include <string>
#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class PrimesTest : public ScreenTest {};

struct Case {
  const char* typed;
  const char* row12;
  const char* row13;
};

TEST_F(PrimesTest, PrimeTest) {
  const std::vector<Case> cases = {
      {"1\n", " Zadejte přirozené číslo : 1", " Toto číslo není prvočíslo"},
      {"2\n", " Zadejte přirozené číslo : 2", " Toto číslo je prvočíslo"},
      {"2147483647\n", " Zadejte přirozené číslo : 2147483647", " Toto číslo je prvočíslo"},
      {"2147483646\n", " Zadejte přirozené číslo : 2147483646", " Toto číslo není prvočíslo"},
      {"0\n-7\n7\n", " Zadejte přirozené číslo : 7", " Toto číslo je prvočíslo"},  // asked again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(PrimeTestCalc);
    EXPECT_EQ(DialogRow(12), c.row12);
    EXPECT_EQ(DialogRow(13), c.row13);
    CloseWindowsTo(0);
  }
}

TEST_F(PrimesTest, PrimeFactors) {
  const std::vector<Case> cases = {
      {"360\n", " Zadejte přirozené číslo : 360", " 360 = 2*2*2*3*3*5"},
      {"1\n", " Zadejte přirozené číslo : 1", " 1 = 1"},
      {"97\n", " Zadejte přirozené číslo : 97", " 97 = 97"},
      {"1024\n", " Zadejte přirozené číslo : 1024", " 1024 = 2*2*2*2*2*2*2*2*2*2"},
      {"2147483647\n", " Zadejte přirozené číslo : 2147483647", " 2147483647 = 2147483647"},
      {"-4\n12\n", " Zadejte přirozené číslo : 12", " 12 = 2*2*3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(PrimeFactorsCalc);
    EXPECT_EQ(DialogRow(12), c.row12);
    EXPECT_EQ(DialogRow(13), c.row13);
    CloseWindowsTo(0);
  }
}

TEST_F(PrimesTest, MalformedNumberIsAFault) {
  Type("7.5\n");
  EXPECT_EQ(FaultMessage(PrimeTestCalc), "Chyba v zadání");
}

// The table window (5, 10)–(75, 15): rows 10–15 of the screen.
std::string TableRow(int row) { return DialogRow(9 + row); }

TEST_F(PrimesTest, TableOfAShortInterval) {
  struct Table {
    const char* typed;
    const char* first_row;
  };
  const std::vector<Table> cases = {
      {"1\n10\n", " 2 3 5 7"},
      {"2\n3\n", " 2 3"},
      {"8\n10\n", ""},
      {"0\n70000\n5\n5\n4\n40000\n7\n", " 5 7"},  // out of range and too large: asked again
      // A at the top of the 16-bit range would leave no B to accept: asked again.
      {"32767\n32766\n32767\n", ""},
  };
  for (const Table& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    RunToWait(PrimeTableCalc);
    EXPECT_EQ(TableRow(1), c.first_row);
    EXPECT_EQ(TableRow(2), "");
    CloseWindowsTo(0);
  }
}

TEST_F(PrimesTest, TableQuestions) {
  Type("-1\n3\n3\n");
  RunToWait(PrimeTableCalc);
  EXPECT_EQ(DialogRow(12), " Zadejte A : 3");
  EXPECT_EQ(DialogRow(13), " Zadejte B : 3");
  EXPECT_EQ(DialogRow(14), " Zadejte B :");
}

TEST_F(PrimesTest, TablePagesWaitForEnter) {
  // 1000–1600 holds 83 four-digit primes: 14 to a row, five rows to a page.
  Type("1000\n1600\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_1000_1600_page1", 9, 16));
  CloseWindowsTo(0);
  // Another key does not turn the page: it is typed into the waiting line.
  Type("1000\n1600\nq");
  RunToWait(PrimeTableCalc);
  EXPECT_EQ(TableRow(6), " <ENTER> - pokracovatq");
  CloseWindowsTo(0);
}

TEST_F(PrimesTest, TableSecondPageAndTheFinalWait) {
  Type("1000\n1600\nq\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_1000_1600_page2", 9, 16));
  CloseWindowsTo(0);
  // The last wait takes any key.
  const ScreenImage before = ScreenMemory();
  Type("1000\n1600\n\nq");
  PrimeTableCalc();
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(PrimesTest, FiveDigitPrimesWrapIntoTheNextRow) {
  Type("10000\n10200\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_10000_10200", 9, 16));
}

}  // namespace
}  // namespace veldor
