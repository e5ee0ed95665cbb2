// Buttons: the style size table, auto-repeat, the attack hold, the warm-up
// paint and the disabled state.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/JoystickKnob.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game::Testing {
namespace {

// A window that records the actions and holds its buttons hand it.
class ActionLog : public UiWindow {
 public:
  using UiWindow::UiWindow;
  // Keeps the id alone, in order of arrival; the size of this list is how the tests count clicks
  // and repeats.
  void DispatchAction(int32_t actionId, std::any, UiComponent*) override { actions.push_back(actionId); }
  void DispatchActionHold(int32_t actionId, std::any) override { holds.push_back(actionId); }
  std::vector<int32_t> actions;
  std::vector<int32_t> holds;
};

// An overlay effect that records the drawing origin of each paint.
class OriginProbe : public CompositeEffect {
 public:
  bool IsFinished() const override { return false; }
  void PaintAt(Graphics& g, int32_t, int32_t) override { origins.emplace_back(g.translateX, g.translateY); }
  // Holds the translation of the Graphics at each call, not the position passed to PaintAt, so a
  // paint moved by Translate shows up here.
  std::vector<std::pair<int32_t, int32_t>> origins;
};

// Gives each test a recording window as the buttons' owner. The window is built on the base
// fixture's screen, so UiTest::SetUp has to run first.
class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GameFont::InitRenderers();
    owner = std::make_shared<ActionLog>(screen.get());
  }
  // The key tick of one button at tick k of a 60-per-second clock.
  void KeyTickAt(Button& b, int64_t start, int32_t k) {
    // Each time is worked out from start, multiplying before dividing, so rounding does not pile
    // up: tick 25 is 25000 / 60 = 416 ms, while adding 16 ms a tick would give 400.
    clock.now = start + int64_t{k} * 1000 / 60;
    b.UpdateKey();
    // Comes after UpdateKey, so the button reads the key state of this tick before it moves on.
    b.keyState.Update();
  }
  std::shared_ptr<ActionLog> owner;
};

TEST_F(ButtonTest, StyleSizesComeFromTheTableAndOtherStylesKeepTheOwnersSize) {
  struct Case {
    int32_t style, w, h;
  };
  const Case cases[] = {
      {39, 14, 14},   {286, 15, 12},  {288, 15, 14}, {-16, 16, 14}, {942, 16, 16}, {398, 18, 16},
      {86, 18, 18},   {73, 20, 17},   {-28, 20, 20}, {6, 22, 22},   {-11, 22, 30}, {30008, 24, 24},
      {-15, 25, 25},  {25, 28, 20},   {329, 28, 28}, {344, 28, 28}, {359, 28, 28}, {716, 30, 30},
      {-100, 40, 19}, {-999, 44, 20}, {17, 44, 44},  {373, 50, 16}, {-7, 50, 20},  {457, 52, 18},
      {-8, 60, 23},   {709, 60, 60},  {672, 67, 32}, {-17, 68, 18}, {15, 70, 22},  {-24, 70, 23},
      {79, 73, 83},   {21, 74, 15},   {7, 74, 23},   {9, 74, 23},   {13, 100, 24}, {-10, 102, 20},
  };
  for (const auto& c : cases) {
    // No row of the table has a side of 99, so a button that took its size from the arguments
    // would fail on every row.
    Button b(0, 0, 99, 99, u"", owner.get(), 1, c.style);
    EXPECT_EQ(b.width, c.w) << c.style;
    EXPECT_EQ(b.height, c.h) << c.style;
  }
  // Not in the table: the width and height arguments are ignored, the owner sizes it.
  for (const int32_t style : {328, 360, 12345, -1, 0}) {
    Button b(5, 6, 99, 99, u"", owner.get(), 1, style);
    EXPECT_EQ(b.width, 0) << style;
    EXPECT_EQ(b.cx, 5);
    b.SetSize(40, 12);
    // Setting a style that is not in the table must leave the size the owner has just set.
    b.SetStyle(style);
    EXPECT_EQ(b.width, 40) << style;
    EXPECT_EQ(b.height, 12) << style;
  }
}

