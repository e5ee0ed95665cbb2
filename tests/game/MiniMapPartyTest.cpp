// The mini-map's dots and picture download, and the party list with the panel it sizes.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <thread>

#include "GameWorldFixture.h"
#include "data/GameSettings.h"
#include "data/Party.h"
#include "game/HudPanel.h"
#include "game/MiniMap.h"
#include "game/PartyList.h"
#include "game/QuestTrackerNames.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/RecordingDrawTarget.h"
#include "render/SizedEntity.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Each test starts from cleared statics in MiniMap and IconManager and a screen of 2000 x 600
// units, the size that dot positions are scaled from. Mini-map tests paint through PaintMiniMap
// into the recording target or read CollectDots directly, while party tests add members and then
// call the list's own steps by hand. Time moves by Advance, so the download pause is tested
// without waiting for it.
class MiniMapPartyTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    MiniMap::ResetForTests();
    IconManager::ResetForTests();
    screen->maxX = 2000;
    screen->maxY = 600;
    // PartyList takes its open or folded state from this panel and writes its size into it, so the
    // panel has to exist before a list is used.
    screen->questPartyPanel = std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopLeft, 1);
    // The player's name must equal one of the member names for the own entry to be told apart from
    // the others.
    Player()->name = u"Me";
  }
  void TearDown() override {
    SizedEntity::ResetImageLoaderForTests();
    MiniMap::ResetForTests();
    IconManager::ResetForTests();
    // The hook is static and a test's lambda captures a local by reference, so it is cleared
    // before the next test can call it.
    GameScreen::inputHooks = {};
    GameWorldFixture::TearDown();
  }
  void AddMember(const std::u16string& name) {
    auto member = std::make_shared<MemberInfo>();
    member->name = name;
    member->level = 12;
    screen->party->members.push_back(member);
  }
  // Paints one whole frame; a picture request or the start of a pause happens inside Paint, so
  // each call counts as one frame of the client.
  void PaintMiniMap(MiniMap& map) {
    Graphics g(&target);
    g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
    map.Paint(g);
    g.EndFrame();
  }
  RecordingDrawTarget target{false};
};

TEST_F(MiniMapPartyTest, DotsAreScaledIntoTheBoxAndKeptTwoUnitsInside) {
  struct Case {
    int32_t px, py, x, y;
  };
  // In the 84 x 50 box x is 1000 * 84 / 2000 = 42 and y is 300 * 50 / 600 = 25. The results are
  // then held within 2 to 82 and 2 to 48, so the far corner 84, 50 becomes 82, 48 and positions
  // off the map stay at the edge.
  for (const Case& c :
       {Case{0, 0, 2, 2}, Case{1000, 300, 42, 25}, Case{2000, 600, 82, 48}, Case{5000, -9, 82, 2}}) {
    const auto centre = MiniMap::DotCentre(c.px, c.py, 2000, 600, 84, 50);
    EXPECT_EQ(centre.x, c.x) << c.px;
    EXPECT_EQ(centre.y, c.y) << c.py;
  }
  // A map without a size scales by 1.
  EXPECT_EQ(MiniMap::DotCentre(30, 20, 0, 0, 84, 50).x, 30);
}

TEST_F(MiniMapPartyTest, PartyMembersOnThisMapGetANamedCyanDot) {
  MiniMap map(0, 0, 0, 0, screen.get());
  AddMember(u"Me");
  AddMember(u"Here");
  AddMember(u"Away");
  auto here = std::make_shared<Character>();
  here->name = u"Here";
  here->SetXY(1000, 300);
  screen->vChar.push_back(here);
  Player()->SetXY(0, 0);
  const auto& dots = map.CollectDots();
  // Three members give one dot: "Me" is the player and "Away" has no character in vChar. The
  // second dot is the player's own.
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].color, MiniMap::PartyColor);
  EXPECT_EQ(dots[0].centre.x, 42);
  ASSERT_NE(dots[0].name, nullptr);
  EXPECT_EQ(*dots[0].name, u"Here");
  // The player last, without a name, blinking white and blue.
  EXPECT_EQ(dots[1].name, nullptr);
  DataCenter::GetInstance().gameTick = 9;
  EXPECT_EQ(map.CollectDots()[1].color, MiniMap::PlayerColor);
  DataCenter::GetInstance().gameTick = 10;
  EXPECT_EQ(map.CollectDots()[1].color, MiniMap::PlayerBlinkColor);
}

