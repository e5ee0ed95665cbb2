// The game screen's side of the HUD: its touch regions over the bare HUD and the world, the PK
// flag panel that every other tap and action collapses, the once-per-frame menu actions and the
// requests of the HUD's feature buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameWorldFixture.h"
#include "data/MobTemplate.h"
#include "game/HudPanel.h"
#include "testserver/TestServer.h"
#include "ui/Button.h"
#include "ui/TouchRegion.h"
#include "views/UguiViews.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game::Testing {
namespace {

struct Rect {
  int32_t id, left, top, right, bottom;
  bool operator==(const Rect&) const = default;
};

void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.id << " (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

class HudActionsTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    auto& data = DataCenter::GetInstance();
    data.widthScreen = 480;
    data.heightScreen = 320;
    screen->pkFlagPanel =
        std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopLeft, HudPanel::PanelTypeNone);
    screen->pkFlagPanel->SetExpanded(false);
  }
  std::vector<Rect> Regions() {
    std::vector<TouchRegion> regions;
    screen->CreateTouchRegions(regions);
    std::vector<Rect> rects;
    for (const auto& r : regions) {
      EXPECT_EQ(r.listener, screen.get());
      EXPECT_EQ(r.scrollView, nullptr);
      rects.push_back({r.actionId, r.left, r.top, r.right, r.bottom});
    }
    return rects;
  }
  void Click(int32_t id) {
    TouchRegion region;
    region.actionId = id;
    screen->OnClick(region, 10, 10);
  }
  bool PkPanelOpen() const { return screen->pkFlagPanel->IsExpandedOrExpanding(); }
  // A monster of its own template (id), of that template type.
  static std::shared_ptr<Mob> MobOfType(int16_t id, int8_t type) {
    auto& templates = DataCenter::GetInstance().mobTemplates;
    if (templates.size() <= static_cast<size_t>(id)) templates.resize(static_cast<size_t>(id) + 1);
    templates[static_cast<size_t>(id)] = std::make_shared<MobTemplate>(id);
    templates[static_cast<size_t>(id)]->type = type;
    auto mob = std::make_shared<Mob>();
    mob->id = id;
    return mob;
  }
};

constexpr Rect Avatar1{1001, 0, 0, 40, 40};
constexpr Rect Avatar2{1001, 40, 0, 110, 34};
constexpr Rect Target1{1002, 130, 10, 159, 37};
constexpr Rect Target2{1002, 159, 11, 218, 35};
constexpr Rect World{9000, 0, 0, 480, 320};

TEST_F(HudActionsTest, TheRegionsFollowTheHudsTargetsAndStates) {
  EXPECT_EQ(Regions(), (std::vector<Rect>{Avatar1, Avatar2, World}));

  const struct {
    const char* what;
    std::shared_ptr<Entity> target;
    bool frame;
  } targets[] = {
      {"npc", std::make_shared<Npc>(), true},
      {"player", std::make_shared<Character>(), true},
      {"monster", MobOfType(1, 0), true},
      {"harvested monster", MobOfType(2, 10), false},
      {"ground item", std::make_shared<ItemMap>(), false},
  };
  for (const auto& t : targets) {
    screen->selectedTarget = t.target;
    const auto expected = t.frame ? std::vector<Rect>{Avatar1, Avatar2, Target1, Target2, World}
                                  : std::vector<Rect>{Avatar1, Avatar2, World};
    EXPECT_EQ(Regions(), expected) << t.what;
  }
  screen->selectedTarget.reset();

  // The mini-map corner, each effect icon where it was painted, the first-recharge button while it shows.
  screen->miniMapPanel =
      std::make_shared<HudPanel>(screen.get(), HudPanel::AnchorTopRight, HudPanel::PanelTypeInfoLines);
  screen->miniMapPanel->SetSize(120, 90);
  for (int32_t i = 0; i < 2; ++i) {
    auto effect = std::make_shared<Effect>(0, 0, 0, 1000);
    effect->SetXY(5 + 18 * i, 47);
    Player()->vEffect.push_back(effect);
  }
  screen->firstRechargeButton = std::make_shared<Button>(300, 60, 0, 0, u"", screen.get(), 9003, 0);
  screen->firstRechargeButton->SetSize(40, 30);
  EXPECT_EQ(Regions(), (std::vector<Rect>{Avatar1,
                                          Avatar2,
                                          {9002, 360, 0, 480, 90},
                                          {6000, 3, 45, 20, 62},
                                          {6001, 21, 45, 38, 62},
                                          {9003, 300, 60, 340, 90},
                                          World}));
  screen->firstRechargeButton->SetHidden(true);
  const auto rects = Regions();
  EXPECT_EQ(std::count_if(rects.begin(), rects.end(), [](const Rect& r) { return r.id == 9003; }), 0);
  EXPECT_EQ(rects.back(), World);
}

TEST_F(HudActionsTest, ThePkFlagPanelOpensOnItsToggleAndClosesOnAnythingElse) {
  screen->OnAction(7000, {}, nullptr);
  EXPECT_TRUE(PkPanelOpen());
  screen->OnAction(7002, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  EXPECT_EQ(TakeQueued(), (Bytes{0xF1, 0x00, 0x01, 0x02}));
  screen->OnAction(7001, {}, nullptr);
  screen->OnAction(7003, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0xF1, 0x00, 0x01, 0x00, 0xF1, 0x00, 0x01, 0x03}));

  screen->OnAction(7000, {}, nullptr);
  screen->OnAction(1049, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  screen->OnAction(7000, {}, nullptr);
  screen->OnAction(7000, {}, nullptr);
  EXPECT_FALSE(PkPanelOpen());
  screen->OnAction(7000, {}, nullptr);
  Click(9000);
  EXPECT_FALSE(PkPanelOpen());
}

