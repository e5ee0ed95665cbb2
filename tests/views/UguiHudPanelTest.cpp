// The HUD zoom: what a stored value reads as, how the buttons step it, where each change goes
// (the stored preferences, the camera, the middle zoom button), and the once-per-frame guard of
// the HUD's menu actions.
#include "views/UguiHudPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/StoredPreferences.h"
#include "core/TestMainThread.h"
#include "game/GameScreen.h"
#include "render/UguiImmediate.h"
#include "support/TempDataFolder.h"
#include "ui/Button.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::StoredPreferences;

// The zoom lives in two places, a value the panel keeps in memory and a number in the stored
// preferences. The helpers drop one or the other, so that a test can tell which of them an answer
// came from.
class UguiHudPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    Reset();
    GameScreen::ResetForTests();
  }
  // This forgets what is held in memory; it does not remove the value saved in the test's folder.
  static void Reset() {
    UguiHudPanel::ResetForTests();
    StoredPreferences::ResetForTests();
  }
  // The loaded preferences are dropped after saving, so the next read has to go to the file. The
  // panel's own remembered zoom is left as it was. A failed save ends this helper but not the test
  // that called it.
  static void Store(int32_t percent) {
    StoredPreferences::GetInstance().SetInt(UguiHudPanel::ZoomPercentPrefsKey, percent);
    ASSERT_TRUE(StoredPreferences::GetInstance().Save());
    StoredPreferences::ResetForTests();
  }
  // What a restarted client finds in the store.
  static std::optional<int32_t> Stored() {
    // Without the reset the answer could be a value set in memory and never saved. An absent key
    // gives an empty optional.
    StoredPreferences::ResetForTests();
    return StoredPreferences::GetInstance().FindInt(UguiHudPanel::ZoomPercentPrefsKey);
  }
  static float CameraSize() { return UguiImmediate::Instance().HostPanel().Camera()->orthographicSize; }
  TestMainThread mainThread;
  Tests::TempDataFolder folder{"nuvero-hudzoom"};
};

TEST_F(UguiHudPanelTest, AStoredZoomIsCorrectedOntoTheStepsOnRead) {
  const struct {
    int32_t stored;
    int32_t reads;
  } cases[] = {{73, 75}, {72, 70}, {128, 130}, {500, 130}, {-3, 70}, {90, 90}, {77, 75}, {78, 80}};
  for (const auto& c : cases) {
    Store(c.stored);
    // The panel remembers the first value it read, so without this reset the later cases would all
    // read 75.
    UguiHudPanel::ResetForTests();
    // Steps are 5 apart from 70 to 130, and a value goes to the nearest: 72 to 70, 73 to 75, 77 to
    // 75, 78 to 80. Beyond the ends it becomes the end, so 500 reads 130.
    EXPECT_EQ(UguiHudPanel::ZoomPercent(), c.reads) << c.stored;
  }
  // At the extremes of the type, rounding before limiting the range would overflow.
  EXPECT_EQ(UguiHudPanel::ClampZoomPercent(INT32_MIN), 70);
  EXPECT_EQ(UguiHudPanel::ClampZoomPercent(INT32_MAX), 130);
}

TEST_F(UguiHudPanelTest, WithoutAStoredZoomItReadsOneHundred) {
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 100);
  EXPECT_FLOAT_EQ(UguiHudPanel::ZoomScale(), 1.0f);
}

TEST_F(UguiHudPanelTest, TheStoreIsReadOncePerProcess) {
  Store(80);
  // This first read fixes the value for the process, so it has to come before the second Store.
  EXPECT_EQ(Graphics::HudZoomPercent(), 80);
  // Another writer changes the file: this process keeps its value.
  Store(120);
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 80);
  EXPECT_EQ(Graphics::HudZoomPercent(), 80);
}

