/*
 * Types whole tasks into the calculator and checks either the result row or the fault message. The
 * two tables show where a task splits into name and argument, and which tasks end in a fault
 * instead of a value.
 */
#include "arithmetic/trig.h"

#include "dialog_probe.h"
#include "harness.h"

namespace veldor {
namespace {

class TrigTest : public ScreenTest {};

TEST_F(TrigTest, FunctionValues) {
  // An argument that is not a number counts as 0: in sin1.5.2 the name takes three characters and
  // leaves 1.5.2, which does not parse.
  const struct {
    const char* keys;
    const char* value;
  } cases[] = {
      {"sin3.14\n", "0.00159"},   {"cos0\n", "1.00000"},       {"tg0.785\n", "0.99920"},
      {"cotg0.785\n", "1.00080"}, {"arctg1\n", "0.78540"},     {"arcsin0.5\n", "0.52360"},
      {"arccos0.5\n", "1.04720"}, {"sin\n", "0.00000"},        {"sin1.5.2\n", "0.00000"},
      {"arccos1\n", "0.00000"},   {"arcsin0\n", "0.00000"},    {"cos.5\n", "0.87758"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    RunToWait(TrigCalc);
    EXPECT_EQ(DialogRow(11), " Používejte slova - sin,cos,tg,cotg,arctg,arccos,arcsin");
    EXPECT_EQ(DialogRow(12), " Tyto funkce počítají v radiánech. 90=arctg(tg(90))");
    EXPECT_EQ(DialogRow(14), std::string(" Výsledek je : ") + c.value);
    CloseWindowsTo(0);
  }
}

// A name that matches no function, and the arithmetic faults of the functions.
TEST_F(TrigTest, Faults) {
  // Every character other than a digit or point lengthens the name, so sin-1 looks for "sin-" and
  // finds nothing. arcsin2 takes the root of -3, whose fault shares its text with a bad number.
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"SIN3\n", "Chyba v zadání"},     {"sin 3\n", "Chyba v zadání"},
      {"sin-1\n", "Chyba v zadání"},    {"sinus1\n", "Chyba v zadání"},
      {"\n", "Chyba v zadání"},         {"cotg0\n", "Nelze dělit nulou"},
      {"cotg\n", "Nelze dělit nulou"},  {"arcsin1\n", "Nelze dělit nulou"},
      {"arccos\n", "Nelze dělit nulou"}, {"arcsin2\n", "Chyba v zadání"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Type(c.keys);
    EXPECT_EQ(FaultMessage(TrigCalc), c.message);
  }
}

}  // namespace
}  // namespace veldor