TEST_F(ButtonTest, ARepeatStyleRepeatsAfter400MsThenEveryFourthTickAndStopsOnRelease) {
  auto b = owner->AddButton(0, 0, u"", owner.get(), 57, 57);
  b->forcePressed = true;
  // Taken once, because KeyTickAt moves clock.now and every tick is measured from the same start.
  const int64_t start = clock.now;
  std::vector<int32_t> repeatTicks;
  for (int32_t k = 0; k <= 40; ++k) {
    const size_t before = owner->actions.size();
    KeyTickAt(*b, start, k);
    // A growing action list marks tick k as one that sent a repeat.
    if (owner->actions.size() != before) repeatTicks.push_back(k);
  }
  // 25 ticks are 416 ms: repeating starts then, the first repeat is one tick later.
  EXPECT_EQ(repeatTicks, (std::vector<int32_t>{26, 30, 34, 38}));
  // Ticks 0 to 40 are 41 ticks with one hold each: holds go out from the first tick and go on
  // between and during the repeats.
  EXPECT_EQ(owner->holds.size(), 41u);
  b->forcePressed = false;
  KeyTickAt(*b, start, 41);
  EXPECT_EQ(b->repeatTime, 0);
  EXPECT_FALSE(b->isRepeating);
  // A style without repeat only holds.
  auto plain = owner->AddButton(0, 0, u"", owner.get(), 8, 7);
  plain->forcePressed = true;
  owner->actions.clear();
  // Reusing start sets the clock back, so this button is held over the same 41 ticks in which the
  // other one repeated four times.
  for (int32_t k = 0; k <= 40; ++k) KeyTickAt(*plain, start, k);
  EXPECT_TRUE(owner->actions.empty());
}

TEST_F(ButtonTest, ADisabledButtonHasNoRegionAndSendsNoHoldRepeatOrClick) {
  auto b = owner->AddButton(0, 0, u"", owner.get(), 57, 57);
  b->forcePressed = true;
  b->SetDisabled(true);
  // Being disabled outranks forcePressed, which is still set here.
  EXPECT_FALSE(b->IsPressed());
  std::vector<TouchRegion> regions;
  b->CreateTouchRegions(regions);
  EXPECT_TRUE(regions.empty());
  // The current clock is passed as the start, so the steps add up: 0 + 1 + ... + 40 is 820 ticks,
  // over 13 seconds of holding and far beyond the 400 ms after which this style repeats.
  for (int32_t k = 0; k <= 40; ++k) KeyTickAt(*b, clock.now, k);
  // The region is made by hand, as the button offers none, so OnClick itself has to refuse the
  // click.
  b->OnClick(TouchRegion(57, 0, 0, 16, 16, nullptr, b.get()), 1, 1);
  EXPECT_TRUE(owner->actions.empty());
  EXPECT_TRUE(owner->holds.empty());
}

TEST_F(ButtonTest, AClickThroughTheJoystickKnobsRegionIsNoClick) {
  auto b = owner->AddButton(0, 0, u"", owner.get(), 12, 7);
  auto knob = std::make_shared<JoystickKnob>(1, 0, 0, 60, 60, 60, 1, nullptr);
  b->OnClick(TouchRegion(12, 0, 0, 60, 60, knob, b.get()), 1, 1);
  EXPECT_TRUE(owner->actions.empty());
  // The same click without the knob in the region goes through, which shows that the knob alone
  // stopped the first one.
  b->OnClick(TouchRegion(12, 0, 0, 60, 60, nullptr, b.get()), 1, 1);
  EXPECT_EQ(owner->actions, std::vector<int32_t>{12});
}

TEST_F(ButtonTest, TheSelectKeyClicks) {
  auto b = owner->AddButton(0, 0, u"", owner.get(), 12, 7);
  // The key goes into the button's own key state, and the click then comes out of UpdateKey with
  // no touch region involved.
  b->keyState.OnKeyPressed(-16);  // enter
  b->UpdateKey();
  EXPECT_EQ(owner->actions, std::vector<int32_t>{12});
}

TEST_F(ButtonTest, HoldingTheAttackButtonOnTheGameScreenStartsAutoTrainAt500Ms) {
  auto game = GameScreen::GetInstance();
  SettingsTab::GetInstance()->autoTrain = false;
  SettingsTab::autoStartedByHold = false;
  // This pointer shares ownership of the int but points to null, so a target can be set without
  // building an Entity. Its get() is null from the beginning, which is why the checks below use
  // use_count() to see whether the target was dropped.
  game->selectedTarget = std::shared_ptr<Entity>(std::shared_ptr<int>(new int(1)), nullptr);
  ASSERT_NE(game->selectedTarget.use_count(), 0);
  Button attack(0, 0, 0, 0, u"", game.get(), Button::AttackActionId, 20);
  attack.forcePressed = true;
  const int64_t start = clock.now;
  // The first update while pressed starts the hold; the times below count from it. The limit is
  // inclusive: nothing happens at 499 ms, and at 500 ms auto-train starts and the target is let
  // go.
  attack.Update();
  clock.now = start + 499;
  attack.Update();
  EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain);
  EXPECT_NE(game->selectedTarget.use_count(), 0);
  clock.now = start + 500;
  attack.Update();
  EXPECT_TRUE(SettingsTab::GetInstance()->autoTrain);
  EXPECT_TRUE(SettingsTab::autoStartedByHold);
  EXPECT_EQ(game->selectedTarget.use_count(), 0);
  // The release ends the hold by itself, though forcePressed is still true.
  attack.OnRelease();
  EXPECT_EQ(attack.holdStartTime, Button::NotHeld);

  // Elsewhere than on the game screen the hold does nothing.
  SettingsTab::GetInstance()->autoTrain = false;
  Button other(0, 0, 0, 0, u"", owner.get(), Button::AttackActionId, 20);
  other.forcePressed = true;
  other.Update();
  // Twice the time that was enough above, with the same action id and style; only the owner
  // differs.
  clock.now += 1000;
  other.Update();
  EXPECT_FALSE(SettingsTab::GetInstance()->autoTrain);
  // The flag is static and the screen is shared, so both are put back before another test can meet
  // them.
  SettingsTab::autoStartedByHold = false;
  GameScreen::ResetForTests();
}

