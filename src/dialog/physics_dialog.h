// What the physics dialogs share (in the usual calculator window): the ways they read a
// target answer, the result text, and the end (a key, or the " Chyba v zadání" box when
// nothing was computed). The calculators that end here give back the key the menu goes on
// with (dialog/run_target.h).
#pragma once

#include <string>
#include <string_view>

#include "dialog/real.h"
#include "screen/keys.h"

namespace veldor {

// The whole typed line lower-cased: "R" selects r, " r" and "r " do not.
std::string ReadLowerLine();
// The first word of the lower-cased line: "F" and "f 2" select f, "f1" does not.
std::string ReadLowerFirstWord();

// Text, the value with the given decimals, the unit text; no line end.
void WriteQuantity(std::string_view text, Real value, int decimals, std::string_view unit);

// The message box, then the window closed; returns the key that closed the box, so that
// Esc and Tab act on the menus.
KeyCode CloseWithMessage(std::string_view message);

// After a result: a key, then the window closed, and kTargetDone. Without one: the
// " Chyba v zadání" box, and the key that closed it.
KeyCode EndPhysicsDialog(bool computed);

}  // namespace veldor
