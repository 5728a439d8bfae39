/*
 * Keeps one VtPresenter for the whole program, so each update is worked out against the picture
 * written before it.
 */
#include "platform/web/presenter.h"

#include <string>

#include "platform/console.h"
#include "platform/vt_presenter.h"
#include "platform/web/page.h"

namespace veldor {
namespace {

VtPresenter& Presenter() {
  static VtPresenter presenter;
  return presenter;
}

}  // namespace

void StartPresenter() { Presenter().Forget(); }

void PresentScreen() {
  // The console counts from 1, CursorPlace from 0: row 1, column 1 becomes 0, 0.
  const CursorPlace cursor{CursorVisible(), CursorScreenRow() - 1, CursorScreenColumn() - 1};
  const std::string text = Presenter().Update(ScreenMemory(), cursor);
  if (!text.empty()) PageWrite(text);
}

}  // namespace veldor