TEST_F(UguiHudPanelTest, TheButtonsStepWithinTheRangeAndEveryPressIsSaved) {
  Store(130);
  // A press at the upper limit still counts as handled, although the zoom cannot rise any further.
  EXPECT_TRUE(UguiHudPanel::TryHandleAction(UguiHudPanel::ZoomInActionId, nullptr));
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 130);
  EXPECT_EQ(Stored(), 130);
  // Forgotten by the store but not by the zoom: the press writes it again.
  StoredPreferences::GetInstance().DeleteKey(UguiHudPanel::ZoomPercentPrefsKey);
  ASSERT_TRUE(StoredPreferences::GetInstance().Save());
  UguiHudPanel::IncreaseZoom();
  EXPECT_EQ(Stored(), 130);

  EXPECT_TRUE(UguiHudPanel::TryHandleAction(UguiHudPanel::ZoomOutActionId, nullptr));
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 125);
  EXPECT_EQ(Stored(), 125);
  EXPECT_TRUE(UguiHudPanel::TryHandleAction(UguiHudPanel::ZoomResetActionId, nullptr));
  EXPECT_EQ(Stored(), 100);
  // Six steps lead from 100 to 70; the last two presses must change nothing.
  for (int i = 0; i < 8; ++i) UguiHudPanel::DecreaseZoom();
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 70);
  EXPECT_EQ(Stored(), 70);
  // Ids that are not zoom actions are refused and leave the zoom alone, so the caller can pass
  // them on.
  EXPECT_FALSE(UguiHudPanel::TryHandleAction(1040, nullptr));
  EXPECT_FALSE(UguiHudPanel::TryHandleAction(1044, nullptr));
  EXPECT_EQ(UguiHudPanel::ZoomPercent(), 70);
}

TEST_F(UguiHudPanelTest, WithoutAGameScreenTheZoomIsStillStoredAndTheCameraSet) {
  ASSERT_EQ(GameScreen::GetInstanceOrNull(), nullptr);
  UguiHudPanel::SetZoomPercent(80);
  EXPECT_EQ(Stored(), 80);
  // 6.25 is 5 / 0.8: the camera's size grows as the zoom shrinks.
  EXPECT_FLOAT_EQ(CameraSize(), 6.25f);
  EXPECT_TRUE(UguiHudPanel::zoomAppliedOnce);
  // Changing the zoom must not create a game screen as a side effect.
  EXPECT_EQ(GameScreen::GetInstanceOrNull(), nullptr);
}

TEST_F(UguiHudPanelTest, AChangeRelabelsTheMiddleZoomButtonAtOnce) {
  const auto screen = GameScreen::GetInstance();
  ASSERT_GT(screen->miniMapButtons.size(), 3u);
  screen->miniMapButtons[3] = std::make_shared<Button>(0, 0, 0, 0, u"100", screen.get(), 1042, 0);
  UguiHudPanel::TryHandleAction(UguiHudPanel::ZoomOutActionId, screen.get());
  EXPECT_EQ(screen->miniMapButtons[3]->text, u"95");
  UguiHudPanel::DecreaseZoom();
  EXPECT_EQ(screen->miniMapButtons[3]->text, u"90");
  // At 90 percent a screen distance of 90 covers 90 / 0.9 = 100 in the world.
  EXPECT_EQ(GameScreen::ScreenToWorld(90), 100);
  // A screen whose slot is empty is left alone.
  screen->miniMapButtons[3].reset();
  UguiHudPanel::ResetZoom();
  EXPECT_EQ(Stored(), 100);
}

TEST_F(UguiHudPanelTest, AMenuActionCountsOncePerRenderedFrame) {
  EXPECT_FALSE(UguiHudPanel::IsMenuActionDispatchedThisFrame(9998));
  UguiHudPanel::NotifyMenuActionDispatched(9998);
  EXPECT_TRUE(UguiHudPanel::IsMenuActionDispatchedThisFrame(9998));
  // The mark belongs to one action id, so another action in the same frame is not held back.
  EXPECT_FALSE(UguiHudPanel::IsMenuActionDispatchedThisFrame(9999));
  // The update begins a new frame, which lets the same action through again.
  UguiViews::Update();
  EXPECT_FALSE(UguiHudPanel::IsMenuActionDispatchedThisFrame(9998));
}

}  // namespace
}  // namespace Nuvero::Game
