// Auto-navigation on the game screen: the nearest village, the arrival at an NPC, a point, a quest
// monster or a harvest, the steps that only send a request or show a notice, the teleport button,
// and the walk along a route of map exits.
#include <memory>
#include <string>
#include <vector>

#include "GameWorldFixture.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/MapTemplate.h"
#include "data/MobTemplate.h"
#include "data/Task.h"
#include "game/ActionProgressWindow.h"
#include "screens/SettingsTab.h"
#include "ui/ScreenNotices.h"
#include "world/Mob.h"
#include "world/NavigationTarget.h"
#include "world/Npc.h"
#include "world/WayPoint.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

class AutoNavigationTest : public GameWorldFixture {
 protected:
  static constexpr int16_t TalkNpc = 7;
  static constexpr int16_t HiddenNpc = 9;
  static constexpr int16_t QuestMob = 7;
  static constexpr int16_t HarvestMob = 8;

  void SetUp() override {
    GameWorldFixture::SetUp();
    UseReadyMap();
    auto& data = DataCenter::GetInstance();
    data.exps.assign(100, 1);
    Player()->arrItemBag = std::vector<std::shared_ptr<Item>>(20);
    data.tasks.clear();
    data.mobTemplates.clear();
    for (int16_t id = 0; id <= HarvestMob; ++id) {
      auto templ = std::make_shared<MobTemplate>(id);
      if (id == HarvestMob) {
        templ->timeThuHoach = 3000;
        templ->detail = u"Hái thảo dược";
      }
      data.mobTemplates.push_back(templ);
    }
    data.dataWayPoint = {NoExit()};
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.tasks.clear();
    data.mobTemplates.clear();
    data.mapTemplates.clear();
    GameWorldFixture::TearDown();
  }

  // A row between two maps with a 40 x 100 exit zone on each side at (x, 300).
  static std::vector<int16_t> Link(int16_t a, int16_t b, int16_t xOnA = 100, int16_t xOnB = 100) {
    return {a,
            xOnA,
            300,
            static_cast<int16_t>(xOnA + 40),
            400,
            b,
            xOnB,
            300,
            static_cast<int16_t>(xOnB + 40),
            400,
            0,
            0,
            0,
            0};
  }
  // A row no route can use (an empty table would send for the game data again).
  static std::vector<int16_t> NoExit() { return std::vector<int16_t>(14, -1); }
  static void Village(int16_t mapId) { UseTemplate(mapId, 2000)->type = 2; }
  // The current quest step: a task of one step of that kind.
  static std::shared_ptr<Step> UseStep(int32_t kind) {
    auto task = std::make_shared<Task>();
    auto step = std::make_shared<Step>();
    step->id = kind;
    task->vStep.push_back(step);
    DataCenter::GetInstance().tasks = {task};
    return step;
  }
  std::shared_ptr<Npc> AddNpc(int32_t status, int16_t templateId, int16_t entityId, int32_t x, int32_t y) {
    auto npc = std::make_shared<Npc>(status, templateId, x, y);
    npc->idEntity = entityId;
    screen->vNpc.push_back(npc);
    return npc;
  }
  std::shared_ptr<Mob> AddMob(int16_t templateId, int16_t entityId, int32_t x, int32_t y) {
    auto mob = std::make_shared<Mob>();
    mob->id = templateId;
    mob->idEntity = entityId;
    mob->hp = mob->hpFull = 10;
    mob->PlaceAt(x, y);
    screen->vMob.push_back(mob);
    return mob;
  }
  // Navigation to an NPC of this map.
  void NavigateHere(int16_t npcTemplate, int32_t destinationMap = 0) {
    screen->navTarget = std::make_shared<NavigationTarget>(npcTemplate, -1, -1, destinationMap, 0, 0);
    screen->navTarget->mapId = screen->mapID;
  }
  static std::string Hex(const Bytes& bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const uint8_t b : bytes) {
      if (!hex.empty()) hex += ' ';
      hex += Digits[b >> 4];
      hex += Digits[b & 15];
    }
    return hex;
  }
  // The last frame of that command, in spaced hex; empty for none.
  std::string LastSent(uint8_t command) {
    const auto frames = Sent(command);
    return frames.empty() ? "" : Hex(frames.back());
  }
};

