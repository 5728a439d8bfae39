/*
 * Throws faults by their code and turns them into the text of the message box.
 */
#include "dialog/fault.h"

#include "platform/cp_text.h"

namespace veldor {

void ThrowFault(int code) { throw Fault{code, {}}; }

std::string FaultText(const Fault& fault) {
  switch (fault.code) {
    case kFaultDivisionByZero:
      return std::string(" Nelze dělit nulou"_cp);
    case kFaultOutOfRange:
      return std::string(" Výsledek je mimo rozsah"_cp);
    case kFaultFileMissing:
      return std::string(" Soubor "_cp) + fault.file_name + std::string(" nenalezen"_cp);
    // Malformed numbers (106) and invalid operations (207) both end here and read the same.
    default:
      return std::string(" Chyba v zadání"_cp);
  }
}

}  // namespace veldor
