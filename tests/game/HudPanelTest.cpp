// The HUD's button panels: bounds, the animated expand and collapse, anchor moves, the radial
// layout, the cooldown text and the info lines under the mini-map.
#include "game/HudPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "GameWorldFixture.h"
#include "data/Skill.h"
#include "platform/PlatformTexture.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/RecordingDrawTarget.h"
#include "ui/Button.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Takes no size from the caller: with the default style a button comes out 25 x 25, and the bounds
// expected below rest on that. A button at (80, 40) therefore reaches to (105, 65).
std::shared_ptr<Button> At(int32_t x, int32_t y, int32_t style = -12) {
  return std::make_shared<Button>(x, y, 0, 0, u"", nullptr, 1, style);
}

// Ticks until nothing animates; the number of ticks (a guard against a panel that never settles).
int32_t Settle(HudPanel& panel) {
  int32_t ticks = 0;
  while (panel.IsAnimating() && ticks < 500) {
    panel.Update();
    ++ticks;
  }
  return ticks;
}

// With no controls the bounds collapse to zeros instead of keeping an old rectangle. The
// two-argument constructor must fall back to the bottom-left anchor and no panel type.
TEST(HudPanelTest, AnEmptyPanelHasNoRectangleAndNoAnchor) {
  HudPanel panel(nullptr, HudPanel::AnchorBottomLeft, HudPanel::PanelTypeEffectIcons);
  panel.RecalcBounds();
  EXPECT_EQ((std::array<int32_t, 4>{panel.cx, panel.cy, panel.width, panel.height}),
            (std::array<int32_t, 4>{}));
  EXPECT_EQ(panel.GetAnchorControl(), nullptr);
  EXPECT_FALSE(panel.IsAnimating());
  HudPanel twoArguments(nullptr, 5);
  EXPECT_EQ(twoArguments.AnchorMode(), HudPanel::AnchorBottomLeft);
  EXPECT_EQ(twoArguments.PanelType(), HudPanel::PanelTypeNone);
}

