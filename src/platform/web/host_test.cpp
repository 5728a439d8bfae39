#include "platform/web/web_host.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/platform_state.h"
#include "platform/screen_notes.h"

namespace veldor {
namespace {

// A page of the tests' own: its hooks keep what the host hands them.
EM_JS(void, OpenTestPage, (), {
  Module.veldorPage = {
    written: "",
    notes: 0,
    tones: 0,
    write(text) { this.written += text; },
    note(json) { this.notes++; },
    toneOn(frequency) { this.tones++; },
    toneOff() {},
  };
});
EM_JS(void, ForgetWritten, (), { Module.veldorPage.written = ""; });
EM_JS(int, WrittenLength, (), { return Module.veldorPage.written.length; });
EM_JS(bool, PageShows, (const char* text), { return Module.veldorPage.written.includes(UTF8ToString(text)); });
EM_JS(int, NotesTold, (), { return Module.veldorPage.notes; });
EM_JS(int, TonesSounded, (), { return Module.veldorPage.tones; });

class WebHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatform();
    OpenTestPage();
    GotoXY(1, 1);
    Write("Ahoj");
  }

  WebHost host_;
};

// Before it has started the host leaves the page alone: what it shows is the page's own
// until the program takes it.
TEST_F(WebHostTest, NothingReachesThePageBeforeTheStart) {
  host_.Present();
  host_.Note(ScreenNote{});
  host_.ToneOn(440);
  host_.ToneOff();
  EXPECT_EQ(WrittenLength(), 0);
  EXPECT_EQ(NotesTold(), 0);
  EXPECT_EQ(TonesSounded(), 0);

  ASSERT_EQ(host_.Start(), std::nullopt);
  host_.Present();
  host_.Note(ScreenNote{});
  host_.ToneOn(440);
  host_.ToneOff();
  EXPECT_TRUE(PageShows("Ahoj"));
  EXPECT_EQ(NotesTold(), 1);
  EXPECT_EQ(TonesSounded(), 1);
}

// Stopping draws what screen memory holds last, once: the ways out stop the host more than
// once (a run-time error's message, then its end), and after the first nothing is drawn.
TEST_F(WebHostTest, TheStopDrawsTheLastPictureOnce) {
  host_.Start();
  host_.Present();
  GotoXY(1, 2);
  Write("Konec");
  host_.Stop();
  EXPECT_TRUE(PageShows("Konec"));

  ForgetWritten();
  GotoXY(1, 3);
  Write("Dál");
  host_.Stop();
  host_.Present();
  host_.Note(ScreenNote{});
  EXPECT_EQ(WrittenLength(), 0);
  EXPECT_EQ(NotesTold(), 0);
}

// A start again takes a fresh terminal: every cell is written, the unchanged ones too.
TEST_F(WebHostTest, AStartAgainDrawsEverything) {
  host_.Start();
  host_.Present();
  host_.Stop();
  ForgetWritten();
  host_.Start();
  host_.Present();
  EXPECT_TRUE(PageShows("Ahoj"));
}

}  // namespace
}  // namespace veldor
