// A fault in a calculator: a malformed number or an arithmetic fault. It is thrown as a
// value, caught where the menu called the calculator (RunTarget), and shown in a message
// box; the program goes on.
#pragma once

#include <string>
#include <string_view>

namespace veldor {

enum FaultCode : int {
  kFaultFileMissing = 2,       // a text file to be shown is missing
  kFaultBadNumber = 106,       // a malformed number, or a whole number that does not fit
  kFaultDivisionByZero = 200,  // division by zero
  kFaultOutOfRange = 205,      // a result beyond the range of Real, or one that cannot be shown
  kFaultInvalid = 207,         // root of a negative number, another invalid operation
};

struct Fault {
  int code;
  std::string file_name;  // for kFaultFileMissing: the file's name as the program knows it
};

[[noreturn]] void ThrowFault(int code);

// The message box text for a fault, in code-page bytes.
std::string FaultText(const Fault& fault);

}  // namespace veldor
