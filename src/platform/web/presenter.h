// The presenter of the web page: the VT text of what changed in screen memory, written to
// the page's terminal.
#pragma once

#include "platform/vt_presenter.h"

namespace veldor {

class PagePresenter {
 public:
  // A fresh terminal: the next Present writes everything.
  void Forget() { shown_.Forget(); }
  // Brings the page's terminal up to date with screen memory and the cursor.
  void Present();

 private:
  // What the page's terminal shows, as written last.
  VtPresenter shown_;
};

}  // namespace veldor
