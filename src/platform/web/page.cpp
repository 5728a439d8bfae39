/*
 * Links the C++ side to the page's hooks: the Js functions have JavaScript bodies, and the Page
 * functions wrap them in C++ types. Text goes out as a pointer and a byte length, since a
 * string_view need not end in a NUL.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

namespace veldor {
namespace {

EM_JS(void, JsWrite, (const char* text, int length), {
  Module.veldorPage.write(UTF8ToString(text, length));
});

// Suspends the program until the page's promise settles. The text comes back on the C++ heap, and
// PageNextInput copies and frees it.
EM_ASYNC_JS(char*, JsNextInput, (), {
  const piece = await Module.veldorPage.nextInput();
  return allocateUTF8(String(piece));
});

EM_JS(void, JsToneOn, (int frequency), { Module.veldorPage.toneOn(frequency); });
EM_JS(void, JsToneOff, (), { Module.veldorPage.toneOff(); });
EM_JS(void, JsExited, (int code), { Module.veldorPage.exited(code); });
// A page without the hook (an older one) does without the notes.
EM_JS(void, JsNote, (const char* json, int length), {
  if (Module.veldorPage.note) Module.veldorPage.note(UTF8ToString(json, length));
});
EM_ASYNC_JS(void, JsWaitForever, (), { await new Promise(() => {}); });

}  // namespace

void PageWrite(std::string_view text) { JsWrite(text.data(), static_cast<int>(text.size())); }

std::string PageNextInput() {
  char* piece = JsNextInput();
  std::string text(piece);
  std::free(piece);
  return text;
}

void PageToneOn(int frequency) { JsToneOn(frequency); }
void PageToneOff() { JsToneOff(); }
void PageExited(int code) { JsExited(code); }
void PageNote(std::string_view json) { JsNote(json.data(), static_cast<int>(json.size())); }

void PageWaitForever() {
  JsWaitForever();
  // Control must not fall out of a [[noreturn]] function.
  std::abort();  // never resumed
}

}  // namespace veldor
