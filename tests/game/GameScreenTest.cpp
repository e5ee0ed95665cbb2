/*
 * Checks the game screen's state and logic without painting a frame: its singleton life, starting
 * values, window stack, back key and the obstacle queries that movement relies on. Each test
 * begins with no screen, and the first GetInstance builds one, which also becomes the current
 * WorldState. From there a test fills the public fields it needs, calls one operation and reads
 * the fields or the window stack back. The screen is itself the bottom entry of that stack, so a
 * size of 1 means that no window is open. Class-wide fields outlive a screen, which is why both
 * ends of the fixture reset them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Caption.h"
#include "game/GameScreen.h"
#include "ui/MessageDialog.h"
#include "ui/TextBox.h"
#include "ui/UiWindow.h"
#include "ui/WidgetTestSupport.h"
#include "world/AnimEffect.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/PathChains.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {
using Localization::Caption;

namespace {

// Dialogs measure their texts: the widget fixture's fonts.
class GameScreenTest : public Testing::WidgetTest {
 protected:
  // The reset follows the base setup, so whatever that may have left in the screen's class-wide
  // state is gone before the test starts.
  void SetUp() override {
    WidgetTest::SetUp();
    GameScreen::ResetForTests();
  }
  void TearDown() override {
    // Taken back before the screen goes, so a desktop answer set by one test can't reach the next.
    GameScreen::isDesktopBuild = nullptr;
    GameScreen::ResetForTests();
    WidgetTest::TearDown();
  }
};

TEST_F(GameScreenTest, SingletonIsMadeOnFirstUseOnly) {
  EXPECT_EQ(GameScreen::GetInstanceOrNull(), nullptr);
  const auto screen = GameScreen::GetInstance();
  EXPECT_EQ(GameScreen::GetInstanceOrNull(), screen);
  EXPECT_EQ(GameScreen::GetInstance(), screen);
  EXPECT_EQ(&WorldState::Current(), screen.get());
  // The local pointer keeps the old screen alive past the reset. Its address therefore can't be
  // reused, and the comparison in the last line really tells two objects apart.
  GameScreen::ResetForTests();
  EXPECT_EQ(GameScreen::GetInstanceOrNull(), nullptr);
  EXPECT_NE(&WorldState::Current(), screen.get());
}

TEST_F(GameScreenTest, FreshScreenHasTheInitialValues) {
  const auto screen = GameScreen::GetInstance();
  EXPECT_EQ(screen->pickupCooldown, 1000);
  // The smallest 32-bit value. It is written as a difference because 2147483648 alone does not fit
  // an int, and the minus sign would be applied only afterwards.
  EXPECT_EQ(screen->shortcutItemId, -2147483647 - 1);
  EXPECT_EQ(screen->priorityMobId, -1);
  EXPECT_EQ(screen->interactRange, 33);
  EXPECT_EQ(screen->pickupRange, 40);
  EXPECT_EQ(screen->miniMapScale, 4);
  EXPECT_EQ(screen->autoMoveLastTargetId, -1);
  EXPECT_EQ(screen->chatTextColor, -1);
  EXPECT_EQ(screen->autoCombineMinPercent, 50);
  EXPECT_EQ(screen->maxUpgradeGridItems, 17);
  EXPECT_TRUE(screen->showActivityBadge);
  EXPECT_FALSE(screen->IsMapReady());
  EXPECT_EQ(screen->maxX, 0);
  EXPECT_EQ(screen->obstacleMap, nullptr);
  EXPECT_EQ(screen->miniMapButtons.size(), 5u);
  EXPECT_EQ(screen->pkFlagButtons.size(), 3u);
  ASSERT_TRUE(screen->targetMarkerEffect);
  EXPECT_EQ(screen->targetMarkerEffect->templateId, 208);
  EXPECT_EQ(screen->targetMarkerEffect->loopsLeft, -1);
  ASSERT_TRUE(screen->placeholderEffect);
  EXPECT_EQ(screen->placeholderEffect->templateId, 0);
  EXPECT_TRUE(screen->party);
  EXPECT_TRUE(screen->shellGameState);
  EXPECT_GT(screen->lastNoHpPotionWarning, 0);
  // Both warnings start from the same moment, not from 0, unlike lastAutoItemActionTime below.
  EXPECT_EQ(screen->lastNoHpPotionWarning, screen->lastNoFoodWarning);
  EXPECT_EQ(screen->lastAutoItemActionTime, 0);
  const std::vector<int32_t> ids = {223, 177, 189, 276, 156, 157, 158, 166, 168, 185, 186, 162, 169, 170, 301,
                                    159, 281, 182, 183, 184, 300, 161, 277, 285, 265, 274, 267, 266, 307};
  // Compares the order as well as the contents, so adding, removing or moving an id means changing
  // this list too.
  EXPECT_EQ(screen->alwaysPickupItemIds, ids);
  EXPECT_EQ(screen->windowStack.size(), 1u);
}

TEST_F(GameScreenTest, ResetRestoresTheClassWideFields) {
  // No screen is requested in this test: these fields belong to the class, and the reset has to
  // restore them without an instance.
  GameScreen::isWaitingForMap = true;
  GameScreen::lastTimeChangeMap = 99;
  GameScreen::killerName = u"x";
  GameScreen::settingsTabIndex = 3;
  GameScreen::ResetForTests();
  EXPECT_FALSE(GameScreen::isWaitingForMap);
  EXPECT_EQ(GameScreen::lastTimeChangeMap, 0);
  EXPECT_EQ(GameScreen::killerName, u"");
  EXPECT_EQ(GameScreen::settingsTabIndex, 0);
}

TEST_F(GameScreenTest, ForceCloseAllWindowsLeavesTheScreenAlone) {
  const auto screen = GameScreen::GetInstance();
  auto first = std::make_shared<FeatureWindow>(screen.get());
  auto second = std::make_shared<FeatureWindow>(screen.get());
  // The three windows differ in type and layer, so the test shows that closing by force looks at
  // neither.
  second->layer = 2;
  screen->OpenWindow(first);
  screen->OpenWindow(second);
  screen->OpenWindow(std::make_shared<UiContainer>());
  ASSERT_EQ(screen->windowStack.size(), 4u);
  screen->ForceCloseAllWindows();
  ASSERT_EQ(screen->windowStack.size(), 1u);
  EXPECT_EQ(screen->windowStack[0].get(), screen.get());
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
}

TEST_F(GameScreenTest, CloseTopFeatureWindowClosesOnlyAFeatureWindow) {
  const auto screen = GameScreen::GetInstance();
  auto feature = std::make_shared<FeatureWindow>(screen.get());
  screen->OpenWindow(feature);
  screen->CloseTopFeatureWindow();
  EXPECT_FALSE(screen->HasWindow(feature.get()));
  auto plain = std::make_shared<UiWindow>(screen.get());
  // Even on top and with a layer set, a window that is not a FeatureWindow stays open: the type
  // decides.
  plain->layer = 2;
  screen->OpenWindow(plain);
  screen->CloseTopFeatureWindow();
  EXPECT_TRUE(screen->HasWindow(plain.get()));
  screen->CloseTopFeatureWindow();  // the screen itself on top: nothing happens
}

TEST_F(GameScreenTest, BackKeyOnTheDesktopFirstPutsTheChatBoxAway) {
  const auto screen = GameScreen::GetInstance();
  screen->chatTextBox = std::make_shared<TextBox>(40, 300, 120, u"", screen.get(), 0, 0);
  screen->chatTextBox->SetXY(40, 300);
  // This hook selects the desktop behaviour. The first press hides the chat box, moves it to -200,
  // -200 and opens nothing; only the second, finding it already hidden, opens the question.
  GameScreen::isDesktopBuild = [] { return true; };
  screen->OnBackPressed();
  EXPECT_TRUE(screen->chatTextBox->isHidden);
  EXPECT_EQ(screen->chatTextBox->cx, -200);
  EXPECT_EQ(screen->chatTextBox->cy, -200);
  EXPECT_EQ(screen->windowStack.size(), 1u);

  screen->OnBackPressed();
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  // The answer comes back to the screen, since the dialog holds it as its callback target.
  EXPECT_EQ(dialog->message, Caption::confirmSwitchAccount);
  EXPECT_EQ(dialog->callbackTarget, screen.get());
}

TEST_F(GameScreenTest, BackKeyOnThePhoneAsksAtOnce) {
  const auto screen = GameScreen::GetInstance();
  screen->chatTextBox = std::make_shared<TextBox>(40, 300, 120, u"", screen.get(), 0, 0);
  // With the hook left unset the screen behaves as on a phone: the chat box stays visible and the
  // first press opens the dialog.
  screen->OnBackPressed();
  EXPECT_FALSE(screen->chatTextBox->isHidden);
  EXPECT_NE(dynamic_cast<MessageDialog*>(screen->GetTopWindow()), nullptr);
}

TEST_F(GameScreenTest, SegmentTestsMeetTheBorderBlocks) {
  const auto screen = GameScreen::GetInstance();
  // The map size has to be known before the border blocks are made, because their strips are
  // placed from it: 1000 - 15 = 985 for the right one.
  screen->maxX = 1000;
  screen->maxY = 600;
  auto blocks = std::make_shared<XYBlockMap::BlockArray>();
  // A file polygon comes first, then the border blocks.
  blocks->push_back(GameScreen::CreateBlockMap(400, 100, 450, 200));
  for (auto& border : PathChains::CreateBorderBlocks(screen->maxX, screen->maxY)) blocks->push_back(border);
  screen->obstacleMap = std::make_shared<XYBlockMap>(blocks);

  // From inside the map to beyond its right edge: the right strip at W - 15.
  auto crossing = screen->FindObstacleIntersection(XYEntity(500, 300), XYEntity(1020, 300));
  ASSERT_TRUE(crossing);
  EXPECT_EQ(crossing->cx, 985);
  EXPECT_EQ(crossing->cy, 300);
  // The file polygon is asked first, even where a border lies nearer the start.
  crossing = screen->FindObstacleIntersection(XYEntity(500, 150), XYEntity(-100, 150));
  ASSERT_TRUE(crossing);
  // Coming from x 500 the line meets the rectangle at its right side, 450, not at 400 where the
  // rectangle begins.
  EXPECT_EQ(crossing->cx, 450);
  EXPECT_TRUE(screen->IsSegmentBlocked(XYEntity(500, 150), XYEntity(-100, 150)));
  // This line stays clear of both the rectangle, which ends at y 200, and the strips along the
  // edges.
  EXPECT_FALSE(screen->IsSegmentBlocked(XYEntity(500, 300), XYEntity(600, 350)));
  EXPECT_FALSE(screen->IsLineOfSightBlocked(XYEntity(0, 0)));

  // The installed world answers the player's movement test from these fields.
  EXPECT_FALSE(Character::GetInstance()->CanMoveTo(425, 150));
  // The three points are one inside the rectangle (425 lies between 400 and 450, 150 between 100
  // and 200), one in the open, and one within the right strip, since 995 is past 985.
  EXPECT_TRUE(Character::GetInstance()->CanMoveTo(500, 300));
  EXPECT_FALSE(Character::GetInstance()->CanMoveTo(995, 300));
}

TEST_F(GameScreenTest, BuildPathSegmentsReplacesTheChains) {
  const auto screen = GameScreen::GetInstance();
  MapLine line;
  line.arrayXY = {XYEntity::Create(0, 0), XYEntity::Create(40, 0)};
  // Two points make one chain. The second call passes no lines and empties the list, so chains
  // from a former map do not pile up.
  screen->BuildPathSegments({line});
  ASSERT_EQ(screen->pathSegments.size(), 1u);
  screen->BuildPathSegments({});
  EXPECT_TRUE(screen->pathSegments.empty());
}

}  // namespace
}  // namespace Nuvero::Game