// The bounds run from the smallest corner to the largest far edge. x goes from 40 to 100 + 25 =
// 125, which is 85 wide; y goes from 10 to 80 + 25 = 105, which is 95 high.
TEST(HudPanelTest, TheFirstControlStaysTheAnchorAndTheBoundsCoverAll) {
  HudPanel panel(nullptr, HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
  auto anchor = At(100, 50);  // 25 x 25
  auto other = At(40, 80);
  auto third = At(60, 10);
  panel.AddControl(anchor);
  panel.AddControl(other);
  panel.AddControl(third);
  EXPECT_EQ(panel.GetAnchorControl(), anchor);
  EXPECT_EQ(anchor->hudPanel, &panel);
  EXPECT_EQ((std::array<int32_t, 4>{panel.cx, panel.cy, panel.width, panel.height}),
            (std::array<int32_t, 4>{40, 10, 85, 95}));
  // The anchor keeps the last place in the list, so bringing another control to the front puts it
  // just before the anchor. Asking the same for the anchor changes nothing.
  panel.BringToFront(other.get());
  EXPECT_EQ(panel.controls, (std::vector<std::shared_ptr<UiControl>>{third, other, anchor}));
  panel.BringToFront(anchor.get());
  EXPECT_EQ(panel.controls, (std::vector<std::shared_ptr<UiControl>>{third, other, anchor}));
  // Removal has to shrink the bounds at once: without the control at y 10 the top becomes the
  // anchor's 50, and 105 - 50 leaves 55.
  panel.RemoveControl(third.get());
  EXPECT_EQ((std::array<int32_t, 4>{panel.cx, panel.cy, panel.width, panel.height}),
            (std::array<int32_t, 4>{40, 50, 85, 55}));
}

// The button's link is a plain pointer to the panel while the test shares ownership of the button.
// The panel must clear that link as it goes out of scope, or the surviving button would point at a
// destroyed panel.
TEST(HudPanelTest, ControlsThatOutliveTheirPanelLoseTheLink) {
  auto button = At(0, 0);
  {
    HudPanel panel(nullptr, HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
    panel.AddControl(button);
    EXPECT_EQ(button->hudPanel, &panel);
  }
  EXPECT_EQ(button->hudPanel, nullptr);
}

TEST(HudPanelTest, ControlsAddedWhileCollapsedOpenWithTheNewSize) {
  HudPanel panel(nullptr, HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
  panel.AddControl(At(0, 0));
  panel.SetExpanded(false);
  // Adding to a collapsed panel must leave the visible size at 0 and change only the size it opens
  // to: 50 + 25 = 75 wide and 30 + 25 = 55 high.
  panel.AddControl(At(50, 30));
  EXPECT_EQ(panel.width, 0);
  EXPECT_EQ(panel.height, 0);
  EXPECT_FALSE(panel.ShouldPaintContents());
  panel.Expand();
  // The two flags differ on purpose during the tween: the panel already counts as expanding, but
  // isExpanded turns true only when the animation has finished.
  EXPECT_TRUE(panel.IsExpandedOrExpanding());
  EXPECT_FALSE(panel.isExpanded);
  // More than one tick proves that the panel grew step by step and did not jump to its full size.
  EXPECT_GT(Settle(panel), 1);
  EXPECT_TRUE(panel.isExpanded);
  EXPECT_EQ(panel.width, 75);
  EXPECT_EQ(panel.height, 55);
}

TEST(HudPanelTest, CollapseEndsOnTheTickItsTweenEndsAndExpandDuringATweenJumps) {
  HudPanel panel(nullptr, HudPanel::AnchorBottomRight, HudPanel::PanelTypeNone);
  panel.AddControl(At(0, 0));
  panel.AddControl(At(80, 40));
  panel.Collapse();
  EXPECT_EQ(panel.toggleState, HudPanel::ToggleCollapsing);
  EXPECT_FALSE(panel.IsExpandedOrExpanding());
  int32_t ticks = 0;
  while (panel.toggleState != HudPanel::ToggleNone && ticks < 500) {
    // Sampled before Update, because the tick that finishes a tween would otherwise already report
    // it as stopped.
    const bool wasRunning = panel.widthAnim.IsRunning() || panel.heightAnim.IsRunning();
    panel.Update();
    ++ticks;
    // Still collapsing while a tween ran into this tick; collapsed on the tick none runs any more.
    if (panel.toggleState != HudPanel::ToggleNone) {
      EXPECT_TRUE(wasRunning) << ticks;
    }
  }
  EXPECT_FALSE(panel.isExpanded);
  EXPECT_FALSE(panel.IsAnimating());
  EXPECT_EQ(panel.width, 0);
  // The collapse brings width to 0 but must keep the full width apart, 80 + 25 = 105, since the
  // next expansion takes its target from there.
  EXPECT_EQ(panel.expandedWidth, 105);

  panel.Expand();
  panel.Update();
  // The second Expand takes the shortcut to full size only while a tween runs, so without this
  // check the lines below could pass without testing the jump.
  ASSERT_TRUE(panel.widthAnim.IsRunning());
  panel.Expand();
  EXPECT_TRUE(panel.isExpanded);
  EXPECT_EQ(panel.toggleState, HudPanel::ToggleNone);
  EXPECT_EQ(panel.width, 105);
  EXPECT_EQ(panel.height, 65);
  // Collapsing a collapsed panel keeps the size it opens to.
  panel.SetExpanded(false);
  // If this call stored the current width as the size to open to, it would store 0 and the panel
  // could not open again.
  panel.Collapse();
  EXPECT_FALSE(panel.IsAnimating());
  EXPECT_EQ(panel.expandedWidth, 105);
}

// A requested move stays pending through two separate obstacles, first the expanded state and then
// a finger on the anchor, and starts once both are gone. The other controls shift by the anchor's
// own offset.
TEST(HudPanelTest, AnAnchorMoveWaitsWhileExpandedOrHeldAndCarriesTheOthers) {
  HudPanel panel(nullptr, HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
  auto anchor = At(100, 100);
  auto other = At(130, 100);
  panel.AddControl(anchor);
  panel.AddControl(other);
  panel.MoveAnchorTo(20, 60, true);
  Settle(panel);
  for (int i = 0; i < 50; ++i) panel.Update();
  EXPECT_EQ(anchor->cx, 100);

  panel.SetExpanded(false);
  // The touch regions have to exist before a press can be faked through pressedIndex; index 0
  // stands for a held region and -1 for none.
  anchor->RebuildTouchRegions();
  ASSERT_TRUE(anchor->touchRegions);
  anchor->touchRegions->pressedIndex = 0;
  for (int i = 0; i < 50; ++i) panel.Update();
  EXPECT_EQ(anchor->cx, 100);

  anchor->touchRegions->pressedIndex = -1;
  // A null moveXAnim marks the end of the move, and the limit of 200 ticks keeps a stuck move from
  // hanging the test. The anchor goes from (100, 100) to (20, 60), a shift of (-80, -40), which
  // takes the other button from (130, 100) to (50, 60).
  for (int i = 0; i < 200 && panel.moveXAnim; ++i) panel.Update();
  EXPECT_EQ(panel.moveXAnim, nullptr);
  EXPECT_EQ(anchor->cx, 20);
  EXPECT_EQ(anchor->cy, 60);
  EXPECT_EQ(other->cx, 50);
  EXPECT_EQ(other->cy, 60);
  // The move ends with the expansion it asked for.
  EXPECT_TRUE(panel.IsExpandedOrExpanding());
}

TEST(HudPanelTest, RadiusFortyEightPlacesFourButtonsAroundTheCentre) {
  HudPanel panel(nullptr, HudPanel::AnchorBottomRight, HudPanel::PanelTypeSkillCooldowns);
  std::vector<std::shared_ptr<Button>> round;
  for (int i = 0; i < 4; ++i) {
    round.push_back(At(0, 0));
    panel.AddControl(round.back());
  }
  // With radius 48 the panel ends up with a start of 78 and a step of 38, whatever the 0 and 90
  // passed here, so the buttons sit at 78, 116, 154 and 192 degrees.
  panel.SetRadialLayout(round, 300, 200, 48, 0, 90);
  EXPECT_EQ(panel.radialStartAngle, 78);
  EXPECT_EQ(panel.radialAngleStep, 38);
  // Offsets are cut toward zero, and y is negated because the screen's y grows downward. At 78
  // degrees, 48 * cos = 9.98 gives 9 and 48 * sin = 46.95 gives -46.
  const int32_t expected[4][2] = {{9, -46}, {-21, -43}, {-43, -21}, {-46, 9}};
  for (size_t i = 0; i < 4; ++i) {
    // 25 x 25 buttons: the centre is 12 past the corner.
    EXPECT_EQ(round[i]->cx + 12 - 300, expected[i][0]) << i;
    EXPECT_EQ(round[i]->cy + 12 - 200, expected[i][1]) << i;
  }
  int32_t dx = 0, dy = 0;
  // The same formula in the lower half: at 300 degrees the sine is negative, so dy turns positive,
  // 41.57 cut to 41.
  HudPanel::RadialOffset(48, 300, dx, dy);
  EXPECT_EQ(dx, 24);
  EXPECT_EQ(dy, 41);
}

// Milliseconds become seconds rounded to two decimals, with halves going up, and then lose their
// trailing zeros. 1005 gives 1.01, 9999 rounds up to 10.00 and shows as 10, and 4 shows as 0
// although some time is left.
TEST(HudPanelTest, CooldownSecondsKeepTwoDecimalsWithoutTrailingZeros) {
  const std::pair<float, std::u16string> cases[] = {{1500, u"1.5"},  {250, u"0.25"},     {3000, u"3"},
                                                    {1005, u"1.01"}, {1234.5f, u"1.23"}, {9999, u"10"},
                                                    {4, u"0"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(HudPanel::FormatCooldownSeconds(ms), text) << ms;
}

TEST(HudPanelTest, TheAnimationClipFollowsTheAnchorMode) {
  HudPanel panel(nullptr, HudPanel::AnchorBottomRight, HudPanel::PanelTypeNone);
  panel.AddControl(At(10, 20));
  panel.AddControl(At(85, 60));  // 100 x 65 at (10, 20)
  int32_t x, y, w, h;
  EXPECT_FALSE(panel.TryGetAnimationClip(x, y, w, h));
  panel.Collapse();
  panel.Update();
  ASSERT_TRUE(panel.TryGetAnimationClip(x, y, w, h));
  // A bottom-right panel keeps its right edge at 110 and its bottom edge at 85 while it shrinks,
  // so the clip's corner moves by what the size has lost.
  EXPECT_EQ(x, 10 + 100 - panel.width);
  EXPECT_EQ(y, 20 + 65 - panel.height);
  EXPECT_EQ(w, panel.width);
  // A mode without a clip rule gives no clip even in the middle of an animation.
  panel.anchorMode = 9;
  EXPECT_FALSE(panel.TryGetAnimationClip(x, y, w, h));
}

class HudInfoLinesTest : public GameWorldFixture {};

TEST_F(HudInfoLinesTest, APlainMapShowsPositionAndFrameRateAndMap49ThePoints) {
  // The hooks are shared by all panels, so the fixed frame rate makes the text predictable here
  // and has to be reset at the end, or it would reach later tests.
  HudPanel::hooks.frameRate = [] { return 58; };
  UseTemplate(10, 2000);
  UseTemplate(49, 2000);
  screen->mapID = 10;
  screen->accumulatedPoints = 120;
  Player()->SetXY(100, 399);
  HudPanel panel(screen.get(), HudPanel::AnchorTopRight, HudPanel::PanelTypeInfoLines);
  panel.AddControl(At(0, 0));  // height 25
  using Line = HudPanel::InfoLine;
  EXPECT_EQ(panel.CollectInfoLines(),
            (std::vector<Line>{{u"XY: 100, 399", 35, static_cast<int32_t>(0xFFFFFFFFu)},
                               {u"FPS: 58 FPS", 75, static_cast<int32_t>(0xFFFFFF00u)}}));
  // The clan score shows everywhere but on map 49.
  screen->tiSoGiaToc = u"3 - 1";
  EXPECT_EQ(panel.CollectInfoLines().size(), 3u);
  // The clan score is still set, so the count alone would not show the change: three lines on map
  // 49 with the points as the last one prove that the points took the score's place.
  screen->mapID = 49;
  const auto& lines = panel.CollectInfoLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], (Line{u"Tích lũy: 120", 45, static_cast<int32_t>(0xFFFFFFFFu)}));
  HudPanel::hooks = {};
}

class HudCooldownShutterTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    // The world fixture is set up first and torn down last, so the icons and fonts prepared here
    // live within its lifetime.
    GameWorldFixture::SetUp();
    IconManager::ResetForTests();
    GameFont::InitRenderers();
    DataCenter::GetInstance().widthScreen = 320;
    DataCenter::GetInstance().heightScreen = 180;
    // The shutter picture covers the slot at the icons' zoom.
    const int32_t side = 25 * DataCenter::GetInstance().zoomLevel();
    // An opaque white square, four bytes of 255 per pixel, stands in for the shutter icon so that
    // painting has a picture with a known size.
    IconManager::clientIcons[102] = GameImage::CreateImage(
        std::make_shared<const std::vector<uint8_t>>(Engine::Platform::PlatformTexture::EncodePng(
            side, side, std::vector<uint8_t>(side * side * 4, 255))));
  }
  void TearDown() override {
    IconManager::ResetForTests();
    GameFont::ResetForTests();
    GameWorldFixture::TearDown();
  }
  // The shutters one slot paints for a skill with that cooldown and time left: their heights
  // over their widths, in 25ths of the slot.
  std::vector<int32_t> ShutterRows(int32_t coolDown, int64_t left) {
    auto skill = std::make_shared<Skill>();
    skill->coolDown = coolDown;
    // A skill stores the moment its cooldown ends, not the time left, so the wanted rest is added
    // to the test clock.
    skill->time = now.load() + left;
    screen->skillBarSkills = {skill};
    HudPanel panel(screen.get(), HudPanel::AnchorBottomRight, HudPanel::PanelTypeSkillCooldowns);
    panel.skillSlots = {At(100, 100)};
    RecordingDrawTarget target(true);
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    g.ResetClip();
    panel.PaintSkillCooldowns(g);
    g.EndFrame();
    std::vector<int32_t> rows;
    for (const auto& line : target.Log()) {
      float w = 0, h = 0;
      // A shutter is as wide as the slot, so height over width gives the covered share whatever
      // the scale of the frame. A sprite 100 wide and 48 high gives 25 * 48 / 100 = 12 rows.
      if (std::sscanf(line.c_str(), "sprite %fx%f", &w, &h) == 2 && w > 0 && h > 0)
        rows.push_back(static_cast<int32_t>(std::lround(25 * h / w)));
    }
    return rows;
  }
};

// One row stands for coolDown / 25 milliseconds in whole numbers, and r is the time left divided
// by that. A shutter is painted only for r from 1 to 25. For a cooldown of 24 the division gives
// 0, which must be caught before it is used as a divisor.
TEST_F(HudCooldownShutterTest, TheShutterShowsTheShareLeftAndNeverForOverlongOrTinyCooldowns) {
  struct Case {
    int32_t coolDown;
    int64_t left;
    std::vector<int32_t> rows;
  };
  const Case cases[] = {
      {1000, 500, {12}},                                  // r = 500 / 40 = 12.5: twelve rows
      {1000, 1000, {25}},                                 // the whole slot at the start
      {1000, 1001, {}},                                   // r above 25: more time left than the cooldown
      {1000, 39, {}},                                     // r below 1: no row yet
      {1000, 0, {}},                                      // nothing left
      {25, 20, {20}},                                     // the smallest cooldown outside -24..24
      {24, 20, {}},                                       // within -24..24: no shutter at all
      {-24, 20, {}},      {0, 20, {}}, {-1000, 500, {}},  // a negative cooldown gives a negative share
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShutterRows(c.coolDown, c.left), c.rows) << c.coolDown << " " << c.left;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
