/*
 * Drives a headless host by hand, frame by frame, and checks what it calls, in what order and how
 * often. A recording root appends an entry to a shared log for each callback, so a test can
 * compare whole sequences. The fixture starts the host with fixed timing and then empties the log,
 * which leaves a test with only what it caused itself. The last test needs no host and checks the
 * software surfaces directly.
 */
#include "platform/HeadlessHost.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {
namespace {

// Logs every call of the host, and draws nothing.
class RecordingRoot : public RootObject, public FrameRenderer {
 public:
  // The log is held by reference, so two recorders can write to one vector and keep the relative
  // order of their calls. The vector must outlive them.
  explicit RecordingRoot(std::vector<std::string>& log, std::string name = "render")
      : log_(log), name_(name) {}
  void OnLoad() override { log_.push_back("load"); }
  void OnStart() override { log_.push_back("start"); }
  void OnFixedStep() override {
    ++steps;
    log_.push_back("step");
  }
  void OnFrame() override { log_.push_back("frame"); }
  void OnGuiEvent(GuiEvent& e) override { log_.push_back("gui " + std::to_string(static_cast<int>(e.type))); }
  void OnFocus(bool f) override { log_.push_back(f ? "focus" : "blur"); }
  void OnPause(bool p) override { log_.push_back(p ? "pause" : "resume"); }
  void OnQuit() override { log_.push_back("quit"); }
  void OnDestroy() override { log_.push_back("destroy"); }
  void Render(SDL_Renderer*, int w, int h) override {
    log_.push_back(name_ + " " + std::to_string(w) + "x" + std::to_string(h));
  }
  int steps = 0;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class HeadlessHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These two values give the step counts the tests expect: a frame is worth at most 0.1 s,
    // which is 6 steps.
    host.Options().fixedDeltaTime = 0.016666668f;
    host.Options().maximumDeltaTime = 0.1f;
    host.Start(root);
    log.clear();
  }
  // Members are destroyed in reverse order: the host first, then the root it was started with,
  // then the log that the root refers to.
  std::vector<std::string> log;
  RecordingRoot root{log};
  HeadlessHost host{320, 180};
};

TEST_F(HeadlessHostTest, SixtyTicksPerSimulatedSecond) {
  // The fixed step is a hair longer than 1/60, so sixty frames add up to slightly less than sixty
  // steps. The sixtieth step is still expected.
  for (int i = 0; i < 60; ++i) host.AdvanceFrame(1.0 / 60.0);
  EXPECT_EQ(root.steps, 60);
  // Slower frames catch up with several ticks each.
  for (int i = 0; i < 30; ++i) host.AdvanceFrame(1.0 / 30.0);
  EXPECT_EQ(root.steps, 120);
  // Faster frames tick every other frame.
  for (int i = 0; i < 120; ++i) host.AdvanceFrame(1.0 / 120.0);
  EXPECT_EQ(root.steps, 180);
  EXPECT_EQ(host.FixedStepCount(), 180);
}

TEST_F(HeadlessHostTest, FrameDeltaIsClampedToATenthOfASecond) {
  struct Case {
    double delta;
    int steps;
  };
  // A delta above 0.1 counts as 0.1 and gives 6 steps, 0.05 gives 3, and zero or less gives none.
  // The cases run in turn on one host, and only the step counter is reset between them.
  for (Case c : {Case{1.0, 6}, Case{0.25, 6}, Case{0.1, 6}, Case{0.05, 3}, Case{0.0, 0}, Case{-1.0, 0}}) {
    root.steps = 0;
    host.AdvanceFrame(c.delta);
    EXPECT_EQ(root.steps, c.steps) << c.delta;
  }
}

TEST_F(HeadlessHostTest, StepsThenFrameThenGuiEventsThenRenderers) {
  RecordingRoot late(log, "late");
  // Added first but with the higher number, so the log shows that the number decides the drawing
  // order, not the order of adding.
  host.AddFrameRenderer(&late, 10);
  host.AddFrameRenderer(&root, 0);
  host.PressButton(0, Vector2{1, 2});
  host.KeyDown('a', u'a');
  // Two sixtieths make two steps. The press and the key made above are delivered only now, after
  // the frame callback and in the order they were made, with Layout and Repaint behind them.
  host.AdvanceFrame(2 / 60.0);
  const std::string down = std::to_string(static_cast<int>(GuiEventType::MouseDown));
  const std::string key = std::to_string(static_cast<int>(GuiEventType::KeyDown));
  const std::string layout = std::to_string(static_cast<int>(GuiEventType::Layout));
  const std::string repaint = std::to_string(static_cast<int>(GuiEventType::Repaint));
  EXPECT_EQ(log,
            (std::vector<std::string>{"step", "step", "frame", "gui " + down, "gui " + key, "gui " + layout,
                                      "gui " + repaint, "render 320x180", "late 320x180"}));
  // The recorder is a local that dies before the fixture's host, so the host must let go of it
  // here.
  host.RemoveFrameRenderer(&late);
  host.RemoveFrameRenderer(&root);
}