TEST_F(HudActionsTest, AMenuActionIsSentOncePerRenderedFrame) {
  screen->OnAction(9998, {}, nullptr);
  screen->OnAction(9998, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x67}));
  EXPECT_TRUE(Logged("[GameScreen] Click Nap (actionId=9998, subCmd=103)"));
  UguiViews::Update();
  screen->OnAction(9998, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x67}));
  // Another id in the same frame is its own dispatch.
  screen->OnAction(9999, {}, nullptr);
  screen->OnAction(10001, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x68, 0x7A, 0x00, 0x01, 0x66}));
  EXPECT_TRUE(Logged("[GameScreen] Click EVENT (actionId=9999, subCmd=104)"));
  EXPECT_TRUE(Logged("[GameScreen] Click Vong Quay (actionId=10001, subCmd=102)"));
}

TEST_F(HudActionsTest, TheFeatureButtonsAndTapsSendTheirRequests) {
  const struct {
    int32_t id;
    bool tap;
    Bytes sent;
  } cases[] = {
      {1001, true, {0xA1, 0x00, 0x00}},
      {1033, false, {0x7A, 0x00, 0x01, 0x58}},
      {1034, false, {0x7A, 0x00, 0x01, 0x06}},
      {1063, false, {0x7A, 0x00, 0x01, 0x38}},
      {1067, false, {0x7A, 0x00, 0x01, 0x56}},
      {9003, true, {0x7A, 0x00, 0x01, 0x59}},
      {1090, false, {0x85, 0x00, 0x02, 0xED, 0x0E}},
      {1048, false, {}},
      {1049, false, {}},
  };
  for (const auto& c : cases) {
    if (c.tap) {
      Click(c.id);
    } else {
      screen->OnAction(c.id, {}, nullptr);
    }
    EXPECT_EQ(TakeQueued(), c.sent) << c.id;
  }
}

TEST_F(HudActionsTest, TheQuestListHasTheMainQuestFirstAndThePartyLast) {
  UseTestFonts();
  screen->taskId = 5;
  auto rows = screen->QuestListRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.front(), (GameScreen::MenuRow{u"c#cyanChính: c#whiteĐã làm hết nhiệm vụ", 3000}));
  EXPECT_EQ(rows.back(), (GameScreen::MenuRow{u"Tổ đội (0)", 3010}));

  Player()->repeatQuestsLeft = 3;
  Player()->tameQuestsLeft = 2;
  Player()->tameQuestsTotal = 5;
  rows = screen->QuestListRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], (GameScreen::MenuRow{u"c#yellowPhụ: c#whiteTuần hoàn 7/10", 3001}));
  EXPECT_EQ(rows[2], (GameScreen::MenuRow{u"c#yellowPhụ: c#whiteThu phục 3/5", 3002}));
  EXPECT_EQ(rows.back().actionId, 3010);

  screen->questListButton = std::make_shared<Button>(100, 200, 0, 0, u"", screen.get(), 1102, 0);
  screen->OnAction(1102, {}, nullptr);
  ASSERT_NE(screen->popup, nullptr);
  screen->OnAction(3010, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 2);
  screen->OnAction(3002, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 1);
  screen->OnAction(3000, {}, nullptr);
  EXPECT_EQ(screen->questPanelMode, 0);
  EXPECT_EQ(TakeQueued(), Bytes{});
}

// The same requests as the test server receives them after a login.
class HudActionsServerTest : public ::testing::Test, public SessionFixture {
 protected:
  using Bytes = std::vector<uint8_t>;
  void SetUp() override {
    game = GameScreen::GetInstance();
    game->isMapDataLoaded = true;
  }
  void TearDown() override { GameScreen::ResetForTests(); }
  std::vector<Bytes> FramesAfterLogin(Tools::TestServer& server) const {
    std::vector<Bytes> raw;
    const auto frames = server.Frames();
    for (size_t i = 3; i < frames.size(); ++i) raw.push_back(frames[i].raw);
    return raw;
  }
  std::shared_ptr<GameScreen> game;
};

TEST_F(HudActionsServerTest, TheServerHearsAMenuActionOncePerFrameAndTheFeatureButtons) {
  Tools::TestServer server;
  ASSERT_TRUE(LogInOn(server));
  game->OnAction(9998, {}, nullptr);
  game->OnAction(9998, {}, nullptr);
  UguiViews::Update();
  game->OnAction(9998, {}, nullptr);
  game->OnAction(9999, {}, nullptr);
  game->OnAction(10001, {}, nullptr);
  game->OnAction(7000, {}, nullptr);
  game->OnAction(7002, {}, nullptr);
  TouchRegion avatar;
  avatar.actionId = GameScreen::RegionAvatar;
  game->OnClick(avatar, 5, 5);
  ASSERT_TRUE(server.WaitForFrames(3 + 6));
  EXPECT_EQ(FramesAfterLogin(server), (std::vector<Bytes>{{0x7A, 0x00, 0x01, 0x67},
                                                          {0x7A, 0x00, 0x01, 0x67},
                                                          {0x7A, 0x00, 0x01, 0x68},
                                                          {0x7A, 0x00, 0x01, 0x66},
                                                          {0xF1, 0x00, 0x01, 0x02},
                                                          {0xA1, 0x00, 0x00}}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
