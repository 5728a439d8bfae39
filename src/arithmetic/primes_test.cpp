#include "arithmetic/primes.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class PrimesTest : public ScreenTest {
 protected:
  // Every page of the table as the pupil sees it while it waits, read as one stream of
  // numbers: the six rows joined untrimmed, so a prime that wraps into the next row reads
  // whole. Returns the numbers of all pages in order; the waiting line is left out.
  std::vector<std::int32_t> NumbersOnEveryPage(const std::string& typed_interval) {
    constexpr std::string_view kWaiting = " <ENTER> - pokracovat";
    std::vector<std::int32_t> seen;
    for (std::string enters;; enters += "\n") {
      Type(typed_interval + enters);
      RunToWait(PrimeTableCalc);
      std::string page;
      for (int row = 1; row <= 6; ++row) page += ScreenTest::RowPart(9 + row, 5, 75);
      CloseWindowsTo(0);
      const bool waits_for_enter = page.find(kWaiting) != std::string::npos;
      if (waits_for_enter) page.erase(page.find(kWaiting));
      std::istringstream numbers(page);
      for (std::int32_t n; numbers >> n;) seen.push_back(n);
      if (!waits_for_enter) return seen;
    }
  }
};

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

// The primes of a..b by trial division, independent of the calculator's own test.
std::vector<std::int32_t> PrimesFromTo(std::int32_t a, std::int32_t b) {
  std::vector<std::int32_t> primes;
  for (std::int32_t n = std::max(a, 2); n <= b; ++n) {
    bool prime = true;
    for (std::int32_t d = 2; d * d <= n && prime; ++d) prime = n % d != 0;
    if (prime) primes.push_back(n);
  }
  return primes;
}

TEST_F(PrimesTest, EveryPrimeOfTheTableIsSeenOnItsPage) {
  struct Interval {
    std::int32_t a, b;
  };
  const std::vector<Interval> cases = {
      {1000, 1600},    // four digits: 14 to a row, the rows never wrap
      {10000, 11000},  // five digits: the 12th of a row wraps into the next
      {9000, 11000},   // four then five digits in the same row
      {14, 1300},      // page 2 ends with 1063 in the last column of row 5
      {1, 32767},      // the whole range
  };
  for (const Interval& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
    EXPECT_EQ(NumbersOnEveryPage(std::to_string(c.a) + "\n" + std::to_string(c.b) + "\n"),
              PrimesFromTo(c.a, c.b));
  }
}

TEST_F(PrimesTest, FiveDigitPageEndsBeforeAPrimeWouldReachTheWaitingLine) {
  Type("10000\n11000\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_10000_11000_page1", 9, 16));
  CloseWindowsTo(0);
  // The prime held back starts the next page.
  Type("10000\n11000\n\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_10000_11000_page2", 9, 16));
}

TEST_F(PrimesTest, FiveDigitPrimesWrapIntoTheNextRow) {
  Type("10000\n10200\n");
  RunToWait(PrimeTableCalc);
  EXPECT_TRUE(MatchesGolden("prime_table_10000_10200", 9, 16));
}

}  // namespace
}  // namespace veldor