TEST_F(HeadlessHostTest, PointerHasItsOriginAtTheBottomLeft) {
  host.PressButton(0, Vector2{10, 20});
  // The y axis is flipped within the 180 rows: 180 - 1 - 20 = 159. The x coordinate stays as
  // given.
  EXPECT_EQ(host.PointerPosition(), (Vector2{10, 159}));
  EXPECT_TRUE(host.IsMouseButtonHeld(0));
  EXPECT_FALSE(host.IsMouseButtonHeld(1));
  host.SetButtonHeld(0, false);
  EXPECT_FALSE(host.IsMouseButtonHeld(0));
}

TEST_F(HeadlessHostTest, APausedHostCallsNothingButResume) {
  host.SetPaused(true);
  host.AdvanceFrame(0.1);
  host.RunTicks(5);
  host.SetPaused(false);
  host.SetFocus(false);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "blur"}));
  host.End();
  // Ending twice logs quit and destroy once, and a frame after the end logs nothing.
  host.End();
  host.AdvanceFrame(0.1);
  EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "blur", "quit", "destroy"}));
}

TEST_F(HeadlessHostTest, ClearsToTheCameraColourAndWritesAPng) {
  host.RootCamera()->solidColorClear = true;
  host.RootCamera()->background = Color{1, 0, 0, 1};
  // A delta of zero makes no steps but still draws the frame.
  host.AdvanceFrame(0);
  // Pixels read as ARGB, so opaque red is FF FF 00 00. The two corners checked are the first and
  // last pixel of 320x180.
  EXPECT_EQ(host.PixelAt(0, 0), 0xFFFF0000u);
  EXPECT_EQ(host.PixelAt(319, 179), 0xFFFF0000u);

  // The process id keeps test processes that run at the same time from sharing a file.
  const auto path =
      std::filesystem::temp_directory_path() / ("nuvero-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(host.SaveScreenshot(path.string()));
  std::ifstream in(path, std::ios::binary);
  // 8 bytes of signature, then 4 each for chunk length, chunk type, width and height. The buffer
  // starts zeroed, so a file cut short does not match.
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  std::filesystem::remove(path);
  // PNG signature, then the IHDR chunk: width 320, height 180.
  const std::vector<unsigned char> expected = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D,
                                               'I',  'H', 'D', 'R', 0,    0,    0x01, 0x40, 0, 0, 0, 0xB4};
  head[8] = head[9] = head[10] = 0;  // the IHDR length is 13: its high bytes are 0
  EXPECT_EQ(head, expected);
}

// The software targets' rows sit off the 16-byte grid (so plain copies into
// them take the C library's copy), start cleared, and a size no target can
// have is refused with a reason.
// SIGINT and SIGTERM reach the host as the SDL_QUIT event of SDL's own signal handlers.
TEST_F(HeadlessHostTest, AQuitSignalEndsTheRunAsAClosedWindowDoes) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  host.AdvanceFrame(1.0 / 60.0);
  EXPECT_FALSE(host.QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  host.RunTicks(600);
  EXPECT_TRUE(host.QuitRequested());
  // The frame before the quit may have made one step already, so the limit of 1 shows that the 600
  // ticks were cut short.
  EXPECT_LE(root.steps, 1);
  // The event is taken: a later host does not see it again.
  HeadlessHost next{32, 32};
  next.AdvanceFrame(1.0 / 60.0);
  EXPECT_FALSE(next.QuitRequested());
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(TargetSurfaceTest, RowsSitOffTheSixteenByteGridAndImpossibleSizesAreRefused) {
  const std::pair<int, int> sizes[] = {{1, 1}, {333, 7}, {320, 180}, {1280, 720}};
  for (const auto& [w, h] : sizes) {
    SDL_Surface* surface = CreateTargetSurface(w, h);
    ASSERT_NE(surface, nullptr) << w << "x" << h;
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(surface->w, w);
    EXPECT_EQ(surface->h, h);
    EXPECT_GE(surface->pitch, w * 4);
    // Rows of 320 and 1280 pixels take 1280 and 5120 bytes, both multiples of 16, so those sizes
    // pass only if the pitch has padding.
    EXPECT_NE(surface->pitch % 16, 0);
    EXPECT_NE(reinterpret_cast<uintptr_t>(surface->pixels) % 16, 0u);
    const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
    size_t lit = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w * 4; ++x) lit += bytes[static_cast<size_t>(y) * surface->pitch + x] != 0 ? 1 : 0;
    }
    EXPECT_EQ(lit, 0u);
    FreeTargetSurface(surface);
  }
  const std::pair<int, int> refused[] = {{0, 5}, {5, 0}, {-3, 5}, {20000, 10}};
  for (const auto& [w, h] : refused) {
    // SDL keeps its last error text until it is replaced or cleared. Without this, a message from
    // an earlier size would satisfy the check below.
    SDL_ClearError();
    EXPECT_EQ(CreateTargetSurface(w, h), nullptr) << w << "x" << h;
    EXPECT_STRNE(SDL_GetError(), "");
  }
  // Freeing null must be accepted.
  FreeTargetSurface(nullptr);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
