#include "arithmetic/list_operation.h"

#include <vector>

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class ListOperationTest : public ScreenTest {};

TEST_F(ListOperationTest, ShowsTheOperationAndTheExample) {
  Type("1 0\n");
  RunToWait([] { ListOperation(':'); });
  EXPECT_EQ(DialogRow(11), " Vybrali jste operaci :");
  EXPECT_EQ(DialogRow(12), " Zadejte čísla (ukončená \"0\")");
  EXPECT_EQ(DialogRow(13), " např.: \"-32.3 48 12 9 -2 0\" : 1 0");
  EXPECT_EQ(DialogRow(14), " Výsledek je : 1.00000");
}

TEST_F(ListOperationTest, Results) {
  struct Case {
    char operation;
    const char* typed;
    const char* result;
  };
  const std::vector<Case> cases = {
      {'+', "-32.3 48 12 9 -2 0", "34.70000"},
      {'-', "10 3 2 0", "5.00000"},
      {':', "8 2 2 0", "2.00000"},
      {'*', "1.5 -2 3 0", "-9.00000"},
      {'+', "0 7 8", "0.00000"},  // a first 0 ends the list at once
      {'-', "0", "0.00000"},
      {'+', "5 0", "5.00000"},
      {'-', "5 0", "5.00000"},
      {':', "5 0", "5.00000"},
      {'*', "5 0", "5.00000"},
      {'+', "1 2 0 99", "3.00000"},  // what follows the 0 on its line is dropped
      {':', "1 3 0", "0.33333"},
      // Typed decimals have no exact binary value: 0.3 - 0.2 - 0.1 leaves -2.8e-17. A sum
      // or difference that is zero in decimals shows a plain zero; a real negative value
      // too small for five decimals keeps its sign.
      {'-', "0.3 0.2 0.1 0", "0.00000"},
      {'-', "1 0.9 0.1 0", "0.00000"},
      {'+', "0.1 0.7 -0.8 0", "0.00000"},
      {'-', "12345.67 12345.6 0.07 0", "0.00000"},
      {'-', "1 1.000001 0", "-0.00000"},
      {'+', "0.000001 -0.000002 0", "-0.00000"},
      {'+', "-0.000001 0", "-0.00000"},
      {'*', "-0.000001 0.5 0", "-0.00000"},
      {'-', "1e-30 2e-30 0", "-0.00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.operation) + " " + c.typed);
    Type(std::string(c.typed) + "\n");
    RunToWait([&] { ListOperation(c.operation); });
    EXPECT_EQ(DialogRow(14), std::string(" Výsledek je : ") + c.result);
    CloseWindowsTo(0);
  }
}

TEST_F(ListOperationTest, NumbersMaySpreadOverSeveralLines) {
  Type("10\n\n  3   2\n1 0\n");
  RunToWait([] { ListOperation('-'); });
  // Four typed lines in a five-row window: the window has scrolled twice.
  EXPECT_EQ(DialogRow(11), " např.: \"-32.3 48 12 9 -2 0\" : 10");
  EXPECT_EQ(DialogRow(12), "");
  EXPECT_EQ(DialogRow(13), "  3   2");
  EXPECT_EQ(DialogRow(14), "1 0");
  EXPECT_EQ(DialogRow(15), " Výsledek je : 4.00000");
}

TEST_F(ListOperationTest, AKeyClosesTheWindow) {
  const ScreenImage before = ScreenMemory();
  Type("2 2 0\nx");
  ListOperation('*');
  EXPECT_TRUE(ScreenMemory() == before);
  EXPECT_FALSE(CursorVisible());
  EXPECT_EQ(KeysLeft(), 0u);
}

TEST_F(ListOperationTest, Faults) {
  struct Case {
    char operation;
    const char* typed;
    const char* message;
  };
  const std::vector<Case> cases = {
      {'+', "1 2,5 0\n", "Chyba v zadání"},
      {'*', "1e30 1e30 0\n", "Výsledek je mimo rozsah"},
      {':', "1e30 1e-30 0\n", "Výsledek je mimo rozsah"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    EXPECT_EQ(FaultMessage([&] { ListOperation(c.operation); }), c.message);
  }
}

}  // namespace
}  // namespace veldor