TEST_F(AutoNavigationTest, NearestVillageByLevelAndRouteLength) {
  for (const int16_t id : {59, 60, 68, 69, 85, 102}) Village(id);
  // 68 and 102 are one exit away, 69 and 85 two, 60 three and 59 four.
  DataCenter::GetInstance().dataWayPoint = {Link(0, 68), Link(0, 102), Link(0, 3), Link(3, 85), Link(0, 9),
                                            Link(9, 69), Link(0, 4),   Link(4, 5), Link(5, 60), Link(0, 6),
                                            Link(6, 7),  Link(7, 8),   Link(8, 59)};
  const struct {
    int64_t level;
    int32_t map;
  } cases[] = {
      {45, 69},  // 68 and 102 are above the level; 69 and 85 tie and 69 comes first
      {5, 68},   // no village open at this level: the second pass takes all of them
      {60, 68},
  };
  for (const auto& c : cases) {
    Player()->exp = c.level;
    NavigationTarget target(3, -1, -1, -1, 0, 0);
    GameScreen::AssignNearestVillageMap(target);
    EXPECT_EQ(target.mapId, c.map) << c.level;
    EXPECT_EQ(target.destinationMapId, -1) << c.level;
  }

  // Some NPCs live in one village: no search.
  DataCenter::GetInstance().dataWayPoint = {NoExit()};
  NavigationTarget fixed(24, -1, -1, -1, 0, 0);
  GameScreen::AssignNearestVillageMap(fixed);
  EXPECT_EQ(fixed.mapId, 69);
  EXPECT_EQ(fixed.destinationMapId, 69);

  // Standing in a village without an entry level, no other village reachable: the second pass
  // stays here.
  Village(0);
  Player()->exp = 45;
  NavigationTarget here(3, -1, -1, -1, 0, 0);
  GameScreen::AssignNearestVillageMap(here);
  EXPECT_EQ(here.mapId, 0);
}

TEST_F(AutoNavigationTest, TalksFromTwentyPixelsBeside) {
  const struct {
    int32_t from;
    int32_t to;
  } cases[] = {{581, 580}, {580, 580}, {600, 580}, {619, 620}, {620, 620}, {570, 570}};
  for (const auto& c : cases) {
    screen->vNpc.clear();
    const auto npc = AddNpc(0, TalkNpc, 31, 600, 400);
    Player()->SetXY(c.from, 400);
    NavigateHere(TalkNpc);
    TakeQueued();
    screen->UpdateMove();
    EXPECT_EQ(Player()->cx, c.to) << c.from;
    EXPECT_EQ(screen->navTarget, nullptr) << c.from;
    EXPECT_EQ(screen->selectedTarget, npc) << c.from;
  }
  // Out of reach, or above the NPC's feet: the navigation goes on toward it.
  for (const int32_t y : {400 - 6, 401}) {
    Player()->SetXY(590, y);
    NavigateHere(TalkNpc);
    screen->UpdateMove();
    ASSERT_NE(screen->navTarget, nullptr) << y;
    EXPECT_EQ(screen->navTarget->x, 600) << y;
  }
}

TEST_F(AutoNavigationTest, ArrivalRequests) {
  // A transport NPC picks the option of the destination after the talk.
  AddNpc(0, 45, 32, 600, 400);
  Player()->SetXY(580, 400);
  NavigateHere(45, 21);
  TakeQueued();
  screen->UpdateMove();
  EXPECT_EQ(LastSent(0x35), "35 00 03 00 20 03");

  // A hidden NPC named by a kind-5 step answers with option 0.
  screen->vNpc.clear();
  AddNpc(Entity::StatusHidden, HiddenNpc, 33, 600, 400);
  UseStep(5)->idNpc = HiddenNpc;
  Player()->SetXY(590, 400);
  NavigateHere(HiddenNpc);
  screen->UpdateMove();
  EXPECT_EQ(LastSent(0x35), "35 00 03 00 21 00");
  EXPECT_EQ(screen->navTarget, nullptr);
  // Without that step nothing is chosen, and the navigation still ends.
  UseStep(4);
  NavigateHere(HiddenNpc);
  screen->UpdateMove();
  EXPECT_EQ(LastSent(0x35), "");
  EXPECT_EQ(screen->navTarget, nullptr);
}

