// No memory left, wherever an allocation fails: the terminal is given back, the run-time
// error 203 is written and is the exit code.
#include <functional>
#include <new>
#include <string>

#include "failing_allocation.h"
#include "harness.h"
#include "menus/main_menu.h"
#include "platform/exit.h"
#include "platform/files.h"
#include "platform/line_input.h"
#include "screen/window_stack.h"

namespace veldor {
namespace {

// The fixture's keys; once the given number of bytes has been read, every allocation fails.
// A host whose keys fill the heap: once the given number of bytes has been read, every
// allocation fails.
class FullHeapAfterKeys final : public TestHost {
 public:
  explicit FullHeapAfterKeys(int bytes_before) : bytes_before_(bytes_before) {}
  int ReadKey() override {
    const int byte = TestHost::ReadKey();
    if (KeysRead() == bytes_before_) FailAllocations();
    return byte;
  }

 private:
  int bytes_before_;
};

class OutOfMemoryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetProgramDirectory(VELDOR_BINARY_DIR);
    StopOnOutOfMemory();
  }
  void TearDown() override {
    AllowAllocations();
    std::set_new_handler(nullptr);
    ScreenTest::TearDown();
  }
};

TEST_F(OutOfMemoryTest, EveryFailedAllocationIsRuntimeError203) {
  struct Case {
    const char* name;
    std::string keys;
    int bytes_before;  // read before the heap is full; 0: full from the start
    std::function<void()> routine;
  };
  const Case cases[] = {
      {"typing a long line", std::string(40, '7') + "\n", 1, [] { ReadLine(); }},
      {"moving in a menu", "{Down}{Enter}{Esc}x", 2, [] { MainMenu(); }},
      {"opening a window", "", 0, [] { OpenWindow(5, 11, 75, 15); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FullHeapAfterKeys host(c.bytes_before);
    host.Type(c.keys);
    UseHost(&host);
    ::testing::internal::CaptureStderr();
    if (c.bytes_before == 0) FailAllocations();
    int code = 0;
    try {
      c.routine();
    } catch (const ProgramEnded& ended) {
      code = ended.code;
    } catch (const std::bad_alloc&) {
      code = -1;  // let through to wherever it ends
    }
    AllowAllocations();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 203);
    EXPECT_EQ(err, "Runtime error 203 at 0001:0203.\r\n");
    EXPECT_GE(host.Stops(), 1) << "the terminal was not given back";
    TearDown();
  }
}

}  // namespace
}  // namespace veldor
