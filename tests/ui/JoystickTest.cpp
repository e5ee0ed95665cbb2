#include "ui/Joystick.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "world/ProjectileEffect.h"

namespace Nuvero::Game::Testing::JoystickTestFile {
namespace {

// A screen that records the actions its controls send.
class RecordingScreen : public MainScreen {
 public:
  void OnAction(int32_t actionId, std::any, UiComponent*) override {
    log.push_back("action " + std::to_string(actionId));
  }
  std::vector<std::string> log;
};

// A 60 x 60 stick (style 20) on a 480 x 270 screen, far enough from the edges
// that the knob is free to go 33 units every way.
class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    recording = std::make_shared<RecordingScreen>();
    recording->Init();
    screen = recording;
    DataCenter::GetInstance().SetScreen(screen);
    PlaceStick(100, 150);
  }
  void PlaceStick(int32_t x, int32_t y) {
    if (stick) screen->RemoveControl(stick);
    stick = std::make_shared<Joystick>(x, y, 60, 60, u"", screen.get(), 1011, 20, 19);
    screen->AddControl(stick);
    Tick();
  }
  // Pointer positions relative to the stick.
  void Press(int32_t x, int32_t y) { screen->OnPointerPressed(stick->cx + x, stick->cy + y); }
  void Drag(int32_t x, int32_t y) { screen->OnPointerDragged(stick->cx + x, stick->cy + y); }
  void Release(int32_t x, int32_t y) { screen->OnPointerReleased(stick->cx + x, stick->cy + y); }

  std::shared_ptr<RecordingScreen> recording;
  std::shared_ptr<Joystick> stick;
};

struct KnobCase {
  int32_t x, y;
  int32_t knobX, knobY, angle;
};

TEST_F(JoystickTest, PressPutsTheKnobUnderTheFingerWithinReach) {
  ASSERT_EQ(stick->width, 60);
  ASSERT_EQ(stick->height, 60);
  EXPECT_EQ(stick->knob->cx, 30);
  EXPECT_EQ(stick->knob->cy, 30);
  const KnobCase cases[] = {
      {50, 30, 50, 30, 0},    // 20 right of the centre
      {30, 0, 30, 0, 90},     // straight up
      {30, 30, 30, 30, 270},  // on the centre
      {0, 60, 8, 53, 227},    // the corner is 42 out: pulled onto the 33-unit circle
  };
  for (const auto& c : cases) {
    Press(c.x, c.y);
    EXPECT_EQ(stick->knob->cx, c.knobX) << c.x << "," << c.y;
    EXPECT_EQ(stick->knob->cy, c.knobY) << c.x << "," << c.y;
    EXPECT_EQ(stick->knob->angle, c.angle) << c.x << "," << c.y;
    Release(c.x, c.y);
  }
}

TEST_F(JoystickTest, DragMovesTheKnobFromRestByTheFingersMovement) {
  // (dx, dy) from the press at (50, 30).
  const KnobCase cases[] = {
      {5, 0, 35, 30, 0},       // rest position plus the drag
      {100, 0, 63, 30, 0},     // 33 right of the centre
      {-100, -95, 7, 7, 134},  // a = 135 on the circle: 33 x 707 / 1000 = 23 each way
      // The diagonal itself reads 134 (slopes in 1024ths against a table in
      // thousandths), so its point on the circle lies one degree off 135.
      {-100, -100, 8, 7, 133},
  };
  for (const auto& c : cases) {
    Press(50, 30);
    // The first move stays inside the stick; from then on the drag follows the finger anywhere.
    Drag(55, 30);
    Drag(50 + c.x, 30 + c.y);
    EXPECT_EQ(stick->knob->cx, c.knobX) << c.x << "," << c.y;
    EXPECT_EQ(stick->knob->cy, c.knobY) << c.x << "," << c.y;
    EXPECT_EQ(stick->knob->angle, c.angle) << c.x << "," << c.y;
    Release(50 + c.x, 30 + c.y);
  }
}

