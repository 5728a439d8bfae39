/*
 * Sends the page only the text that Update finds changed.
 */
#include "platform/web/presenter.h"

#include <string>

#include "platform/console.h"
#include "platform/web/page.h"

namespace veldor {

void PagePresenter::Present() {
  // The console counts from 1, CursorPlace from 0.
  const CursorPlace cursor{CursorVisible(), CursorScreenRow() - 1, CursorScreenColumn() - 1};
  const std::string text = shown_.Update(ScreenMemory(), cursor);
  if (!text.empty()) PageWrite(text);
}

}  // namespace veldor
