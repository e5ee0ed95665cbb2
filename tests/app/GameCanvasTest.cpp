/*
 * Checks how the canvas passes ticks and pointer events to the windows of the current screen, and
 * how the screen orders its window stack. Windows that log their calls are opened on a plain
 * MainScreen, and the tests compare the shared log with the exact expected sequence. The canvas
 * finds the screen through DataCenter, which is process-wide and is therefore reset before and
 * after each test. A last test covers the soft keyboard's text difference and needs no canvas.
 */
#include "app/GameCanvas.h"

#include <gtest/gtest.h>

#include "app/ClientFixture.h"
#include "core/SoftKeyboardInput.h"
#include "ui/MainScreen.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {
namespace {

// The overrides log and do not call the base, so the log holds the calls in the order they came.
// The log is held by reference and must outlive the window.
class LoggingWindow : public UiWindow {
 public:
  explicit LoggingWindow(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}
  void RebuildAllTouchRegions() override { log_.push_back(name_ + " regions"); }
  void UpdateAll() override {
    log_.push_back(name_ + " update");
    // The hook runs after the entry is written, so whatever it sets off appears later in the log
    // than this window's own update.
    if (onUpdate) onUpdate();
  }
  void UpdateAllKeys() override { log_.push_back(name_ + " keys"); }
  void OnPointerPressed(int32_t x, int32_t y) override { Add("press", x, y); }
  void OnPointerReleased(int32_t x, int32_t y) override { Add("release", x, y); }
  std::function<void()> onUpdate;

 private:
  void Add(const char* what, int32_t x, int32_t y) {
    log_.push_back(name_ + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
  }
  std::vector<std::string>& log_;
  std::string name_;
};

class GameCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Testing::ResetClientState();
    canvas = std::make_unique<GameCanvas>();
    screen = std::make_shared<MainScreen>();
    screen->Init();
    DataCenter::GetInstance().SetScreen(screen);
  }
  void TearDown() override {
    canvas.reset();
    Testing::ResetClientState();
  }
  // Declared before the screen so that it is destroyed after it: windows still on the stack refer
  // to this log.
  std::vector<std::string> log;
  std::unique_ptr<GameCanvas> canvas;
  std::shared_ptr<MainScreen> screen;
};

TEST_F(GameCanvasTest, AWindowOpenedDuringTheTickIsSteppedInTheSameTick) {
  auto first = std::make_shared<LoggingWindow>(log, "a");
  auto second = std::make_shared<LoggingWindow>(log, "b");
  second->layer = 4;
  // The window is opened from inside the first one's update, while the canvas is in the middle of
  // stepping the stack.
  first->onUpdate = [&] { screen->OpenWindow(second); };
  screen->OpenWindow(first);
  canvas->UpdateFrame();
  // The new window still gets its regions, update and keys calls, after the first window has
  // finished its own, and the tick counter moves by one only.
  EXPECT_EQ(log,
            (std::vector<std::string>{"a regions", "a update", "a keys", "b regions", "b update", "b keys"}));
  EXPECT_EQ(DataCenter::GetInstance().gameTick, 1);
  EXPECT_EQ(screen->topWindow, second.get());
}

TEST_F(GameCanvasTest, APressWithoutReleaseIsReleasedAtItsPointFirst) {
  auto window = std::make_shared<LoggingWindow>(log, "w");
  screen->OpenWindow(window);
  canvas->OnPointerPressed(10, 20);
  // No release came for the press at 10,20, so the canvas first sends one at that old point, not
  // at 30,40. The window thus sees each press paired with a release.
  canvas->OnPointerPressed(30, 40);
  canvas->OnPointerReleased(31, 41);
  EXPECT_EQ(log, (std::vector<std::string>{"w press 10,20", "w release 10,20", "w press 30,40",
                                           "w release 31,41"}));
  EXPECT_FALSE(canvas->isPointerDown);
}

TEST_F(GameCanvasTest, TicksAndPaintsWithoutAScreen) {
  DataCenter::GetInstance().SetScreen(nullptr);
  // With no screen set the tick is still counted, and both update and paint must get by without
  // one.
  canvas->UpdateFrame();
  canvas->PaintFrame();
  EXPECT_EQ(DataCenter::GetInstance().gameTick, 1);
  EXPECT_EQ(canvas->GetWidth(), 480);
  EXPECT_EQ(canvas->GetHeight(), 270);
}

TEST_F(GameCanvasTest, TheWindowStackIsSortedByLayerAndLayersReplace) {
  auto a = std::make_shared<LoggingWindow>(log, "a");  // layer 3
  auto b = std::make_shared<LoggingWindow>(log, "b");
  b->layer = 1;
  auto c = std::make_shared<LoggingWindow>(log, "c");
  c->layer = 1;
  screen->OpenWindow(a);
  screen->OpenWindow(b);
  // The screen itself is the bottom entry, so two opened windows make three. Though opened later,
  // b has layer 1 and goes below a on layer 3: screen, b, a.
  ASSERT_EQ(screen->windowStack.size(), 3u);
  EXPECT_EQ(screen->windowStack[1].get(), b.get());
  EXPECT_EQ(screen->topWindow, a.get());
  // c shares layer 1 with b and takes its place, so the size stays three and the stack reads
  // screen, c, a.
  screen->OpenWindow(c);
  ASSERT_EQ(screen->windowStack.size(), 3u);
  EXPECT_EQ(screen->windowStack[1].get(), c.get());
  screen->CloseWindow(a.get());
  screen->CloseWindow(screen.get());  // the screen stays at the bottom
  EXPECT_EQ(screen->topWindow, c.get());
  EXPECT_EQ(screen->windowStack[0].get(), screen.get());
}

TEST(SoftKeyboardInput, AnEditBecomesBackspacesAndTheNewTail) {
  std::u16string typed;
  auto type = [&](char16_t c) { typed.push_back(c); };
  Engine::Platform::SoftKeyboardInput::TypeDifference(type, u"", u"abc");
  // The common start "ab" is kept: one backspace removes the c, then d is typed. Going from "abd"
  // to nothing takes three backspaces.
  Engine::Platform::SoftKeyboardInput::TypeDifference(type, u"abc", u"abd");
  Engine::Platform::SoftKeyboardInput::TypeDifference(type, u"abd", u"");
  EXPECT_EQ(typed, std::u16string(u"abc\bd\b\b\b"));
}

}  // namespace
}  // namespace Nuvero::Game