TEST_F(JoystickTest, KnobStaysTenUnitsInsideTheScreenBeforeTheCircle) {
  struct EdgeCase {
    int32_t stickX, stickY, dx, dy;
    int32_t knobX, knobY, angle;
  };
  const EdgeCase cases[] = {
      {5, 100, -40, 0, 5, 30, 180},    // kept at x 10 on screen: 25 from the centre, no pull
      {420, 100, 30, 0, 50, 30, 0},    // kept at x 470
      {100, 5, 0, -40, 30, 5, 90},     // kept at y 10
      {100, 225, 0, 40, 30, 35, 270},  // kept at y 260
      {5, 100, -40, -40, 14, 2, 119},  // kept inside, then still 47 out: onto the circle
  };
  for (const auto& c : cases) {
    PlaceStick(c.stickX, c.stickY);
    stick->knob->OnPointerDragged(c.dx, c.dy);
    EXPECT_EQ(stick->knob->cx, c.knobX) << c.stickX << "," << c.stickY << " " << c.dx << "," << c.dy;
    EXPECT_EQ(stick->knob->cy, c.knobY) << c.stickX << "," << c.stickY << " " << c.dx << "," << c.dy;
    EXPECT_EQ(stick->knob->angle, c.angle) << c.stickX << "," << c.stickY << " " << c.dx << "," << c.dy;
  }
}

TEST_F(JoystickTest, ReleaseRecentresAndClicksNothing) {
  Press(50, 30);
  Tick();
  EXPECT_TRUE(stick->IsRegionPressed(0));
  Drag(55, 30);
  Drag(-60, -60);
  stick->baseX = 4;
  stick->baseY = 6;
  stick->baseRect.SetXY(4, 6);
  Release(-60, -60);
  EXPECT_EQ(stick->knob->cx, 30);
  EXPECT_EQ(stick->knob->cy, 30);
  EXPECT_EQ(stick->baseX, 0);
  EXPECT_EQ(stick->baseY, 0);
  EXPECT_EQ(stick->baseRect.cx, 0);
  EXPECT_EQ(stick->baseRect.cy, 0);
  EXPECT_EQ(stick->knob->selectedIndex, -1);

  // A tap inside is no click either.
  Tick();
  Press(40, 40);
  Release(40, 40);
  EXPECT_EQ(stick->knob->cx, 30);
  EXPECT_TRUE(recording->log.empty()) << recording->log.front();
}

TEST_F(JoystickTest, DisabledOrHiddenStickStillTakesTouches) {
  stick->SetDisabled(true);
  stick->SetHidden(true);
  Tick();
  Press(50, 30);
  EXPECT_EQ(stick->knob->cx, 50);
  EXPECT_EQ(stick->knob->angle, 0);
}

TEST(ProjectileEffectAngle, DirectionsInWholeDegrees) {
  struct Case {
    int32_t dx, dy, angle;
  };
  const Case cases[] = {{0, 5, 90},      {0, 0, 270},    {0, -5, 270},    {10, 10, 46}, {-10, 10, 134},
                        {-10, -10, 226}, {10, -10, 314}, {2000, -1, 360}, {20, 0, 0},   {-40, 0, 180}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProjectileEffect::AngleOf(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(ProjectileEffect::cosTable[0], 1000);
  EXPECT_EQ(ProjectileEffect::cosTable[45], 707);
  EXPECT_EQ(ProjectileEffect::cosTable[89], 17);
  EXPECT_EQ(ProjectileEffect::cosTable[90], 0);
  // tan 90° is beyond any int: the largest one stands for it.
  EXPECT_EQ(ProjectileEffect::tanTable[0], 0);
  EXPECT_EQ(ProjectileEffect::tanTable[45], 999);
  EXPECT_EQ(ProjectileEffect::tanTable[89], 57289);
  EXPECT_EQ(ProjectileEffect::tanTable[90], std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace Nuvero::Game::Testing::JoystickTestFile
