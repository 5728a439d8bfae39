// How a menu calls what its entry starts (a calculator, a text viewer, the about box).
// A target gives back the key the menu goes on with: the key that closed its last message
// box, so that Esc and Tab act on the menus, or kTargetDone when it ended with none.
// A fault inside it does not end the program: its message box is shown over the screen as
// it stands, then every window the target opened is closed, so the screen is again what it
// was before the target; the key that closed that box is the one given back.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "screen/keys.h"

namespace veldor {

// What a target that ends with no message box gives back: the Enter that started it, on
// which the menu stays as it is.
inline constexpr KeyCode kTargetDone = kKeyEnter;

using TargetRoutine = std::function<KeyCode()>;

// A routine as a target: one that returns nothing gives back kTargetDone; one that returns
// its closing key is taken as it is; nullptr is the empty target.
template <typename Routine>
TargetRoutine AsTarget(Routine routine) {
  if constexpr (std::is_void_v<std::invoke_result_t<Routine&>>) {
    return [routine = std::move(routine)] {
      routine();
      return kTargetDone;
    };
  } else {
    return routine;
  }
}
inline TargetRoutine AsTarget(std::nullptr_t) { return {}; }

// Runs the target and returns the key the menu goes on with.
KeyCode RunTarget(const TargetRoutine& target);

}  // namespace veldor