TEST_F(AutoNavigationTest, ArrivalAtAPoint) {
  // Nothing to do there: the navigation ends on the first tick.
  screen->navTarget = std::make_shared<NavigationTarget>(0, 0, 0);
  screen->UpdateMove();
  EXPECT_EQ(screen->navTarget, nullptr);

  // A quest monster: auto-training takes over with that template first.
  AddMob(QuestMob, 40, 900, 400);
  auto settings = SettingsTab::GetInstance();
  settings->autoTrain = false;
  screen->navTarget = std::make_shared<NavigationTarget>(-1, 2, QuestMob, 0, 0, 0);
  screen->UpdateMove();
  EXPECT_EQ(screen->navTarget, nullptr);
  EXPECT_TRUE(settings->autoTrain);
  EXPECT_TRUE(settings->IsAutoPickupEnabled());
  EXPECT_EQ(screen->priorityMobId, QuestMob);

  // A harvest step: its monster becomes the next target, harvested on arrival.
  settings->autoTrain = false;
  UseStep(2)->idMob = HarvestMob;
  const auto herb = AddMob(HarvestMob, 44, 700, 400);
  screen->navTarget = std::make_shared<NavigationTarget>(0, 0, 0);
  screen->UpdateMove();
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->mobEntityId, 44);
  EXPECT_EQ(screen->navTarget->x, 700);
  EXPECT_EQ(screen->selectedTarget, herb);
  EXPECT_TRUE(screen->isTargetLocked);
  Player()->CleanMove();
  Player()->SetXY(700, 400);
  TakeQueued();
  screen->UpdateMove();
  EXPECT_EQ(LastSent(0x08), "08 00 02 00 2C");
  EXPECT_EQ(screen->navTarget, nullptr);
  ASSERT_FALSE(screen->windowStack.empty());
  EXPECT_NE(std::dynamic_pointer_cast<ActionProgressWindow>(screen->windowStack.back()), nullptr);

  // An item step: the item is used at the point.
  UseStep(3)->idItem = PlainItem;
  auto item = std::make_shared<Item>(PlainItem);
  item->index = 6;
  Player()->arrItemBag[6] = item;
  screen->navTarget = std::make_shared<NavigationTarget>(0, 0, 0);
  TakeQueued();
  screen->UpdateMove();
  EXPECT_EQ(LastSent(0x74), "74 00 02 00 06");
  EXPECT_EQ(screen->navTarget, nullptr);
}

TEST_F(AutoNavigationTest, StepsThatDoNotStartANavigation) {
  // An item that is not yet appraised goes for appraisal first.
  const auto step = UseStep(10);
  step->idItem = PlainItem;
  step->idMap = 4;
  step->x = 300;
  step->y = 200;
  auto item = std::make_shared<Item>(PlainItem);
  item->index = 5;
  Player()->arrItemBag[5] = item;
  TakeQueued();
  screen->StartNavigation(std::make_shared<NavigationTarget>(3, -1, -1, 4, 0, 0));
  EXPECT_EQ(LastSent(0xFD), "FD 00 02 00 05");
  EXPECT_EQ(screen->navTarget, nullptr);
  // Appraised: to the step's point.
  item->strOptions = u"105,1";
  screen->StartNavigation(std::make_shared<NavigationTarget>(3, -1, -1, 4, 0, 0));
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->mapId, 4);
  EXPECT_EQ(screen->navTarget->x, 300);
  EXPECT_EQ(screen->navTarget->y, 200);

  const struct {
    int32_t kind;
    std::u16string text;
  } notices[] = {{22, Caption::openSkillsToAddPoints}, {21, Caption::openPotentialToAddPoints}};
  for (const auto& c : notices) {
    screen->navTarget.reset();
    ToastMessage::GetInstance().Clear();
    UseStep(c.kind);
    screen->StartNavigation(std::make_shared<NavigationTarget>(3, -1, -1, 4, 0, 0));
    EXPECT_EQ(screen->navTarget, nullptr) << c.kind;
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{c.text}) << c.kind;
    EXPECT_EQ(LastToastColor(), static_cast<int32_t>(0xFFFFF600u)) << c.kind;
  }
}