TEST_F(MiniMapPartyTest, AFailedPictureDownloadIsNotAskedForAgainForThirtySeconds) {
  MiniMap map(0, 0, 0, 0, screen.get());
  map.SetMap(7);
  const std::string key = MiniMap::PictureKey(7);
  EXPECT_EQ(key, "mapscale_7");
  auto& data = DataCenter::GetInstance();
  const bool wasLoaded = data.isGameDataLoaded;
  data.isGameDataLoaded = true;
  PaintMiniMap(map);
  ASSERT_TRUE(IconManager::IsRequestPending(key));
  // One download in flight: more frames ask for nothing more.
  PaintMiniMap(map);
  // The download fails (no server answers); wait for the loader to let it go.
  for (int i = 0; i < 500 && IconManager::IsRequestPending(key); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Restored ahead of the next ASSERT, which would leave the test at once and carry the changed
  // flag into later tests.
  data.isGameDataLoaded = wasLoaded;
  ASSERT_FALSE(IconManager::IsRequestPending(key));
  // This paint is the first to see the download gone without a picture, and the pause runs from
  // its time. Without it the Advance below would count from nothing.
  PaintMiniMap(map);
  // One millisecond short of the pause nothing is requested; the Advance(1) further down lands
  // exactly on its end, which already allows a new request.
  Advance(MiniMap::FailedDownloadPauseMillis - 1);
  PaintMiniMap(map);
  EXPECT_FALSE(IconManager::IsRequestPending(key));
  Advance(1);
  PaintMiniMap(map);
  EXPECT_TRUE(IconManager::IsRequestPending(key));
}

// The mini-map clips its own box and gives the whole surface back from its origin, whatever
// translation it was painted at: the panels painted after it (the feature icons left of it) are
// not cut away.
TEST_F(MiniMapPartyTest, ThePaintLeavesTheClipOverTheWholeSurface) {
  MiniMap map(0, 16, 0, 0, screen.get());
  map.SetXY(396, 16);
  Graphics g(&target);
  g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
  map.Paint(g);
  EXPECT_EQ(g.clipAbsX, 0);
  EXPECT_EQ(g.clipAbsY, 0);
  // At least the screen size, not exactly: a clip larger than the surface cuts nothing away
  // either.
  EXPECT_GE(g.clipWidth, DataCenter::GetInstance().widthScreen);
  EXPECT_GE(g.clipHeight, DataCenter::GetInstance().heightScreen);
  // The translation stays where the mini-map put it, as before.
  EXPECT_EQ(g.translateX, map.GetScreenX());
  EXPECT_EQ(g.translateY, map.GetScreenY());
  g.EndFrame();
}

TEST_F(MiniMapPartyTest, TheHideFlagSkipsTheWholeMiniMap) {
  MiniMap map(0, 0, 0, 0, screen.get());
  map.SetMap(7);
  GameSettings::GetInstance().WriteBoolean(MiniMap::HiddenSetting, true);
  // The byte reads 0, the flag true.
  EXPECT_EQ(GameSettings::GetInstance().ReadByte(MiniMap::HiddenSetting), 0);
  PaintMiniMap(map);
  EXPECT_EQ(target.DrawCalls(), 0);
  EXPECT_FALSE(IconManager::IsRequestPending(MiniMap::PictureKey(7)));
}

TEST_F(MiniMapPartyTest, TheListAndItsPanelFollowTheMemberCount) {
  PartyList list(10, 20, 80, 0, screen.get());
  EXPECT_EQ(list.height, 32);
  // Sixteen units per member, held between two and six rows: 1 member gives 32, 3 give 48, and 7
  // give 96 like 6. The empty list above is 32 high as well.
  const int32_t heights[] = {32, 32, 48, 64, 80, 96, 96};
  for (int32_t n = 1; n <= 7; ++n) {
    // Members pile up over the passes, so pass n runs with n members.
    AddMember(u"M" + QuestTrackerNames::Number(n));
    list.Update();
    EXPECT_EQ(list.height, heights[n - 1]) << n;
    EXPECT_EQ(list.shownMemberCount, std::min(n, 6));
    list.SyncPanelBounds();
    // The panel is 14 units taller than the list, 46 for one member and 110 for six or more. It
    // follows only when SyncPanelBounds is called after Update.
    EXPECT_EQ(screen->questPartyPanel->expandedHeight, heights[n - 1] + 14) << n;
    EXPECT_EQ(screen->questPartyPanel->expandedWidth, 80);
  }
}

TEST_F(MiniMapPartyTest, ATapOnTheOpenListOpensThePartyWindow) {
  PartyList list(10, 20, 80, 0, screen.get());
  std::vector<TouchRegion> regions;
  screen->questPartyPanel->SetExpanded(false);
  list.CreateTouchRegions(regions);
  EXPECT_TRUE(regions.empty());
  screen->questPartyPanel->SetExpanded(true);
  list.CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, PartyList::ActionOpenParty);
  std::optional<GameScreen::HudWindow> opened;
  // The hook records the window asked for, and an optional left empty by a tap that opens nothing
  // fails the comparison below.
  GameScreen::inputHooks.openWindow = [&](GameScreen::HudWindow window, const std::any&) { opened = window; };
  list.OnClick(regions[0], 1, 1);
  EXPECT_EQ(opened, GameScreen::HudWindow::Party);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