TEST_F(ButtonTest, TheFirstPaintRunsTwiceTheSecondOffScreenInThePressedLook) {
  Graphics g;
  g.Translate(30, 40);
  Button b(0, 0, 0, 0, u"", owner.get(), 1, 12);
  auto probe = std::make_shared<OriginProbe>();
  b.overlayEffect = probe;
  b.Paint(g);
  EXPECT_EQ(b.warmupState, 2);
  ASSERT_EQ(probe->origins.size(), 2u);
  // The first pass paints at the caller's origin (30, 40), the second 5000 units up and to the
  // left, at (-4970, -4960).
  EXPECT_EQ(probe->origins[0], std::make_pair(30, 40));
  EXPECT_EQ(probe->origins[1], std::make_pair(30 - 5000, 40 - 5000));
  // The shift must be undone, or whatever is painted next with the same Graphics would land off
  // screen too.
  EXPECT_EQ(g.translateX, 30);
  EXPECT_EQ(g.translateY, 40);
  b.Paint(g);
  // One more paint, not two: with warmupState at 2 the extra pass is over for good.
  EXPECT_EQ(probe->origins.size(), 3u);

  // A hidden button paints nothing but still ends warmed up.
  Button hidden(0, 0, 0, 0, u"", owner.get(), 1, 12);
  auto hiddenProbe = std::make_shared<OriginProbe>();
  hidden.overlayEffect = hiddenProbe;
  hidden.SetHidden(true);
  hidden.Paint(g);
  // If it stopped at state 1, IsPressed would report it as pressed as soon as it was shown.
  EXPECT_EQ(hidden.warmupState, 2);
  EXPECT_TRUE(hiddenProbe->origins.empty());
}

TEST_F(ButtonTest, OnlyTheFacesThatShowTheHudReadItOncePerPaint) {
  // The hook is static, so it is kept here and put back at the end; the replacement refers to the
  // local counter and must not outlive this test.
  const auto saved = Button::gameHooks.currentHud;
  int32_t reads = 0;
  Button::gameHooks.currentHud = [&reads]() -> std::optional<Button::HudFaces> {
    ++reads;
    Button::HudFaces faces;
    faces.hasUnreadMail = true;
    faces.hpPotionCount = 3;
    return faces;
  };
  struct Case {
    int32_t style, reads;
  };
  // Mail badge, HP potion (icon and count), shortcut item, hidden-HUD face, chat colour; then
  // faces that show nothing of the HUD.
  const Case cases[] = {{36, 1}, {-13, 1}, {554, 1}, {-28, 1}, {-25, 1},
                        {7, 0},  {33, 0},  {14, 0},  {12, 0},  {-10, 0}};
  Graphics g;
  for (const Case& c : cases) {
    Button b(0, 0, 40, 20, u"A", owner.get(), 1, c.style);
    // Skips the warm-up, whose second pass would paint the face again and blur the count of reads
    // per paint.
    b.warmupState = 2;
    reads = 0;
    b.Paint(g);
    EXPECT_EQ(reads, c.reads) << "style " << c.style;
  }
  // Reached even after a mismatch, since EXPECT_EQ does not leave the test.
  Button::gameHooks.currentHud = saved;
}

TEST_F(ButtonTest, PressedStateFollowsWarmupAndForcePressed) {
  Button b(0, 0, 0, 0, u"", owner.get(), 1, 7);
  EXPECT_FALSE(b.IsPressed());
  // State 1 counts as pressed without any touch, which gives the warm-up its pressed look.
  b.warmupState = 1;
  EXPECT_TRUE(b.IsPressed());
  b.warmupState = 2;
  b.forcePressed = true;
  EXPECT_TRUE(b.IsPressed());
  // Hiding outranks forcePressed, just as disabling does.
  b.SetHidden(true);
  EXPECT_FALSE(b.IsPressed());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