TEST_F(AutoNavigationTest, TransportNpcsBetweenMapKinds) {
  Village(0);
  UseTemplate(4, 2000)->type = 3;
  Village(5);
  AddNpc(0, 45, 50, 300, 400);
  // To a map of type 3: NPC 45 of this village.
  auto toTypeThree = std::make_shared<NavigationTarget>(3, -1, -1, 4, 0, 0);
  screen->StartNavigation(toTypeThree);
  EXPECT_EQ(screen->navTarget, toTypeThree);
  EXPECT_EQ(toTypeThree->npcId, 45);
  EXPECT_EQ(toTypeThree->mapId, 0);
  EXPECT_EQ(toTypeThree->destinationMapId, 4);
  // To another village: NPC 101, not on this map, so the target keeps its map.
  auto toVillage = std::make_shared<NavigationTarget>(3, -1, -1, 5, 0, 0);
  screen->StartNavigation(toVillage);
  EXPECT_EQ(toVillage->npcId, 101);
  EXPECT_EQ(toVillage->mapId, 5);
  // The target's NPC stands here after all: talk to it here.
  AddNpc(0, 3, 51, 900, 400);
  auto npcHere = std::make_shared<NavigationTarget>(3, -1, -1, 5, 0, 0);
  screen->StartNavigation(npcHere);
  EXPECT_EQ(npcHere->npcId, 3);
  EXPECT_EQ(npcHere->mapId, 0);

  EXPECT_EQ(GameScreen::TransportMenuOption(45, 21), 3);
  EXPECT_EQ(GameScreen::TransportMenuOption(101, 34), 4);
  EXPECT_EQ(GameScreen::TransportMenuOption(101, 21), -1);
  EXPECT_EQ(GameScreen::TransportMenuOption(7, 21), -1);
}

TEST_F(AutoNavigationTest, TeleportButtonSendsTheTarget) {
  GameScreen::NavigateToNpc(24);
  screen->hasTeleportItem = true;
  ASSERT_TRUE(screen->ShortcutOffersTeleport());
  TakeQueued();
  screen->UseShortcutItem();
  EXPECT_EQ(LastSent(0x85), "85 00 0B CF 00 45 00 18 FF FF 00 00 00 00");
}

TEST_F(AutoNavigationTest, HiddenNpcKeepsThePreviousTarget) {
  AddNpc(Entity::StatusHidden, HiddenNpc, 33, 600, 400);
  const auto previous = std::make_shared<NavigationTarget>(2, 10, 10);
  screen->navTarget = previous;
  EXPECT_FALSE(GameScreen::TryNavigateToNpc(HiddenNpc));
  EXPECT_EQ(screen->navTarget, previous);
  AddNpc(0, TalkNpc, 34, 700, 400);
  EXPECT_TRUE(GameScreen::TryNavigateToNpc(TalkNpc));
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_EQ(screen->navTarget->npcId, TalkNpc);
  EXPECT_EQ(screen->navTarget->mapId, 0);
}

TEST_F(AutoNavigationTest, FollowsTheRouteOfMapExits) {
  DataCenter::GetInstance().dataWayPoint = {Link(0, 1, 1900, 100), Link(1, 2, 1900, 100)};
  // No route: the navigation ends.
  screen->navTarget = std::make_shared<NavigationTarget>(7, 0, 0);
  screen->UpdateMove();
  EXPECT_EQ(screen->navTarget, nullptr);

  // Standing in the first exit: through it.
  Player()->SetXY(1960, 400);
  screen->navTarget = std::make_shared<NavigationTarget>(2, 0, 0);
  screen->UpdateMove();
  ASSERT_NE(screen->navTarget, nullptr);
  ASSERT_NE(screen->navTarget->path, nullptr);
  ASSERT_EQ(screen->navTarget->path->size(), 2u);
  EXPECT_EQ((*screen->navTarget->path)[1]->mapHere, 1);
  EXPECT_TRUE(screen->isWaitingForMap);

  // On a map the route does not pass, it stands still.
  screen->isWaitingForMap = false;
  screen->isWaitingChangeMap = false;
  screen->mapID = 5;
  UseTemplate(5, 2000);
  Player()->CleanMove();
  screen->UpdateMove();
  ASSERT_NE(screen->navTarget, nullptr);
  EXPECT_FALSE(Player()->IsMoving());
  EXPECT_FALSE(screen->isWaitingForMap);

  // An activity map ends a navigation to elsewhere.
  UseTemplate(5, 2000)->type = 5;
  screen->UpdateMove();
  EXPECT_EQ(screen->navTarget, nullptr);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
